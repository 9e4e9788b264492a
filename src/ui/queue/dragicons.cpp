/*
 * Draws the drag pointer pictures as vector shapes and renders the chosen one into pixmaps for Qt
 * drags. Each shape function builds a QPainterPath in a 32 by 32 box from ellipses, rectangles,
 * curves and stroked lines joined with united, and spec pairs each one with a description and a
 * fill colour. pixmap scales the path to the requested size and paints it in two passes; applyTo
 * hands the picture at the index stored by setCurrent to a drag.
 */
#include "ui/queue/dragicons.h"

#include <QDrag>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace {

// Every icon is drawn in a 32 x 32 box and scaled; a light halo keeps it visible on the dark
// and the light list backgrounds alike.
constexpr qreal kBox = 32.0;

// Turns an open line path into a filled outline of the given width with round ends and corners, so
// limbs, rays and sticks add area when united with filled shapes.
QPainterPath strokeOf(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// The ellipse is made at the origin, rotated, then moved to its centre, so the tilt turns it in
// place rather than around the box's corner.
QPainterPath tiltedEllipse(qreal cx, qreal cy, qreal rx, qreal ry, qreal degrees) {
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    return t.map(ellipse(0, 0, rx, ry));
}

QPainterPath singleNote() {
    QPainterPath p = tiltedEllipse(11, 24, 5.5, 4, -25);
    QPainterPath stem;
    stem.addRect(15, 5, 2.2, 19);
    p = p.united(stem);
    QPainterPath flag;
    flag.moveTo(17, 5);
    flag.cubicTo(20, 9, 26, 10, 24, 18);
    flag.cubicTo(23, 13, 20, 12, 17, 11);
    flag.closeSubpath();
    return p.united(flag);
}

QPainterPath beamedNotes() {
    QPainterPath p = tiltedEllipse(8, 25, 4.8, 3.5, -25);
    p = p.united(tiltedEllipse(22, 22, 4.8, 3.5, -25));
    QPainterPath bars;
    bars.addRect(11.2, 7, 2, 18);
    bars.addRect(25.2, 4, 2, 18);
    p = p.united(bars);
    QPainterPath beam;
    beam.moveTo(11.2, 7);
    beam.lineTo(27.2, 4);
    beam.lineTo(27.2, 8);
    beam.lineTo(11.2, 11);
    beam.closeSubpath();
    return p.united(beam);
}

QPainterPath dancer() {
    QPainterPath limbs;
    limbs.moveTo(16, 11);
    limbs.lineTo(15, 20); // body
    limbs.moveTo(6, 6);
    limbs.lineTo(11, 13);
    limbs.lineTo(21, 12);
    limbs.lineTo(27, 5); // arms raised
    limbs.moveTo(15, 20);
    limbs.lineTo(9, 29); // leg
    limbs.moveTo(15, 20);
    limbs.lineTo(20, 24);
    limbs.lineTo(26, 22); // kicking leg
    return strokeOf(limbs, 3).united(ellipse(16, 6, 3.6, 3.6));
}

QPainterPath circleOfDancers() {
    QPainterPath p;
    QPainterPath ring;
    // Six dots of radius 3.6 sit on a circle of radius 11 at 60 degree steps starting straight up
    // (-90 degrees), so each overlaps the ring of radius 10 and the union draws them as beads on
    // it.
    ring.addEllipse(QPointF(16, 16), 10, 10);
    p = strokeOf(ring, 2);
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i - 90);
        p = p.united(ellipse(16 + 11 * qCos(a), 16 + 11 * qSin(a), 3.6, 3.6));
    }
    return p;
}

QPainterPath arrow() {
    QPainterPath p;
    p.moveTo(4, 12);
    p.lineTo(17, 12);
    p.lineTo(17, 5);
    p.lineTo(29, 16);
    p.lineTo(17, 27);
    p.lineTo(17, 20);
    p.lineTo(4, 20);
    p.closeSubpath();
    return p;
}

