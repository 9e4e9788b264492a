/*
 * Draws the favourites penguin beside the speech bubble that the Favorites model provides. The
 * picture child is an empty, fixed-size widget whose geometry tells paintEvent where to draw the
 * penguin, and where to draw a highlight border when Favorites asks for one. sync, run on each
 * changed signal, copies the bubble's text and visibility and repaints. Presses on the picture
 * become leftClicked or rightClicked, and the pointer entering or moving over the bubble asks
 * Favorites to hide it.
 */
#include "ui/favorites/penguinwidget.h"

#include "favorites/favorites.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 84;

// A king penguin, drawn rather than loaded, so it scales with the screen.
void drawPenguin(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Every shape is placed by fractions of the given rectangle, so the drawing fits any size.
    // Example: in a 64×84 picture the body's left edge is at 0.18 × 64 = 11.52.
    const double w = r.width(), h = r.height();
    const QPointF o = r.topLeft();
    p.setBrush(QColor(25, 25, 35));
    p.drawEllipse(QRectF(o.x() + 0.18 * w, o.y() + 0.22 * h, 0.64 * w, 0.74 * h)); // body
    p.drawEllipse(QRectF(o.x() + 0.30 * w, o.y() + 0.04 * h, 0.40 * w, 0.30 * h)); // head
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QRectF(o.x() + 0.30 * w, o.y() + 0.36 * h, 0.40 * w, 0.56 * h)); // belly
    p.setBrush(QColor(255, 170, 30));
    p.drawEllipse(QRectF(o.x() + 0.36 * w, o.y() + 0.30 * h, 0.28 * w, 0.12 * h)); // breast
    p.drawEllipse(QRectF(o.x() + 0.34 * w, o.y() + 0.14 * h, 0.06 * w, 0.08 * h)); // ear patch
    QPainterPath beak;
    beak.moveTo(o.x() + 0.62 * w, o.y() + 0.16 * h);
    beak.lineTo(o.x() + 0.90 * w, o.y() + 0.21 * h);
    beak.lineTo(o.x() + 0.62 * w, o.y() + 0.24 * h);
    p.drawPath(beak);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(o.x() + 0.54 * w, o.y() + 0.12 * h, 0.06 * w, 0.05 * h)); // eye
    p.setBrush(QColor(255, 150, 20));
    p.drawEllipse(QRectF(o.x() + 0.28 * w, o.y() + 0.93 * h, 0.18 * w, 0.06 * h)); // feet
    p.drawEllipse(QRectF(o.x() + 0.54 * w, o.y() + 0.93 * h, 0.18 * w, 0.06 * h));
}
} // namespace

PenguinWidget::PenguinWidget(Favorites& favorites, QWidget* parent)
    : QWidget(parent), favorites_(favorites), picture_(new QWidget(this)),
      bubble_(new QLabel(this)) {
    setAccessibleName(QStringLiteral("Favorites"));
    setAccessibleDescription(
        QStringLiteral("Drop a dance here to make it a favourite; click to show your favourites; "
                       "right click to remove favourites"));
    setToolTip(accessibleDescription());
    // The picture draws nothing itself. Being transparent to the mouse, it lets presses reach this
    // widget's mousePressEvent.
    picture_->setFixedSize(kPictureWidth, kPictureHeight);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bubble_->setWordWrap(true);
    bubble_->setMaximumWidth(180);
    // Mouse tracking makes move events arrive with no button held, so merely passing over the
    // bubble hides it.
    bubble_->setMouseTracking(true);
    bubble_->setAccessibleDescription(QStringLiteral("Penguin's answer"));
    bubble_->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; border: 1px "
                                          "solid #555; border-radius: 10px; padding: 6px; }"));
    bubble_->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picture_, 0, Qt::AlignBottom);
    layout->addWidget(bubble_, 1, Qt::AlignTop);
    connect(&favorites_, &Favorites::changed, this, &PenguinWidget::sync);
    // An initial sync fills the bubble before the first changed signal.
    sync();
}

void PenguinWidget::sync() {
    bubble_->setText(favorites_.bubbleText());
    bubble_->setAccessibleName(favorites_.bubbleText());
    bubble_->setVisible(favorites_.bubbleShown());
    // The repaint is needed because the border may have changed with the same signal.
    update();
}

void PenguinWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawPenguin(p, QRectF(picture_->geometry()));
    if (favorites_.penguinBorder()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().highlight().color(), 2));
        p.setBrush(Qt::NoBrush);
        // The border is 2 pixels wide and drawn 2 pixels outside the picture, in the palette's
        // highlight colour.
        p.drawRect(picture_->geometry().adjusted(-2, -2, 2, 2));
    }
}

void PenguinWidget::mousePressEvent(QMouseEvent* event) {
    // Presses outside the picture go on to the base class; other buttons pressed on the picture
    // emit nothing and are not passed on.
    if (!picture_->geometry().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        Q_EMIT leftClicked();
    else if (event->button() == Qt::RightButton)
        Q_EMIT rightClicked();
}

bool PenguinWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bubble_ &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        favorites_.hideBubble();
    // The event still goes on to the bubble after the hide request.
    return QWidget::eventFilter(watched, event);
}
