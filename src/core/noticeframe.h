#pragma once

#include "core/noticeboard.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <chrono>

// The main window's "Notice" frame: its text, its "&OK" button, its size in twips and the busy
// pointer. The widget renders this model and calls ok() for its button.
class NoticeFrame : public QObject, public NoticeBoard {
    Q_OBJECT
public:
    explicit NoticeFrame(QObject* parent = nullptr);

    void smallMsgBoxOn(const QString& text, bool withOkButton) override;
    // Shown with its OK button and gone by itself after `lasting`, unless another notice has
    // taken its place by then.
    void smallMsgBoxOnFor(const QString& text, std::chrono::milliseconds lasting);
    void smallMsgBoxOff() override;
    void setBusy(bool busy) override;
    // The frame's "&OK" button.
    void ok();

    // While the dance editor shows its own notice, this frame stays hidden and leaves the pointer.
    void setEditorNoticeShowing(bool showing) { editorNoticeShowing_ = showing; }

    bool visible() const { return visible_; }
    bool okVisible() const { return okVisible_; }
    bool busy() const { return busy_; }
    const QString& text() const { return text_; }
    QSize frameTwips() const { return frame_; }
    QSize labelTwips() const { return label_; }

Q_SIGNALS:
    void changed();
    // Emitted after the frame is drawn-ready, so a long operation can let pending events run.
    void wantsRepaint();

private:
    QString text_;
    bool visible_ = false;
    bool okVisible_ = true;
    bool busy_ = false;
    bool editorNoticeShowing_ = false;
    QSize frame_{5000, 2385};
    QSize label_{4635, 1785};
    QSize rememberedFrame_;
    QSize rememberedLabel_;
};
