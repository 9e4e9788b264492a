/*
 * Copies the open database, then the settings file, to their backup paths; each is read as text
 * lines and written whole through an atomic write. copyLines reports its own failures in the
 * Notice frame, so BackupDatabase only has to stop or go on. The settings file is checked for
 * garbage before it is copied, and its backup is checked after; each finding is told through the
 * Prompter.
 */
#include "core/databasebackup.h"

#include "core/atomicfile.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/textlines.h"

#include <QFileInfo>
#include <QStringList>

namespace {

bool copyLines(const QString& from, const QString& to, NoticeBoard& notice) {
    QStringList lines;
    // An unreadable source and a source with no lines get the same message, and the function
    // returns before anything is written to the backup path.
    if (!TextLines::read(from, lines) || lines.isEmpty()) {
        notice.smallMsgBoxOn(QStringLiteral("No records to write to backup"), true);
        return false;
    }
    if (!AtomicFile::write(to, TextLines::join(lines))) {
        notice.smallMsgBoxOn(QStringLiteral("Cannot write ") + QFileInfo(to).fileName() +
                                 QStringLiteral(". File locked, read-only, or another "
                                                "program is accessing this file"),
                             true);
        return false;
    }
    return true;
}

} // namespace

void BackupDatabase(const DanceDatabase& database, const SettingsFile& settingsFile,
                    Prompter& prompter, NoticeBoard& notice,
                    const std::function<void(const QString&)>& confirm) {
    if (!copyLines(database.databasePath(), database.backupPath(), notice))
        return;
    confirm(QStringLiteral("  Backup file created (") +
            DanceDatabase::backupFileName(database.identity()) + QStringLiteral(")"));
    const QString ini = settingsFile.settingsPath();
    // A settings file found to be garbage is not copied, so its backup is left as it was.
    if (IsGarbageFile(ini)) {
        prompter.inform(QStringLiteral("Contents of Ini file are garbage!  Do you remember doing "
                                       "anything unusual in the Player??  Tell DunmoPlayer "
                                       "developers Debug number 7"));
        return;
    }
    if (copyLines(ini, settingsFile.backupPath(), notice) &&
        IsGarbageFile(settingsFile.backupPath()))
        prompter.inform(QStringLiteral("Contents of Ini file are garbage!  What exact steps did "
                                       "you just do??  Tell DunmoPlayer developers Debug number "
                                       "12"));
}
