#pragma once

#include "core/sessionhost.h"
#include "core/settings.h"
#include "history/playedlist.h"
#include "history/sessionjournal.h"

#include <QString>
#include <functional>
#include <optional>

class Clock;
class NoticeBoard;
class Prompter;

// The evening's record in one place: the "Played Earlier" list, the journal "temp.txt" that
// brings a crashed run back, and the day's program log written at exit. Everything runs on the
// user-interface thread.
//
// For the playback sequencer, three calls:
//
//   AppendJournalHeader()       when Play starts the first dance of the run and no restore is
//                               under way (the program start time is taken here). Any later call
//                               of the same run does nothing, also after a restore, so calling it
//                               whenever the started list is empty is safe.
//   appendJournalLine(name)     when a dance starts playing: its display name as one journal
//                               line, on disk before the call returns.
//   recordPlayed(text)          for every text that goes into the "Played Earlier" list (a dance
//                               started, a queued-up entry counted as played, a show message).
//                               Blank texts are ignored.
//
// While replayJournal() runs, the sequencer's replay of each entry calls recordPlayed and
// appendJournalLine as for any start, synchronously within the `dance` handler: recordPlayed
// rebuilds the played list, and appendJournalLine is ignored, because the journal was rewritten
// with every entry before the replay began (a crash during the replay then loses nothing).
//
// Every exit that writes the log (also one that keeps the journal, such as the device-failure
// exit) marks the journal: a run restored from it replays the whole evening into the played list
// but logs at its own exit only what was played after the mark, once the log file confirms that
// the mark's block was written.
//
// For start-up and shutdown (SessionHost): RestoreFromJournal, replayJournal, recordPlayed and
// appendJournalLine for "Programmer: " lines, databaseOpened, anyDancePlayed, WriteProgramLog.
class HistoryRecorder {
public:
    // Who and what the run is about at the moment of asking.
    struct RunState {
        std::function<QString()> programmer;
        std::function<DatabaseIndex()> database;
        // The program-log folders of the settings, where a restore checks the journal's log
        // marks.
        std::function<PerDatabase<QString>()> logFolders = {};
        // How often the music has dropped out since the program started (the player's count of
        // output gaps); each log block notes the dropouts of its own stretch of the evening.
        std::function<std::uint64_t()> audioGaps = {};
    };

    // What the replay of a journal asks of the rest of the program, entry by entry, in order.
    struct ReplayHandlers {
        // A "Programmer: " entry: the Programmer of the run becomes `name` (the entry itself is
        // already in the played list).
        std::function<void(const QString& name)> programmer;
        // A dance: put at the head of the Program queue and advanced with Next as a played dance.
        // Without a handler the entry goes straight into the played list, so the log keeps it.
        std::function<void(const QString& displayName)> dance;
    };

    HistoryRecorder(QString programFolder, const Clock& clock, Prompter& prompter,
                    NoticeBoard& notice, RunState run);

    PlayedList& playedList() { return played_; }
    const PlayedList& playedList() const { return played_; }
    const SessionJournal& journal() const { return journal_; }

    // --- the sequencer ---
    void AppendJournalHeader();
    // One line per dance start or per change of Programmer. A "Programmer: " line before the
    // first dance is not journaled: the header written at that dance names the Programmer then
    // in charge. A dance line without a header first writes the header.
    void appendJournalLine(const QString& line);
    void recordPlayed(const QString& text);

    // At least one dance was started or restored in this run that no program log holds yet.
    bool anyDancePlayed() const { return dancePlayed_; }
    // Empty until the first dance of the run (or a restore).
    const QString& programStartTime() const { return programStart_; }
    bool replaying() const { return replaying_; }

    // --- start-up ---
    // Reads the journal of an interrupted run; nothing when there is none to restore. The
    // entries are kept for replayJournal. The program start time is the journal's.
    std::optional<JournalContents> RestoreFromJournal();
    // Rewrites the journal of the restored run and replays its entries: see the class comment.
    void replayJournal(const ReplayHandlers& handlers);

    // --- during the run ---
    // After a database was opened: once the journal has begun, its line 2 follows the open
    // database, so that a crash after a change of database restores the database whose names
    // the queue, the Holder and the latest dances hold, and the log goes where it would have gone.
    void databaseOpened(DatabaseIndex database);

    // --- shutdown ---
    // Appends this run's block to the day's log in the folder of the database open now, and
    // marks the journal (when there is one) so that a restore of it does not log the same
    // dances again. Does nothing when no dance was played since the last log. Never throws and
    // never asks: a log that cannot be written is reported once (the Prompter's inform) and the
    // shutdown goes on. True when written.
    // `finishTime` is the Program Finish estimate as shown ("9:45"); when none was ever shown,
    // the time of the shutdown in the same form.
    // A failure is told to the user, or handed back in `failure` for the caller to tell once the
    // shutdown is complete.
    bool WriteProgramLog(const PerDatabase<QString>& logFolders, const QString& finishTime,
                         QString* failure = nullptr);

    static QString logFailureMessage(const QString& path, const QString& reason);
    static QString journalFailureMessage(const QString& reason);

private:
    void journalFailed(const QString& reason);
    // A log mark met in the replay: what came before is logged when the log file has grown to
    // the mark's size.
    void replayLogMark(const SessionJournal::LogMark& mark);

    const Clock& clock_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    RunState run_;
    std::uint64_t audioGapsLogged_ = 0;
    PlayedList played_;
    SessionJournal journal_;
    std::optional<JournalContents> pending_;
    QString programStart_;
    DatabaseIndex journalDatabase_ = Database1;
    bool headerWritten_ = false;
    bool replaying_ = false;
    bool dancePlayed_ = false;
    bool journalFailureShown_ = false;
};
