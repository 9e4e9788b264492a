#include "queue/clocktexts.h"

#include <QLocale>
#include <QRegularExpression>

ClockTexts ClockTexts::from(const QString& longTimeText, const QTime& time) {
    ClockTexts out;
    if (longTimeText.endsWith(QLatin1Char('M'))) {
        out.time = longTimeText.left(std::max(0, int(longTimeText.size()) - 6));
        out.amPm = longTimeText.right(2);
        out.display = out.time + out.amPm.toLower();
        return out;
    }
    const int hour = time.hour();
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    const bool pm = hour >= 12;
    out.time = QStringLiteral("%1:%2").arg(twelve).arg(time.minute(), 2, 10, QLatin1Char('0'));
    out.amPm = pm ? QStringLiteral("PM") : QStringLiteral("AM");
    // Cutting six characters off a 24-hour text leaves only the hour ("21" of "21:05:33"); the
    // display shows the same twelve-hour time as the main window instead.
    out.display = out.time + (pm ? QLatin1Char('p') : QLatin1Char('a'));
    return out;
}

QString ClockTexts::platformLongTime(const QTime& time) {
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.remove(zone);
    return locale.toString(time, format.trimmed());
}
