#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What the readers of the program-log folder take from a file name such as
// "Tuesday_2024_08_06.txt": the weekday it begins with and the date after it.
namespace LogFileName {

// Kept in each log folder so that the folder is never empty; sorts after every log by name.
inline const QString placeholder = QStringLiteral("zzz-dummy-file.txt");

// 1 (Monday) .. 7 (Sunday) when the name begins with a full English weekday name, else 0.
int weekdayOf(QStringView name);
inline bool beginsWithWeekday(QStringView name) {
    return weekdayOf(name) != 0;
}
// The English name of a weekday 1 (Monday) .. 7 (Sunday).
QString weekdayName(int dayOfWeek);

// year * 10000 + month * 100 + day, found from the last three "_" and the final "." of the
// name (so the weekday part may hold no "_"); nothing when one of the three is not a number.
std::optional<int> dateValue(QStringView name);

} // namespace LogFileName
