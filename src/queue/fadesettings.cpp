/*
 * Reads and writes the three fade settings as later lines of the settings file. numberIn parses
 * each into a whole number capped at its limit: maxMinutes for minutes, maxSeconds for seconds.
 * storeIn writes the numbers as given, without capping them. storedIn and storeIn share the same
 * line names.
 */
#include "queue/fadesettings.h"

#include "core/settings.h"

#include <algorithm>

const QString FadeSettings::maxPlayMinutesLine = QStringLiteral("MaxPlayMinutes");
const QString FadeSettings::maxPlayFadeSecondsLine = QStringLiteral("MaxPlayFadeSeconds");
const QString FadeSettings::stopFadeSecondsLine = QStringLiteral("StopFadeSeconds");

namespace {

// A whole number within 0..limit; anything else (a hand-edited file) is off.
int numberIn(const Settings& settings, const QString& line, int limit) {
    bool ok = false;
    const int value = settings.laterLine(line).trimmed().toInt(&ok);
    // Examples with limit 120: "90" gives 90, "200" gives 120, and "-5", "abc" or "2.5" give 0,
    // since toInt fails on a decimal.
    return ok && value > 0 ? std::min(value, limit) : 0;
}

} // namespace

FadeSettings FadeSettings::storedIn(const Settings& settings) {
    FadeSettings fades;
    fades.maxPlayMinutes = numberIn(settings, maxPlayMinutesLine, maxMinutes);
    fades.maxPlayFadeSeconds = numberIn(settings, maxPlayFadeSecondsLine, maxSeconds);
    fades.stopFadeSeconds = numberIn(settings, stopFadeSecondsLine, maxSeconds);
    return fades;
}

void FadeSettings::storeIn(Settings& settings, const FadeSettings& fades) {
    settings.setLaterLine(maxPlayMinutesLine, QString::number(fades.maxPlayMinutes));
    settings.setLaterLine(maxPlayFadeSecondsLine, QString::number(fades.maxPlayFadeSeconds));
    settings.setLaterLine(stopFadeSecondsLine, QString::number(fades.stopFadeSeconds));
}
