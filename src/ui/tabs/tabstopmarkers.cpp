/*
 * Places one clickable flag per tab marker on a bar and keeps the flags matched to TabStops. Both
 * the changed signal and the bar's resizes run sync, which sets each flag's label, position and
 * visibility. A click calls clickMarker, and a right click with Shift calls deleteTab.
 */
#include "ui/tabs/tabstopmarkers.h"

#include "selector/tabstops.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kMarkerWidth = 9;
// The bar is 3900 twips wide; a marker's steps are counted in the same twips.
constexpr int kBarTwips = 3900;

class TabMarkerButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    std::function<void()> onShiftRightClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1));
        // The flag is drawn darker while it is held down.
        p.setBrush(isDown() ? QColor(0, 60, 160) : QColor(20, 110, 230));
        const QPolygonF flag{QPointF(0, 0), QPointF(width() - 1, 0),
                             QPointF((width() - 1) / 2.0, height() - 1)};
        p.drawPolygon(flag);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // This press is handled here and not passed on to the button's own press handling.
        if (event->button() == Qt::RightButton && (event->modifiers() & Qt::ShiftModifier)) {
            if (onShiftRightClick)
                onShiftRightClick();
            return;
        }
        QAbstractButton::mousePressEvent(event);
    }
};
} // namespace

TabStopMarkers::TabStopMarkers(TabStops& tabs, QWidget* bar)
    : QObject(bar), tabs_(tabs), bar_(bar) {
    for (int i = 0; i < TabStops::kMarkers; ++i) {
        auto* button = new TabMarkerButton(bar);
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, i] { tabs_.clickMarker(i); });
        button->onShiftRightClick = [this, i] { tabs_.deleteTab(i); };
        buttons_[std::size_t(i)] = button;
    }
    bar_->installEventFilter(this);
    connect(&tabs_, &TabStops::changed, this, &TabStopMarkers::sync);
    sync();
}

// The markers act on this object's tabs: they go with it.
TabStopMarkers::~TabStopMarkers() {
    // The buttons are children of the bar, not of this object, so they are deleted here
    // explicitly.
    qDeleteAll(buttons_);
}

bool TabStopMarkers::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::Resize)
        sync();
    return QObject::eventFilter(watched, event);
}

void TabStopMarkers::sync() {
    // The marker's width is taken off so the rightmost flag stays inside the bar, and the span is
    // at least 1.
    const int span = std::max(1, bar_->width() - kMarkerWidth);
    for (int i = 0; i < TabStops::kMarkers; ++i) {
        const TabStops::Marker& m = tabs_.marker(i);
        QAbstractButton* button = buttons_[std::size_t(i)];
        button->setToolTip(m.label);
        button->setAccessibleName(m.label);
        // For example, a 400 px bar gives a span of 391, and a marker at 1950 twips goes to 1950 *
        // 391 / 3900 = 195 px, in integer arithmetic.
        button->setGeometry(m.barTwips() * span / kBarTwips, 0, kMarkerWidth, bar_->height());
        button->setVisible(m.shown);
    }
}
