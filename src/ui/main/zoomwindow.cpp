/*
 * A tool window that stays on top and, while shown, grabs a patch of screen around the pointer
 * every 60 ms and paints it scaled to fill itself. showEvent does one immediate refresh and starts
 * the timer; hideEvent stops it, so nothing is grabbed while the window is hidden. Escape hides
 * the window.
 */
#include "ui/main/zoomwindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kRefreshMs = 60;
}

ZoomWindow::ZoomWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), timer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Magnifying Glass"));
    setAccessibleName(QStringLiteral("Magnifying Glass"));
    setAccessibleDescription(QStringLiteral("The screen round the pointer, enlarged"));
    resize(480, 240);
    timer_->setInterval(kRefreshMs);
    connect(timer_, &QTimer::timeout, this, &ZoomWindow::refresh);
}

void ZoomWindow::refresh() {
    const QPoint pointer = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The patch is the window's size divided by kFactor and centred on the pointer. The default
    // 480x240 window grabs 160x80 pixels, and scaling that back to 480x240 enlarges it three
    // times.
    const QSize area(width() / kFactor, height() / kFactor);
    QPixmap shot;
    if (screen) {
        // grabWindow with window id 0 takes from the whole screen in coordinates relative to that
        // screen's top-left, so the pointer's global position is made local first.
        const QPoint local = pointer - screen->geometry().topLeft();
        shot = screen->grabWindow(0, local.x() - area.width() / 2, local.y() - area.height() / 2,
                                  area.width(), area.height());
    }
    if (shot.isNull()) {
        // Where the desktop lets no program read the screen, the glass stays grey.
        shot = QPixmap(area);
        shot.fill(Qt::gray);
    }
    // FastTransformation keeps the enlarged pixels as sharp blocks instead of smoothing them.
    view_ = shot.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

void ZoomWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!view_.isNull())
        p.drawPixmap(rect(), view_);
    p.setPen(QPen(Qt::black, 2));
    // The rectangle is inset by one pixel so that the 2-pixel pen's border lies fully inside the
    // window.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void ZoomWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ZoomWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    timer_->start();
}

void ZoomWindow::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}
