/*
 * Turns a dance's coded energy and complexity into their captions, and a duration in seconds into
 * minutes and two-digit seconds; each function stands alone and keeps no state.
 */
#include "core/dancetexts.h"

#include <cmath>

QString energyText(int energy) {
    switch (energy) {
    case 1:
        return QStringLiteral("Slow");
    case 2:
        return QStringLiteral("Medium");
    case 3:
        return QStringLiteral("Fast");
    case 4:
        return QStringLiteral("Medium - Slow");
    case 5:
        return QStringLiteral("Medium - Fast");
    default:
        return {};
    }
}

QString complexityText(int complexity) {
    switch (complexity) {
    case 1:
        return QStringLiteral("Easy");
    case 2:
        return QStringLiteral("Medium");
    case 3:
        return QStringLiteral("Difficult");
    default:
        return {};
    }
}

QString durationText(double seconds) {
    // Longer than any music file can be (a century), or not a number: nothing to count.
    constexpr double longest = 100.0 * 365 * 24 * 3600;
    // Adding a half and flooring rounds halves up, so 125.5 s becomes 126 and reads 2:06; a NaN
    // fails both comparisons below and counts as 0.
    const double rounded = std::floor(seconds + 0.5);
    const long long total = rounded > 0 && rounded < longest ? (long long)rounded : 0;
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}
