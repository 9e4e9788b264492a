#pragma once

#include <QObject>

class Favorites;

// Makes a widget a place where a dragged dance row becomes a favourite (the penguin, the
// Repertoire frame and its boxes, the Remove Favorites list). While a row that may become one is
// over it, the penguin shows its border.
class FavoriteDropFilter : public QObject {
    Q_OBJECT
public:
    FavoriteDropFilter(Favorites& favorites, QObject* parent = nullptr);
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Favorites& favorites_;
};
