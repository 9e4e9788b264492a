/*
 * Turns the texts typed in the editor's boxes into stored values and back. Every parse starts from
 * numericValue, the text's leading number; each rule then rounds or clamps it, and speed also
 * returns the text to put back in the box and the message to show. seekTarget moves between the
 * 0..3900 progress marker and seconds.
 */
#include "maintenance/editorrules.h"

#include "core/leadingnumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace EditorRules {

namespace {
constexpr int kProgressMaximum = 3900;
constexpr double kSeekSeconds = 15.0;

// A whole number written in a box, or nothing for fractions and texts without a number.
std::optional<int> wholeNumber(QStringView text) {
    const double value = numericValue(text);
    // Fractions and magnitudes above a million give nothing, which keeps the conversion to int in
    // range.
    if (value != std::floor(value) || std::abs(value) > 1e6)
        return std::nullopt;
    return int(value);
}
} // namespace

double numericValue(QStringView text) {
    return leadingNumber(text);
}

Speed speed(const QString& text) {
    Speed result;
    result.percent = numericValue(text);
    result.boxText = text;
    // Example: "25" becomes 20 with tooFastMessage, "-20" becomes -19.8 with tooSlowMessage, while
    // "-19.9" is kept as typed.
    if (result.percent > 20) {
        result.message = tooFastMessage;
        result.boxText = QStringLiteral("20");
        result.percent = 20;
    } else if (result.percent <= -20) {
        result.message = tooSlowMessage;
        result.boxText = QStringLiteral("-19.8");
        result.percent = -19.8;
    }
    return result;
}

QString speedBoxText(double speedFactor) {
    // A stored 0 means normal speed to every user of the value; shown as -100 % it would be
    // forced to the slowest speed merely by showing the dance.
    const double factor = speedFactor == 0 ? 1.0 : speedFactor;
    // A factor of 1.1 shows as "10", since 15 significant digits drop the float error of
    // 10.000000000000009.
    return numberText((factor - 1.0) * 100.0);
}

int volume(QStringView text) {
    const double value = std::floor(numericValue(text));
    // Example: "-4500.7" rounds down to -4501 and is limited to -4000; "12" becomes 0.
    return int(std::clamp(value, -4000.0, 0.0));
}

std::optional<int> year(QStringView text) {
    const double value = numericValue(text);
    if (std::abs(value) > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    // Halves go to even in the default rounding mode: 1999.5 and 2000.5 both give 2000.
    return int(std::clamp(std::nearbyint(value), 0.0, 16000.0));
}

std::optional<QDate> taughtDate(QStringView month, QStringView day, QStringView yearText) {
    const std::optional<int> m = wholeNumber(month);
    const std::optional<int> d = wholeNumber(day);
    std::optional<int> y = wholeNumber(yearText);
    if (!m || !d || !y)
        return std::nullopt;
    // Two-digit years as the date boxes have always read them.
    if (*y >= 0 && *y < 30)
        *y += 2000;
    else if (*y >= 30 && *y < 100)
        *y += 1900;
    const QDate date(*y, *m, *d);
    // Impossible dates such as month 2, day 30 give nothing.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> seekTarget(int marker, double durationSeconds, bool forward) {
    if (!(durationSeconds > 0))
        return std::nullopt;
    // Example: 390 seconds at marker 1950 stands at 195 s; forward gives 2100, back gives 1800. At
    // marker 3800 forward reaches 3950, past the end, so nothing; back near the start gives 0.
    const double now = durationSeconds * marker / kProgressMaximum;
    const double target =
        kProgressMaximum * (now + (forward ? kSeekSeconds : -kSeekSeconds)) / durationSeconds;
    if (forward)
        return target < kProgressMaximum ? std::optional<int>(int(target)) : std::nullopt;
    return target > 0 ? int(target) : 0;
}

bool isBlank(QStringView text) {
    for (const QChar c : text) {
        // Only the space character counts as blank, so tabs count as text; an empty text is blank.
        if (c != u' ')
            return false;
    }
    return true;
}

QString numberText(double value) {
    QString text = QString::number(value, 'g', 15);
    // A negative zero would otherwise show as "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace EditorRules
