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
    return "\"" + Cp1252::encode(file) + "\",\"" + Cp1252::encode(folder) +
           "\",1.05,0,187.4,\"Sample Country\",1,3,2,#2024-05-12#,\"Sample Teacher\",1988,2,"
           "#1900-01-01#,5,1,\"Warm up\",\"" +
           Cp1252::encode(name) + "\"";
}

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

    void writeDb(const QList<QByteArray>& lines) { folder.write(kDb, crlf(lines)); }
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
    DanceDatabase db{folder.path(), prompter, notice, clock};
};
