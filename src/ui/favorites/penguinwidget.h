#pragma once

#include <QWidget>

class Favorites;
class QLabel;

// The penguin beside the Selector: dances dropped on it become favourites, a left click shows
// the favourites, a right click opens the Remove Favorites frame. Its speech bubble answers a
// drop; the pointer crossing the bubble hides it.
class PenguinWidget : public QWidget {
    Q_OBJECT
public:
    explicit PenguinWidget(Favorites& favorites, QWidget* parent = nullptr);

    QLabel* bubble() const { return bubble_; }

Q_SIGNALS:
    void leftClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();

    Favorites& favorites_;
    QWidget* picture_;
    QLabel* bubble_;
};
