/*
 * Keeps every message shown, in order, together with whether the box is visible and whether the
 * board is busy, so tests can check them afterwards.
 */
#pragma once

#include "core/noticeboard.h"

#include <QStringList>

class RecordingNoticeBoard : public NoticeBoard {
public:
    void smallMsgBoxOn(const QString& text, bool) override {
        shown.append(text);
        visible = true;
    }
    void smallMsgBoxOff() override { visible = false; }
    void setBusy(bool b) override {
        busy = b;
        busyChanges.append(b);
    }

    QStringList shown;
    bool visible = false;
    bool busy = false;
    QList<bool> busyChanges; // every setBusy, in order
};
