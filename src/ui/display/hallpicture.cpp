/*
 * Shows a picture in a label that stretches it to its own geometry and turns each mouse press into
 * a pressed signal that carries whether Shift was held. builtIn() paints a fallback picture of
 * nine dancers in a ring: a radial gradient ground, then each figure placed on an ellipse, then a
 * line through their hands that closes the ring.
 */
#include "ui/display/hallpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

HallPicture::HallPicture(QWidget* parent) : QLabel(parent) {
    setAccessibleName(QStringLiteral("Picture"));
    setScaledContents(true);
}

void HallPicture::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->modifiers().testFlag(Qt::ShiftModifier));
}

QPixmap HallPicture::builtIn() {
    // A ring of dancers hand in hand, drawn rather than shipped as a file.
    constexpr int kWidth = 480;
    constexpr int kHeight = 360;
    QPixmap pixmap(kWidth, kHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient is centred on the pixmap with a radius of 0.6 of its width, 288 pixels, so the
    // corners fall beyond it and take the outer colour.
    QRadialGradient ground(kWidth / 2.0, kHeight / 2.0, kWidth * 0.6);
    ground.setColorAt(0, QColor(250, 220, 120));
    ground.setColorAt(1, QColor(150, 40, 40));
    p.fillRect(pixmap.rect(), ground);

    constexpr int kDancers = 9;
    const QPointF centre(kWidth / 2.0, kHeight / 2.0 + 20);
    const double rx = 150;
    const double ry = 70;
    QList<QPointF> hands;
    for (int i = 0; i < kDancers; ++i) {
        const double a = 2 * std::numbers::pi * i / kDancers;
        // The feet lie on an ellipse 150 wide and 70 high around the centre, pushed 40 further
        // down so the figures stand below the middle.
        const QPointF feet(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a) + 40);
        // sin(a) runs from -1 at the back of the ring to 1 at the front, so scale runs from 0.75
        // to 1.0; at a = pi/2 it is exactly 1.
        const double scale = 0.75 + 0.25 * (std::sin(a) + 1) / 2; // nearer dancers larger
        const QPointF head = feet - QPointF(0, 110 * scale);
        const QPointF shoulders = feet - QPointF(0, 85 * scale);
        // Hues step by 40 degrees, so the nine dancers take 0 to 320 and no two share a colour.
        const QColor dress = QColor::fromHsv((i * 40) % 360, 200, 160);
        p.setPen(QPen(QColor(40, 20, 20), 6 * scale, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulders, feet - QPointF(0, 35 * scale));
        p.drawLine(feet - QPointF(0, 35 * scale), feet + QPointF(-12 * scale, 0));
        p.drawLine(feet - QPointF(0, 35 * scale), feet + QPointF(12 * scale, 0));
        QPainterPath skirt;
        skirt.moveTo(shoulders);
        skirt.lineTo(feet + QPointF(-22 * scale, -25 * scale));
        skirt.lineTo(feet + QPointF(22 * scale, -25 * scale));
        skirt.closeSubpath();
        p.fillPath(skirt, dress);
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(head, 12 * scale, 12 * scale);
        // Each dancer adds one hand point, 10 scaled pixels below the shoulders, in the same order
        // as the loop.
        hands << shoulders + QPointF(0, 10 * scale);
    }
    p.setPen(QPen(QColor(40, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < kDancers; ++i)
        p.drawLine(hands[i], hands[(i + 1) % kDancers]);
    // The painter is ended before the pixmap is returned, so it no longer paints on it.
    p.end();
    return pixmap;
}
