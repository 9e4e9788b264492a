/*
 * Drives the editor's notice panel through the shared state and tells whether the player is busy.
 * smallMsgBoxOn remembers the panel's sizes, sets fixed message sizes and shows the text with
 * either an OK button or a busy pointer; smallMsgBoxOff puts the remembered sizes back and hides
 * the panel. Each change ends with notify so the window redraws.
 */
#include "maintenance/editorcontext.h"

#include "audio/bassplayer.h"
#include "maintenance/danceeditorhost.h"

namespace {
// The notice's label and frame while smallMsgBoxOn shows a message, in twips.
constexpr int kMessageLabelWidth = 4635;
constexpr int kMessageLabelHeight = 600;
constexpr int kMessageFrameWidth = 5000;
constexpr int kMessageFrameHeight = 1000;
constexpr int kSmallestRestoredSize = 100;

} // namespace

void EditorContext::smallMsgBoxOn(const QString& text, bool showOk) {
    EditorNotice& n = state.notice;
    n.rememberedLabelWidth = n.labelWidth;
    n.rememberedLabelHeight = n.labelHeight;
    n.rememberedFrameWidth = n.frameWidth;
    n.rememberedFrameHeight = n.frameHeight;
    n.labelWidth = kMessageLabelWidth;
    n.labelHeight = kMessageLabelHeight;
    n.frameWidth = kMessageFrameWidth;
    n.frameHeight = kMessageFrameHeight;
    n.text = text;
    n.visible = true;
    n.okVisible = showOk;
    n.busyPointer = !showOk;
    notify();
}

void EditorContext::smallMsgBoxOff() {
    EditorNotice& n = state.notice;
    // Remembered sizes are restored only when all four exceed 100 twips; remembered sizes of 0, as
    // after a reset notice, leave the message sizes in place.
    const bool restore = n.rememberedLabelWidth > kSmallestRestoredSize &&
                         n.rememberedLabelHeight > kSmallestRestoredSize &&
                         n.rememberedFrameWidth > kSmallestRestoredSize &&
                         n.rememberedFrameHeight > kSmallestRestoredSize;
    if (restore) {
        n.labelWidth = n.rememberedLabelWidth;
        n.labelHeight = n.rememberedLabelHeight;
        n.frameWidth = n.rememberedFrameWidth;
        n.frameHeight = n.rememberedFrameHeight;
    }
    // Hiding the panel also drops the busy pointer and makes OK visible again for a later notice.
    n.okVisible = true;
    n.visible = false;
    n.busyPointer = false;
    notify();
}

void EditorContext::noticeOk() {
    state.notice.visible = false;
    notify();
}

bool EditorContext::playerBusy() const {
    // Busy when the player is in any state but Stopped, or when the host reports a dance waiting
    // in it.
    return player.is_playing() != bassplayer::Stopped || host.danceWaitsInPlayer();
}
