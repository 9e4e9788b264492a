#pragma once

#include <QString>
#include <QTime>

// How a time of day is shown beside the player and on the display for the dancers, from the
// platform's long time text.
struct ClockTexts {
    QString time;    // "9:05"
    QString amPm;    // "PM"
    QString display; // the display's clock, "9:05pm" or "9:05p"

    // With an AM/PM text ("9:05:33 PM") the hours and minutes are kept as written; without one
    // ("21:05:33") the time is turned into twelve-hour form from `time`.
    static ClockTexts from(const QString& longTimeText, const QTime& time);
    // The locale's long time format without its time zone.
    static QString platformLongTime(const QTime& time);
};
