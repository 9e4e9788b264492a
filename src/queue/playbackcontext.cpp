/*
 * Falls back to MusicPaths::FileIsThere and ClockTexts::platformLongTime when the fileCheck or
 * longTimeText hooks are empty.
 */
#include "queue/playbackcontext.h"

#include "core/musicpaths.h"
#include "queue/clocktexts.h"

bool PlaybackContext::fileIsThere(const QString& path) const {
    return fileCheck ? fileCheck(path) : MusicPaths::FileIsThere(path);
}

QString PlaybackContext::longTime(const QTime& time) const {
    return longTimeText ? longTimeText(time) : ClockTexts::platformLongTime(time);
}
