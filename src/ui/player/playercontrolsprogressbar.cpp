/*
 * Draws the player's progress bar by hand and turns left clicks into seek positions. The bar's
 * value follows the model's markerChanged signal. Any other model change only repaints, so the
 * marker colour stays current. A click is mapped through barX and handed to the sequencer's
 * progress.
 */
#include "ui/player/playercontrolsprogressbar.h"

#include "queue/playercontrolsmodel.h"
#include "queue/sequencer.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

PlayerControlsProgressBar::PlayerControlsProgressBar(Sequencer& sequencer, QWidget* parent)
    : QProgressBar(parent), sequencer_(sequencer) {
    setRange(0, PlayerControlsModel::kMarkerMax);
    setTextVisible(false);
    setAccessibleName(QStringLiteral("Progress"));
    setMinimumHeight(14);
    setCursor(Qt::PointingHandCursor);
    const PlayerControlsModel& m = sequencer_.controls();
    connect(&m, &PlayerControlsModel::markerChanged, this,
            [this](int marker) { setValue(marker); });
    connect(&m, &PlayerControlsModel::changed, this, [this] { update(); });
    setValue(m.ProgressMarker());
}

int PlayerControlsProgressBar::barX(int pixelX) const {
    // The width less one matches the drawing rectangle, and the floor of 1 stops a division by
    // zero on a widget 0 or 1 pixel wide. Example: width 391 gives w 390, so pixel 195 maps to
    // half of kMarkerMax.
    const int w = std::max(1, width() - 1);
    // Clicks on or past either edge stay in range: a negative x gives 0.
    return std::clamp(pixelX * PlayerControlsModel::kMarkerMax / w, 0,
                      PlayerControlsModel::kMarkerMax);
}

void PlayerControlsProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, palette().base());
    p.setPen(palette().mid().color());
    p.drawRect(r);
    // The same scaling in reverse: the value is turned into a pixel offset inside the border.
    const int x = value() * r.width() / PlayerControlsModel::kMarkerMax;
    const bool green = sequencer_.controls().markerGreen();
    const QColor colour = green ? QColor(0, 160, 0) : QColor(200, 0, 0);
    // Everything left of the marker is filled in a lighter shade of the marker colour, inset one
    // pixel from the border.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, std::max(0, x - 1), r.height() - 1),
               colour.lighter(170));
    // The marker is 6 pixels wide and centred on x. It is clamped so that it stays whole inside
    // the bar at value 0 and at the maximum.
    p.fillRect(QRect(std::clamp(x - 3, 0, r.width() - 6), r.top(), 6, r.height() + 1), colour);
}

void PlayerControlsProgressBar::mousePressEvent(QMouseEvent* event) {
    // Only the left button seeks; other buttons get the base class handling.
    if (event->button() != Qt::LeftButton) {
        QProgressBar::mousePressEvent(event);
        return;
    }
    sequencer_.progress().clickAt(barX(event->position().toPoint().x()));
}
