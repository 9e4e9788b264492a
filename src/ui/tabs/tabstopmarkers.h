#pragma once

#include <QObject>
#include <array>

class QAbstractButton;
class QWidget;
class TabStops;

// The eight tab markers drawn on the progress bar: a click jumps to the tab, Shift and a right
// click removes it. Each marker stands on its step of the bar and carries its label as tooltip.
class TabStopMarkers : public QObject {
    Q_OBJECT
public:
    // Lives on the bar, as its child, with the markers.
    TabStopMarkers(TabStops& tabs, QWidget* bar);
    ~TabStopMarkers() override;

    QAbstractButton* marker(int i) const { return buttons_[std::size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();

    TabStops& tabs_;
    QWidget* bar_;
    std::array<QAbstractButton*, 8> buttons_{};
};
