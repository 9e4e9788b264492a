#pragma once

#include "display/displaycontent.h"
#include "display/displaylayout.h"

#include <QWidget>
#include <array>

class HallTypingBox;
class QFrame;
class QLabel;

// The band of the Dance Hall Display: "Now Playing:", the current dance in the largest type,
// its country or choreographer, the progress strip, the duration, the clock and the Customize
// box. Pressing anywhere on it and moving drags it up and down.
class HallBand : public QWidget {
    Q_OBJECT
public:
    explicit HallBand(QWidget* parent = nullptr);

    void showContent(const DisplayContent& content);
    void applyLayout(const BandLayout& layout);
    void setClockText(const QString& text);
    void setProgressWidth(int pixels);

    QLabel* heading() const { return heading_; }
    QLabel* current() const { return current_; }
    QLabel* byValue() const { return byValue_; }
    QLabel* clock() const { return clock_; }
    HallTypingBox* customize() const { return customize_; }

Q_SIGNALS:
    // Vertical positions in pixels of the display window.
    void pressed(int y);
    void dragged(int y);
    void released(bool onCustomize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitCurrentLine();
    int windowY(const QMouseEvent* event) const;

    QFrame* progress_;
    QLabel* progressCaption_;
    QLabel* heading_;
    QLabel* current_;
    QLabel* byLabel_;
    QLabel* byValue_;
    QLabel* duration_;
    QLabel* clock_;
    std::array<QFrame*, 2> separators_{};
    QFrame* lowerLine_;
    HallTypingBox* customize_;
    QString currentText_;
    bool dragging_ = false;
    bool pressOnCustomize_ = false;
};