QPainterPath star() {
    QPainterPath p;
    // Ten points alternate between radius 14 and 6 every 36 degrees from the top, giving five
    // points; the centre sits at y 17 so the lower points stay inside the box (17 + 14 × sin 54° ≈
    // 28.3).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 14 : 6;
        const qreal a = qDegreesToRadians(36.0 * i - 90);
        const QPointF pt(16 + r * qCos(a), 17 + r * qSin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

QPainterPath heart() {
    QPainterPath p;
    p.moveTo(16, 28);
    p.cubicTo(4, 20, 2, 13, 4, 9);
    p.cubicTo(7, 3, 14, 4, 16, 10);
    p.cubicTo(18, 4, 25, 3, 28, 9);
    p.cubicTo(30, 13, 28, 20, 16, 28);
    p.closeSubpath();
    return p;
}

QPainterPath disc() {
    QPainterPath p;
    p.addEllipse(QPointF(16, 16), 13, 13);
    p.addEllipse(QPointF(16, 16), 3, 3);
    // Odd-even filling makes the inner circle a hole, so the disc gets its centre hole without a
    // subtraction.
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

QPainterPath speaker() {
    QPainterPath body;
    body.moveTo(4, 12);
    body.lineTo(9, 12);
    body.lineTo(16, 5);
    body.lineTo(16, 27);
    body.lineTo(9, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    QPainterPath waves;
    waves.arcMoveTo(QRectF(12, 10, 8, 12), -45);
    waves.arcTo(QRectF(12, 10, 8, 12), -45, 90);
    waves.arcMoveTo(QRectF(10, 5, 16, 22), -45);
    waves.arcTo(QRectF(10, 5, 16, 22), -45, 90);
    return body.united(strokeOf(waves, 2.2));
}

QPainterPath drum() {
    QPainterPath shell;
    shell.moveTo(5, 15);
    shell.lineTo(5, 24);
    shell.cubicTo(5, 30, 27, 30, 27, 24);
    shell.lineTo(27, 15);
    shell.closeSubpath();
    // The drum head stands apart from the shell by a thin gap along its rim.
    const QPainterPath head = ellipse(16, 15, 11, 4);
    // The head and shell are joined, a 1.4 wide band around the head's rim is cut out, and a
    // slightly smaller ellipse (10 by 3.2 against 11 by 4) is put back, leaving only a thin gap
    // ring.
    QPainterPath p =
        shell.united(head).subtracted(strokeOf(head, 1.4)).united(ellipse(16, 15, 10, 3.2));
    QPainterPath sticks;
    sticks.moveTo(9, 3);
    sticks.lineTo(14, 13);
    sticks.moveTo(24, 3);
    sticks.lineTo(19, 13);
    return p.united(strokeOf(sticks, 2));
}

QPainterPath flower() {
    QPainterPath p;
    for (int i = 0; i < 6; ++i)
        p = p.united(tiltedEllipse(16 + 7 * qCos(qDegreesToRadians(60.0 * i)),
                                   14 + 7 * qSin(qDegreesToRadians(60.0 * i)), 5, 3, 60.0 * i));
    p = p.united(ellipse(16, 14, 3.5, 3.5));
    QPainterPath stem;
    stem.moveTo(16, 20);
    stem.lineTo(16, 30);
    return p.united(strokeOf(stem, 2.2));
}

QPainterPath sun() {
    QPainterPath rays;
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        rays.moveTo(16 + 9.5 * qCos(a), 16 + 9.5 * qSin(a));
        rays.lineTo(16 + 14 * qCos(a), 16 + 14 * qSin(a));
    }
    return strokeOf(rays, 2.4).united(ellipse(16, 16, 7, 7));
}

QPainterPath bell() {
    QPainterPath p;
    p.moveTo(16, 4);
    p.cubicTo(9, 4, 8, 10, 8, 16);
    p.cubicTo(8, 21, 5, 23, 4, 25);
    p.lineTo(28, 25);
    p.cubicTo(27, 23, 24, 21, 24, 16);
    p.cubicTo(24, 10, 23, 4, 16, 4);
    p.closeSubpath();
    return p.united(ellipse(16, 27.5, 3, 2.5)).united(ellipse(16, 3.5, 2, 2));
}

QPainterPath footprints() {
    QPainterPath p = tiltedEllipse(10, 20, 4.2, 7, -12);
    p = p.united(tiltedEllipse(22, 13, 4.2, 7, 12));
    p = p.united(ellipse(8.2, 10.5, 1.7, 1.7)).united(ellipse(11.8, 10.8, 1.5, 1.5));
    p = p.united(ellipse(20.3, 3.6, 1.7, 1.7)).united(ellipse(23.9, 4.0, 1.5, 1.5));
    return p;
}

struct IconSpec {
    const char* name;
    QPainterPath (*shape)();
    QColor fill;
};

const IconSpec& spec(int index) {
    static const IconSpec specs[DragIcons::kCount] = {
        {"Note", singleNote, QColor(30, 30, 40)},
        {"Two notes", beamedNotes, QColor(25, 80, 190)},
        {"Dancer", dancer, QColor(200, 40, 50)},
        {"Circle of dancers", circleOfDancers, QColor(20, 140, 70)},
        {"Arrow", arrow, QColor(235, 120, 20)},
        {"Star", star, QColor(235, 185, 20)},
        {"Heart", heart, QColor(215, 40, 90)},
        {"Disc", disc, QColor(150, 160, 175)},
        {"Loudspeaker", speaker, QColor(60, 65, 75)},
        {"Drum", drum, QColor(150, 85, 40)},
        {"Flower", flower, QColor(140, 60, 190)},
        {"Sun", sun, QColor(245, 170, 0)},
        {"Bell", bell, QColor(200, 150, 30)},
        {"Footprints", footprints, QColor(90, 70, 60)},
    };
    // Folds any int into 0 to kCount-1, negatives included: index -1 gives ((-1 % 14) + 14) % 14 =
    // 13, the footprints, and 15 gives 1.
    const int i = ((index % DragIcons::kCount) + DragIcons::kCount) % DragIcons::kCount;
    return specs[i];
}

} // namespace

QPixmap DragIcons::pixmap(int index, int sizePx, qreal devicePixelRatio) {
    const IconSpec& s = spec(index);
    // The pixmap is sized in device pixels and then tagged with the ratio, so sizePx 32 at ratio 2
    // holds 64 by 64 pixels but paints as 32 logical pixels; the scale sizePx / kBox then maps the
    // 32 unit box onto it.
    QPixmap pm(QSize(sizePx, sizePx) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);

    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sizePx / kBox, sizePx / kBox);
    const QPainterPath shape = s.shape();
    // The first pass draws only a translucent white outline 3 wide, since the painter has no brush
    // yet; the second fills the shape and outlines it in a darker shade, covering the inner half
    // of that halo so only its outer rim shows.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(QPen(s.fill.darker(170), 1));
    painter.setBrush(s.fill);
    painter.drawPath(shape);
    return pm;
}

QString DragIcons::name(int index) {
    return QString::fromLatin1(spec(index).name);
}

namespace {
// The chosen index, shared by every drag; it is stored as given and reduced modulo kCount only
// when a picture is made.
int currentIcon = 0;
} // namespace

void DragIcons::setCurrent(int index) {
    currentIcon = index;
}

int DragIcons::current() {
    return currentIcon;
}

void DragIcons::applyTo(QDrag& drag) {
    const QPixmap icon = pixmap(currentIcon);
    // The same picture is set for move and copy, so the pointer keeps it under either action.
    drag.setDragCursor(icon, Qt::MoveAction);
    drag.setDragCursor(icon, Qt::CopyAction);
}
