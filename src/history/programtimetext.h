#pragma once

#include <QString>
#include <QStringView>
#include <QTime>

// The program start time as the journal and the log carry it: "7:32:10 PM", twelve-hour with
// seconds and an English AM/PM, whatever the locale, so that a journal written under one locale
// reads back under another and the logs of every evening look alike.
class ProgramTimeText {
public:
    static QString longTime(const QTime& time);
    // The finish time as the main window shows it: "9:45", hours 1 to 12, no AM/PM.
    static QString finishTime(const QTime& time);
    // Reads what longTime writes, and the other ways a time of day is commonly written
    // (24-hour, without seconds, a full ISO date-time). Invalid when none fits.
    static QTime parse(QStringView text);
    // The text as the log should show it: re-formatted when it parses, kept as written when it
    // does not (an odd start time is still better than none).
    static QString normalise(const QString& text);
};
