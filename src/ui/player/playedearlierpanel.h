#pragma once

#include "ui/common/growingtext.h"

#include <QFont>
#include <QWidget>
#include <array>

class PlayedEarlierModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

// The "Played Earlier" list: ten rows, a scroll bar and the "Edit" box. Locked, the rows only
// show; with "Edit" ticked each row edits its entry, and Enter, Backspace and the arrow keys
// insert, remove and move as the model says. The panel is named by its heading and each row by
// its text.
class PlayedEarlierPanel : public QWidget, public GrowingText {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    explicit PlayedEarlierPanel(PlayedEarlierModel& model, QWidget* parent = nullptr);

    void setBackColour(quint32 colour);
    void setTextScale(double scale) override;

    QLabel* headingLabel() const { return heading_; }
    QCheckBox* editBox() const { return edit_; }
    QLineEdit* rowEdit(int row) const { return rows_[std::size_t(row)]; }
    QScrollBar* scrollBar() const { return scroll_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    int rowOf(QObject* watched) const;
    void focusRow(int row);
    bool keyPressed(int row, QKeyEvent* event);

    PlayedEarlierModel& model_;
    QFont baseFont_;
    QLabel* heading_;
    QCheckBox* edit_;
    std::array<QLineEdit*, kRows> rows_{};
    QScrollBar* scroll_;
    quint32 back_ = 0x404040;
    bool syncing_ = false;
};
