#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

// The program's own magnifying glass, for desktops without a screen magnifier: a small window
// that stays on top and shows the screen round the pointer enlarged, so that a Programmer with
// poor sight can read the rows. It follows the pointer while it is shown.
class ZoomWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFactor = 3;

    explicit ZoomWindow(QWidget* parent = nullptr);

    // Takes the screen round the pointer once more (the timer does this while shown).
    void refresh();
    const QPixmap& view() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    QPixmap view_;
};
