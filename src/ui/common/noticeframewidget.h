#pragma once

#include <QFrame>

class NoticeFrame;
class QLabel;
class QPushButton;

// The "Notice" frame of a window: renders a NoticeFrame model.
class NoticeFrameWidget : public QFrame {
    Q_OBJECT
public:
    NoticeFrameWidget(NoticeFrame& model, QWidget* parent = nullptr);

private:
    void sync();

    NoticeFrame& model_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* ok_;
    bool busyShown_ = false;
};
