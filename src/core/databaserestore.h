#pragma once

#include "core/settings.h"

#include <QString>
#include <QStringList>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;
class SettingsFile;

// What a restore asks of the main window: the Program queue's visible rows, the Selector and
// the notice that lists the queue entries the restored database no longer holds.
class DatabaseRestoreHost {
public:
    virtual ~DatabaseRestoreHost() = default;
    // The texts of the queue's visible rows, top first; an empty text is an empty row, and so
    // is an entry that names no dance (a teaser, a stop, a show message), which never goes.
    virtual QStringList visibleQueueEntries() const = 0;
    // Removes the row; the rows below move up and the hidden part of the queue comes into view.
    virtual void removeQueueEntry(int row) = 0;
    virtual void refreshSelector() = 0;
    // The main window's notice frame, enlarged to its full height.
    virtual void showQueueReport(const QString& text) = 0;
};

// Going back to the backup generation of the open database ("_bu"), and of the settings file.
// The database file as it stood is first kept as a back-out copy, so an unwanted restore can be
// undone by hand. The restored records live in memory until the next save; a backup that does
// not read back whole leaves the database that was open exactly as it was.
class DatabaseRestore {
public:
    DatabaseRestore(DanceDatabase& database, Prompter& prompter, NoticeBoard& notice,
                    const Clock& clock, DatabaseRestoreHost& host);

    // True when the database in memory now holds the backup's records.
    bool RestoreDatabase();
    // Asks first (No is the default), copies the settings backup over the settings file, then
    // restores the database. The restored settings are read at the next start.
    bool RestoreDatabaseAndSettings(const SettingsFile& settingsFile);

    // dance_data_int--backout_bu.txt / dance_data_isr--backout_bu.txt
    static QString backoutFileName(DatabaseIndex identity);

private:
    bool makeBackoutCopy();
    bool readBackup();
    void pruneQueue();
    void noticeOff();

    DanceDatabase& db_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    const Clock& clock_;
    DatabaseRestoreHost& host_;
    bool noticeShown_ = false;
};
