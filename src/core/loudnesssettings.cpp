/*
 * Reads and writes the two loudness lines through the later lines of Settings, and works out how
 * long a dance plays when its silence is skipped.
 */
#include "core/loudnesssettings.h"

#include "core/dancerecord.h"
#include "core/settings.h"

#include <algorithm>
#include <cmath>

const QString LoudnessSettings::targetLine = QStringLiteral("LoudnessTarget");
const QString LoudnessSettings::skipLine = QStringLiteral("SkipSilence");

LoudnessSettings LoudnessSettings::storedIn(const Settings& settings) {
    LoudnessSettings l;
    bool ok = false;
    const double target = settings.laterLine(targetLine).trimmed().toDouble(&ok);
    // A line that is absent, empty or not a finite number leaves the target off; -60 becomes -40.
    if (ok && std::isfinite(target))
        l.targetLufs = std::clamp(target, minTargetLufs, maxTargetLufs);
    // Only a line of exactly "1", blanks aside, switches skipping on.
    l.skipSilence = settings.laterLine(skipLine).trimmed() == QLatin1String("1");
    return l;
}

void LoudnessSettings::storeIn(Settings& settings, const LoudnessSettings& l) {
    settings.setLaterLine(targetLine, l.targetLufs ? QString::number(*l.targetLufs) : QString());
    // Off is the absent line, as in a settings file that never had one.
    settings.setLaterLine(skipLine, l.skipSilence ? QStringLiteral("1") : QString());
}

double LoudnessSettings::playedSeconds(const DanceRecord& dance) const {
    if (!skipSilence || !dance.loudness || dance.durationSeconds <= 0)
        return dance.durationSeconds;
    const DanceLoudness& l = *dance.loudness;
    // When the measured end does not lie after the start, the dance plays for its whole duration.
    if (l.musicEndMs <= l.musicStartMs)
        return dance.durationSeconds;
    // The end is capped at the duration: a 180 s dance with music from 2000 ms to 185000 ms plays
    // 178 s.
    const double end = std::min(dance.durationSeconds, double(l.musicEndMs) / 1000.0);
    return std::max(0.0, end - double(l.musicStartMs) / 1000.0);
}
