/*
 * Reads the parts of a program-log file name: the weekday it begins with, as a number 1 to 7, and
 * the date after the last three underscores, packed into one sortable integer.
 */
#include "history/logfilename.h"

#include <array>

namespace {

// Monday first, so an index plus one gives the numbers 1 (Monday) to 7 (Sunday).
const std::array<QString, 7> weekdays = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                         QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                         QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                         QStringLiteral("Sunday")};

// A plain run of digits: no sign, no blanks, and short enough that the date cannot overflow.
std::optional<int> number(QStringView text) {
    // At most four digits keeps each part at or below 9999, so year * 10000 stays far inside an
    // int.
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

int LogFileName::weekdayOf(QStringView name) {
    for (std::size_t i = 0; i < weekdays.size(); ++i) {
        // A prefix test: any name that merely starts with a weekday also counts.
        if (name.startsWith(weekdays[i]))
            return int(i) + 1;
    }
    return 0;
}

QString LogFileName::weekdayName(int dayOfWeek) {
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return weekdays[std::size_t(dayOfWeek - 1)];
}

std::optional<int> LogFileName::dateValue(QStringView name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QStringView stem = name.first(dot);
    const qsizetype third = stem.lastIndexOf(u'_');
    // Each underscore is searched only left of the previous one; a missing one leaves -1 and ends
    // the parse. For "Tuesday_2024_08_06.txt" the parts are 2024, 08 and 06, giving 20240806.
    const qsizetype second = third > 0 ? stem.lastIndexOf(u'_', third - 1) : -1;
    const qsizetype first = second > 0 ? stem.lastIndexOf(u'_', second - 1) : -1;
    if (first < 0)
        return std::nullopt;
    const auto year = number(stem.sliced(first + 1, second - first - 1));
    const auto month = number(stem.sliced(second + 1, third - second - 1));
    const auto day = number(stem.sliced(third + 1));
    if (!year || !month || !day)
        return std::nullopt;
    return *year * 10000 + *month * 100 + *day;
}
