#pragma once

#include "history/historyrecorder.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

// One run of the program over a program folder, with the history driven the way the sequencer
// and the start-up sequence drive it. Dropping a ProgramRun without shutDown() is a crash: whatever
// is not on disk by then is gone.
class ProgramRun {
public:
    ProgramRun(const QString& programFolder, VirtualClock& clock,
               PerDatabase<QString> logFolders = {})
        : logFolders(std::move(logFolders)),
          recorder(programFolder, clock, prompter, notice,
                   {[this] { return programmer; }, [this] { return database; },
                    [this] { return this->logFolders; }, [this] { return audioGaps; }}) {}

    // The player's count of output gaps since the program started.
    std::uint64_t audioGaps = 0;

    // The Programmer chosen in the chooser at start-up.
    void choose(const QString& name, DatabaseIndex db = Database1) {
        programmer = name;
        database = db;
        recorder.recordPlayed(PlayedList::programmerLine(name));
        recorder.databaseOpened(db);
    }
    // "Change Programmer" during the run.
    void changeProgrammer(const QString& name) {
        programmer = name;
        recorder.recordPlayed(PlayedList::programmerLine(name));
        recorder.appendJournalLine(PlayedList::programmerLine(name));
    }
    void changeDatabase(DatabaseIndex db) {
        database = db;
        recorder.databaseOpened(db);
    }
    // A dance started by the sequencer: the header before the first one, then its journal line
    // and its row in the played list.
    void start(const QString& name) {
        if (started == 0)
            recorder.AppendJournalHeader();
        recorder.appendJournalLine(name);
        recorder.recordPlayed(name);
        ++started;
    }
    // The start-up restore; false when the journal named no run.
    bool restore() {
        const std::optional<JournalContents> journal = recorder.RestoreFromJournal();
        if (!journal)
            return false;
        choose(journal->programmer, journal->database);
        recorder.replayJournal({[this](const QString& name) { programmer = name; },
                                [this](const QString& name) { start(name); }});
        return true;
    }
    bool shutDown(const PerDatabase<QString>& logFolders, const QString& finish = "9:45") {
        return recorder.anyDancePlayed() && recorder.WriteProgramLog(logFolders, finish);
    }

    PerDatabase<QString> logFolders; // the settings' program-log folders
    QString programmer;
    DatabaseIndex database = Database1;
    int started = 0;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    HistoryRecorder recorder;
};

// The blocks of a day's log, each as the lines between "Program database: " and the empty line.
inline QList<QStringList> logBlocks(const QByteArray& log) {
    QList<QStringList> blocks;
    bool inside = false;
    for (const QString& line : QString::fromLatin1(log).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("Program database: "))) {
            blocks.append(QStringList());
            inside = true;
        } else if (line.isEmpty()) {
            inside = false;
        } else if (inside) {
            blocks.last().append(line);
        }
    }
    return blocks;
}

class EveningTest : public ::testing::Test {
protected:
    EveningTest() {
        QDir().mkpath(folder.file("logs1"));
        QDir().mkpath(folder.file("logs2"));
        logFolders = {folder.file("logs1"), folder.file("logs2")};
    }

    std::unique_ptr<ProgramRun> newRun() {
        return std::make_unique<ProgramRun>(folder.path(), clock, logFolders);
    }
    QByteArray journal() const { return folder.read("temp.txt"); }
    QByteArray log(const QString& name, int db = Database1) const {
        return folder.read(QStringLiteral("logs%1/").arg(db + 1) + name);
    }

    TempFolder folder;
    // Tuesday 6 August 2024, 19:30.
    VirtualClock clock{QDateTime(QDate(2024, 8, 6), QTime(19, 30))};
    PerDatabase<QString> logFolders;
};
