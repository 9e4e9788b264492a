/*
 * Formats and reads back the program start and finish times, always through the C locale so the
 * AM/PM text is English.
 */
#include "history/programtimetext.h"

#include <QDateTime>
#include <QLocale>

QString ProgramTimeText::longTime(const QTime& time) {
    return QLocale::c().toString(time, QStringLiteral("h:mm:ss AP"));
}

QString ProgramTimeText::finishTime(const QTime& time) {
    // 21:45 gives 9:45, and midnight's hour 0 shows as 12.
    const int hour = time.hour() % 12;
    return QStringLiteral("%1:%2")
        .arg(hour == 0 ? 12 : hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QTime ProgramTimeText::parse(QStringView text) {
    // Upper-casing lets "pm" match the AP format. The twelve-hour forms are tried before the
    // 24-hour ones.
    const QString t = text.trimmed().toString().toUpper();
    static const char* const formats[] = {"h:mm:ss AP", "h:mm:ssAP", "h:mm AP",
                                          "h:mmAP",     "H:mm:ss",   "H:mm"};
    for (const char* format : formats) {
        const QTime time = QLocale::c().toTime(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    // Uses the trimmed original text, not the upper-cased copy.
    const QDateTime dateTime = QDateTime::fromString(text.trimmed().toString(), Qt::ISODate);
    return dateTime.isValid() ? dateTime.time() : QTime();
}

QString ProgramTimeText::normalise(const QString& text) {
    const QTime time = parse(text);
    return time.isValid() ? longTime(time) : text.trimmed();
}
