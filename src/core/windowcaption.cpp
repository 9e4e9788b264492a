/*
 * Builds the main window's caption texts from fixed wording, the Version numbers and the names
 * passed in.
 */
#include "core/windowcaption.h"

#include "core/version.h"

QString WindowCaption::plain() {
    return QStringLiteral("DunmoPlayer");
}

QString WindowCaption::forProgrammer(const QString& programmer, const QString& databaseNickname,
                                     bool databaseOpen) {
    // The version reads as major.minor (revision), here "5.0 (78)"; fixed runs of blanks then
    // separate it from the Programmer part and, later, the database part.
    QString caption = QStringLiteral("Dunmo Player version: %1.%2 (%3) Written by Jorin Vask")
                          .arg(Version::major)
                          .arg(Version::minor)
                          .arg(Version::revision);
    caption += QString(50, QLatin1Char(' '));
    caption += QStringLiteral(" The programmer is: ") + programmer;
    // The nickname is added only when databaseOpen is true; a nickname passed without it is left
    // out.
    if (databaseOpen)
        caption +=
            QString(31, QLatin1Char(' ')) + QStringLiteral("Database is: ") + databaseNickname;
    return caption;
}

QString WindowCaption::forRestoredProgrammer(const QString& programmer) {
    return QStringLiteral("Dunmo Player Written by Jorin Vask") + QString(75, QLatin1Char(' ')) +
           QStringLiteral(" The programmer is: ") + programmer;
}

QString WindowCaption::aboutCaption() {
    return QStringLiteral("About             This is Version: %1.%2 (%3)")
        .arg(Version::major)
        .arg(Version::minor)
        .arg(Version::revision);
}
