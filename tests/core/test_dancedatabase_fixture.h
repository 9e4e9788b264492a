/*
 * Shared helpers and a fixture for the dance database tests. The helpers build lines in the
 * database's comma-separated, quoted format, give the exact wording of the no-dances question, and
 * join lines with CRLF. The fixture loads a database from a temporary folder while it records
 * prompts and notices.
 */
#pragma once

#include "core/cp1252.h"
#include "core/dancedatabase.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include "qtprinters.h"

// One database line as the program writes it; name and file vary, the rest is the sample dance.
inline QByteArray danceLine(const QString& name, const QString& file = QStringLiteral("a.mp3"),
                            const QString& folder = QStringLiteral("/music/dances")) {
    // Six quoted fields give the 12 double quotes a good line must hold; the three varying texts
    // go through Cp1252::encode before they are joined in.
    return "\"" + Cp1252::encode(file) + "\",\"" + Cp1252::encode(folder) +
           "\",1.05,0,187.4,\"Sample Country\",1,3,2,#2024-05-12#,\"Sample Teacher\",1988,2,"
           "#1900-01-01#,5,1,\"Warm up\",\"" +
           Cp1252::encode(name) + "\"";
}

// The question a database without dances asks, word for word.
inline QString noDancesQuestion(const QString& path) {
    return "It looks like your database has no dances in it.\n\n(If you think that's not the "
           "case, the db file may have a permissions problem.  Exit the Player, then check and FIX "
           "permissions on " +
           path +
           "  Go to Properties, Security tab, then set permissions.\n\nOtherwise, would you like "
           "to try loading the database from the backup file?  (Answer yes or no) \n\nIf that "
           "backup turns out to ALSO be bad, you might find a recent database copy in "
           "dance_data_int--backout_bu.txt. (Mark that filename down)";
}

// Every line, the last one included, ends in CRLF, the same endings a rewritten database file is
// compared against.
inline QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

class DanceDatabaseTest : public ::testing::Test {
protected:
    static constexpr const char* kDb = "dance_data_int.txt";
    static constexpr const char* kBackup = "dance_data_int_bu.txt";

    // Each call replaces the whole database file, so one test can load several different contents
    // in turn.
    void writeDb(const QList<QByteArray>& lines) { folder.write(kDb, crlf(lines)); }
    // The flag passes straight to LoadDatabase; tests use true to skip the order question and keep
    // the file's order.
    LoadResult load(bool adding = false) { return db.LoadDatabase(adding); }
    QStringList names() const {
        QStringList out;
        for (const DanceRecord& r : db.records())
            out.append(r.displayName);
        return out;
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    // Declared last, so the folder, prompter, notice board and clock it refers to are built before
    // it and destroyed after it.
    DanceDatabase db{folder.path(), prompter, notice, clock};
};
