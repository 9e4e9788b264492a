#pragma once

#include <QLabel>

// A box on the Dance Hall Display that takes a short number from the keyboard. It is a label
// that collects keys itself, so no text caret ever shows on the display; function keys pass on
// to the window, which hands them to the main window.
class HallTypingBox : public QLabel {
    Q_OBJECT
public:
    explicit HallTypingBox(const QString& accessibleName, QWidget* parent = nullptr);

    // While typing the box takes the keyboard and shows what was typed.
    void setTyping(bool typing);
    bool typing() const { return typing_; }

Q_SIGNALS:
    void pressed();
    void typed(const QString& text);
    void keyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool typing_ = false;
};
