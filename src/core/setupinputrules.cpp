#include "core/setupinputrules.h"

#include "core/leadingnumber.h"
#include "core/recordline.h"

#include <algorithm>
#include <cmath>

namespace SetupInputRules {

namespace {
Clamped clampTo(const QString& text, double low, double high) {
    const double value = leadingNumber(text);
    if (value > high)
        return {decimalText(high), high};
    if (value < low)
        return {decimalText(low), low};
    return {text, value};
}
} // namespace

Clamped pause(const QString& text) {
    return clampTo(text, 0, 50);
}

// A negative teaser time would make a timer fire at once or never; 0 is the sound floor.
Clamped teaserSeconds(const QString& text) {
    return clampTo(text, 0, 50);
}

Weeks recentlyTaughtWeeks(const QString& text) {
    if (text.isEmpty())
        return {text, 0};
    const int weeks = int(std::clamp(std::trunc(leadingNumber(text)), 0.0, 99.0));
    return {QString::number(weeks), weeks};
}

Wheel wheelAmount(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {false, text, {}};
    const auto value = parseDecimal(trimmed);
    if (!value || !std::isfinite(*value))
        return {false, text, {}};
    if (*value > 999)
        return {true, QStringLiteral("999"), QStringLiteral("999")};
    // A negative amount is the developers' switch that leaves the wheel hook out from the next
    // start on; it is taken as typed.
    if (*value >= 0 && *value < 2)
        return {true, QStringLiteral("2"), QStringLiteral("2")};
    return {true, text, trimmed};
}

bool isIllegalInProgrammerName(QChar c) {
    return QStringView(u"\\/|:<>*?\"").contains(c);
}

QString illegalProgrammerCharacterMessage(QChar c) {
    return QStringLiteral("'") + c +
           QStringLiteral("' is an illegal character for Programmer name - ignored");
}

QString withoutDoubleQuotes(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('"'));
    return out;
}

QString pauseBoxText(const QString& stored) {
    return decimalText(leadingNumber(stored));
}

QString decimalText(double value) {
    return RecordLineWriter::formatNumber(value);
}

} // namespace SetupInputRules
