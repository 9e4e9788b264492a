#pragma once

#include "queue/queueentry.h"

#include <QList>
#include <QObject>
#include <memory>

class Clock;
class NoticeBoard;
class PlaylistDances;
class Prompter;
class Timer;

// The playlist being edited: its entries, the 41 rows that show them from a scroll offset, the
// marks, the name box and whether the playlist has been saved. It survives the editor frame
// being closed and opened again within a run.
class EditedPlaylist : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 41;
    // The editor's own commands stop here; a file that holds more is still loaded whole.
    static constexpr int kMaxEntries = 228;
    static const QString fullMessage;
    static const QString showAfterStopNotice;

    // The small indicator beside the name box.
    enum class SavedState {
        New,     // yellow: new, cleared or changes discarded
        Saved,   // green: just opened or saved
        Changed, // red: changed since the last open or save
    };

    struct Row {
        QString text;
        quint32 colour = 0;
        bool marked = false;
        int entry = -1; // index of the entry shown; -1 for an empty row
        bool isEmpty() const { return entry < 0; }
    };

    // What the time sums add for entries that are no dance.
    struct Times {
        double pauseSeconds = 0;
        double teaserPlaySeconds = 0;
        double teaserHoldOffSeconds = 0;
    };

    EditedPlaylist(PlaylistDances& dances, Prompter& prompter, NoticeBoard& notice, Clock& clock,
                   QObject* parent = nullptr);
    ~EditedPlaylist() override;

    const QList<QueueEntry>& entries() const { return entries_; }
    QStringList texts() const;
    int count() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.isEmpty(); }
    bool isFull() const { return count() >= kMaxEntries; }
    int specialCount() const;
    // "Dances queued": the entries that are not special entries.
    int dancesQueued() const { return count() - specialCount(); }

    SavedState savedState() const { return state_; }
    void setSavedState(SavedState state);
    bool hasUnsavedEdits() const { return state_ == SavedState::Changed; }

    // The name box; typed is false when the program fills it (after an open).
    const QString& name() const { return name_; }
    bool nameTyped() const { return nameTyped_; }
    void setName(const QString& name, bool typed);
    void clearNameTyped() { nameTyped_ = false; }

    // The view: row r shows entry offset + r.
    int offset() const { return offset_; }
    void setOffset(int offset);
    // The scroll bar runs from 0 to this; a page is 41 rows.
    int scrollMaximum() const { return count() >= 83 ? count() - 40 : 42; }
    // A wheel step of `step` entries: +1 towards the end, -1 towards the start.
    void MouseWheel(int direction, int step = 1);
    Row row(int r) const;

    void setTimes(const Times& times);
    const Times& times() const { return times_; }
    // "Total queued time": hours, ":" and two-digit minutes of the whole playlist.
    QString totalTimeText() const;
    // The box under a hovered row: time and dances up to and including that row's entry;
    // empty for a row that shows no entry.
    QString accumulatedText(int row) const;

    // Appends at the end and brings the end into view; false when the playlist is full.
    bool AppendToPlaylist(const QString& text, quint32 colour);
    // The buttons: "TEASER" in green, "STOP" and show messages in the colour of dance type 2.
    bool appendSpecialEntry(const QString& text);
    // A dance dropped on a row from the Selector or the tabular view; the user is told when
    // the playlist is full.
    bool dropNewEntry(int row, const QString& text, quint32 colour);
    // A row of the editor dragged to another row.
    void moveRow(int fromRow, int toRow);
    void toggleMark(int row);
    // Shift or Ctrl with a right click: every marked entry, in order, moves before the entry
    // of the clicked row.
    void moveMarkedTo(int row);
    // The Delete key; false when nothing was marked.
    bool deleteMarked();
    void unmarkAll();
    // A row dragged onto the trash can or a Selector row.
    void removeRow(int row) { removeEntryAt(offset_ + row); }
    void removeEntryAt(int index);
    // "Clear Playlist".
    void clear();
    // What an open read: the entries replace the playlist, shown from the top.
    void replaceEntries(const QList<QueueEntry>& entries);
    // Takes out the first entry when it may not start an evening ("STOP", "ANNOUNCEMENTS" or a
    // show message); true when it did.
    bool dropLeadingStop();

    static bool mayNotLead(const QString& text);

Q_SIGNALS:
    // Rows, counts, times or the indicator changed: redraw.
    void changed();
    // A row's text changed (the sequencer drops its notice then).
    void rowTextChanged();
    void searchFocusRequested();

private:
    int indexOfRow(int row) const;
    // After a change of texts: show messages never follow a stop, the view stays in range.
    void afterRowsChanged();
    void bringEndIntoView();
    double entrySeconds(const QueueEntry& e, bool teaserTimes) const;
    static QString hoursMinutes(double seconds);

    PlaylistDances& dances_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    std::unique_ptr<Timer> noticeTimer_;
    QList<QueueEntry> entries_;
    SavedState state_ = SavedState::New;
    QString name_;
    bool nameTyped_ = false;
    int offset_ = 0;
    Times times_;
};
