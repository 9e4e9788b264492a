#pragma once

#include "queue/queueentry.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>

class Clock;
class NoticeBoard;
class Prompter;
class QueueEntryDances;
class Timer;

// The Program queue: the order of play. 29 visible rows and, behind row 28, an overflow list
// of up to 200 further entries. No empty row stands before a filled one, and the overflow is
// empty unless row 28 is filled.
//
// Rows are fixed slots, as on screen: an emptied slot keeps its last colour, which is the colour
// a teaser appended to it takes.
class ProgramQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 29;
    static constexpr int kMaxOverflow = 200;
    static constexpr int kMaxEntries = kRows + kMaxOverflow;
    static const QString fullMessage;
    static const QString showAfterStopNotice;

    ProgramQueue(QueueEntryDances& dances, Prompter& prompter, NoticeBoard& notice, Clock& clock,
                 QObject* parent = nullptr);
    ~ProgramQueue() override;

    const QueueEntry& row(int r) const { return rows_.at(std::size_t(r)); }
    const QList<QueueEntry>& overflow() const { return overflow_; }
    int filledRows() const;
    int count() const { return filledRows() + int(overflow_.size()); }
    bool isEmpty() const { return rows_[0].isBlank(); }
    // Every entry in order of play: the filled rows, then the overflow.
    QList<QueueEntry> entries() const;
    QStringList texts() const;
    // The texts of the 29 rows, empty ones included (what the histograms count).
    QStringList visibleTexts() const;

    // Removes the entry at a row; the rows below move up and the overflow refills row 28.
    void move_up_queue(int starting_at);
    // Puts an entry at a row (or after the last filled row when the row is beyond it).
    // Returns the row it went to, or -1 when the queue is full (the user is told) or the
    // entry is blank.
    int InsertQueueEntry(int row, QueueEntry entry);
    void PushToOverflow(const QueueEntry& entry);
    void PullFromOverflow();
    // "STOP", "SHOW:..." or "TEASER" after the last filled row; false when the queue is full.
    bool AppendSpecialEntry(const QString& text);
    // Moves a filled row's entry to another row; returns the row it ends at.
    int moveRow(int from, int to);
    // Empties rows 28 and 27 into the front of the overflow, so that what is appended next
    // lands after row 26. The caller fills the queue again before the operation ends.
    void openRowsForTeaching();

    void MarkEntry(int row, bool shiftSinceLastMark);
    void unmarkAll();
    int markedCount() const;
    // Removes every marked row and refills from the overflow; true when anything went.
    bool removeMarked();
    void clear();
    // Every entry, visible or in the overflow, that reads oldName reads newName (a dance was
    // renamed in the database).
    void renameEntries(const QString& oldName, const QString& newName);
    // Refills from the lines of a state file: 29 rows, then the overflow.
    void restore(const QStringList& texts);
    // Replaces every entry with these, in order and with their colours (a playlist being
    // played); blank entries are skipped and what does not fit is left out.
    void fill(const QList<QueueEntry>& entries);
    // Moves entries up from the overflow while row 28 is empty.
    void refillFromOverflow();
    // Re-applies the strike-through rule, after the Duplicate Warning setting or the played
    // dances changed.
    void refreshStrikes();
    // For operations that span lists and end with the queue's usual follow-ups.
    void requestStateSave() { Q_EMIT saveStateRequested(); }
    void requestDisplayRefresh() { Q_EMIT displayRefreshRequested(); }

Q_SIGNALS:
    void rowsChanged();
    // The display for the dancers should show the new queue (RefreshDanceHallDisplay).
    void displayRefreshRequested();
    // The state files should be rewritten (SaveQueueState).
    void saveStateRequested();

private:
    QueueEntry& slot(int r) { return rows_.at(std::size_t(r)); }
    void removeRowQuietly(int r);
    void closeGaps();
    void applyRowRules();
    bool removePlayingShowMessages();
    bool swapShowsAboveStops();
    void showSwapNotice();
    void refreshStrikesQuietly();

    QueueEntryDances& dances_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    std::unique_ptr<Timer> noticeTimer_;
    std::array<QueueEntry, kRows> rows_;
    QList<QueueEntry> overflow_;
};
