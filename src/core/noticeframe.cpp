/*
 * Keeps the state of the notice frame for its widget; each call changes text, sizes and flags and
 * then emits changed.
 */
#include "core/noticeframe.h"

#include <QTimer>

NoticeFrame::NoticeFrame(QObject* parent) : QObject(parent) {}

void NoticeFrame::smallMsgBoxOnFor(const QString& text, std::chrono::milliseconds lasting) {
    smallMsgBoxOn(text, true);
    // With the frame as context, the timer is dropped if the frame is destroyed first.
    QTimer::singleShot(lasting, this, [this, text] {
        if (visible_ && text_ == text)
            smallMsgBoxOff();
    });
}

void NoticeFrame::smallMsgBoxOn(const QString& text, bool withOkButton) {
    // The sizes from before this notice are kept so that smallMsgBoxOff can put them back.
    rememberedFrame_ = frame_;
    rememberedLabel_ = label_;
    label_ = QSize(4635, 400);
    frame_ = QSize(5000, 800);
    text_ = text;
    if (!editorNoticeShowing_)
        visible_ = true;
    if (withOkButton) {
        label_.setHeight(500);
        frame_ = QSize(5865, 900);
        okVisible_ = true;
    } else {
        busy_ = true;
        okVisible_ = false;
    }
    Q_EMIT changed();
    Q_EMIT wantsRepaint();
}

void NoticeFrame::smallMsgBoxOff() {
    visible_ = false;
    if (!editorNoticeShowing_)
        busy_ = false;
    // A remembered height of 20 or less, such as the empty size before any notice was shown, is
    // not restored.
    if (rememberedFrame_.height() > 20) {
        frame_ = rememberedFrame_;
        label_ = rememberedLabel_;
    }
    okVisible_ = true;
    Q_EMIT changed();
}

void NoticeFrame::setBusy(bool busy) {
    busy_ = busy;
    Q_EMIT changed();
}

void NoticeFrame::ok() {
    // These are the heights the frame starts with.
    frame_.setHeight(2385);
    label_.setHeight(1785);
    text_.clear();
    visible_ = false;
    Q_EMIT changed();
}
