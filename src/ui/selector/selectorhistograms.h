#pragma once

#include <QWidget>
#include <array>

class ProgramProfile;
class QCheckBox;
class QLabel;

// "Show in Histograms:": the Queue and Played boxes and four groups of three bars profiling the
// dances queued and played in this run. Each bar is a label that shows its count; heights and
// places come from ProgramProfile in twips.
class SelectorHistograms : public QWidget {
    Q_OBJECT
public:
    explicit SelectorHistograms(ProgramProfile& profile, QWidget* parent = nullptr);

    QLabel* bar(int group, int index) const {
        return bars_[std::size_t(group)][std::size_t(index)];
    }
    QLabel* axisLabel(int group, int index) const {
        return axes_[std::size_t(group)][std::size_t(index)];
    }
    // The first two bars of the type histogram are named after types 1 and 2 of the open
    // database; an empty caption keeps the default name.
    void setTypeCaptions(const QString& first, const QString& second);

public Q_SLOTS:
    void refresh();

private:
    ProgramProfile& profile_;
    QCheckBox* queue_;
    QCheckBox* played_;
    std::array<std::array<QLabel*, 3>, 4> bars_{};
    std::array<std::array<QLabel*, 3>, 4> axes_{};
};
