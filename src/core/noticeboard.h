#pragma once

#include <QString>

// The "Notice" frame of the main window and the busy pointer: long operations report through
// it without knowing about widgets.
class NoticeBoard {
public:
    virtual ~NoticeBoard() = default;
    // Shows the message; without the OK button the pointer turns busy until smallMsgBoxOff.
    virtual void smallMsgBoxOn(const QString& text, bool withOkButton) = 0;
    virtual void smallMsgBoxOff() = 0;
    virtual void setBusy(bool busy) = 0;
};

// For callers that have no notice frame to show.
class SilentNoticeBoard : public NoticeBoard {
public:
    void smallMsgBoxOn(const QString&, bool) override {}
    void smallMsgBoxOff() override {}
    void setBusy(bool) override {}
};
