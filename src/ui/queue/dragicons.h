#pragma once

#include <QPixmap>

class QDrag;
#include <QString>

// The pictures that follow the pointer while a dance is dragged. The Programmer picks one on
// the Setup screen; every list that starts a drag asks for it by index.
class DragIcons {
public:
    static constexpr int kCount = 14;

    // Index taken modulo kCount, so a stored index out of range still yields an icon.
    static QPixmap pixmap(int index, int sizePx = 32, qreal devicePixelRatio = 1.0);
    // A short description of the picture, for the accessible name of the chooser.
    static QString name(int index);

    // The icon the Programmer chose, which every drag of a dance shows as its pointer.
    static void setCurrent(int index);
    static int current();
    // Gives a drag the chosen pointer for both of its actions.
    static void applyTo(QDrag& drag);
};
