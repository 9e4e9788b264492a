#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <vector>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;
class bassplayer;

// What the recheck asks of the main window while it walks the database.
class RecheckHost {
public:
    virtual ~RecheckHost() = default;
    // On: the "Now Playing" title reads "Updating Database" on yellow and the information line
    // "Please be patient"; off: both come back as they were.
    virtual void showUpdatingDatabase(bool on) = 0;
    // Records done of total; (0, 0) when the walk is over.
    virtual void showRecheckProgress(int done, int total) = 0;
    virtual void refreshSelector() = 0;
    // Ends the program as a crash would be survived: the queue's recovery files stay.
    virtual void endProgramKeepingRecoveryFiles() = 0;
};

// "Recheck Dance Database": every dance's file is looked for where its record says, missing
// ones get "_FileMoved??" on their name, every reachable file is measured again, problems go
// to db_probs.txt and the database is sorted at the end.
//
// The walk works on a copy of the records and takes a few records per step, so the window
// keeps answering and the Programmer can cancel. The database changes only when the walk has
// run to its end; a walk that ends early in any way leaves it exactly as it was.
class DatabaseRecheck {
public:
    static inline const QString movedTag = QStringLiteral("_FileMoved??");
    static inline const QString playingMessage =
        QStringLiteral("Cannot recheck database while a dance is playing");
    static inline const QString allCorrectMessage =
        QStringLiteral("All dance database entries are now correct without problems");
    static QString question();

    DatabaseRecheck(DanceDatabase& database, bassplayer& player, Prompter& prompter,
                    NoticeBoard& notice, const Clock& clock, RecheckHost& host);

    // Refuses while a dance sounds, asks, and prepares the walk. True when the walk is under way.
    bool start();
    bool running() const { return running_; }
    // Examines up to `records` records. False once the walk has ended (in any way).
    bool step(int records);
    // The Programmer's Cancel: the walk ends and the database is left as it was.
    void cancel();

    int done() const { return next_; }
    int total() const { return int(work_.size()); }
    int problems() const { return problems_; }
    int moved() const { return moved_; }
    int unreadable() const { return unreadable_; }

private:
    enum class Outcome { Continue, Stop, EndProgram };
    Outcome examine(int index);
    Outcome reportProblem(const DanceRecord& record, double measured);
    bool askDeviceQuestion();
    void endProgram();
    void endEarly();
    void finish();
    void restoreWindow();
    QString summaryMessage() const;

    DanceDatabase& db_;
    bassplayer& player_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    const Clock& clock_;
    RecheckHost& host_;

    std::vector<DanceRecord> work_;
    bool running_ = false;
    int next_ = 0;
    int problems_ = 0;
    int moved_ = 0;
    int unreadable_ = 0;
    bool reportUnwritable_ = false;
    bool headingWritten_ = false;
};
