#pragma once

#include "queue/queueentry.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QueueEntryDances;

// The Holder: a parking list of up to 228 entries beside the queue, seen through 29 rows from a
// scroll offset. Row i shows entry offset + i, except that row 0 shows the "more" marker while
// the offset is above 0, and row 28 shows it while entries follow the last row.
class Holder : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 29;
    static constexpr int kMaxEntries = 228;
    static const QString fullMessage;

    // What one of the 29 rows shows.
    struct Row {
        QString text;
        quint32 colour = 0;
        bool marked = false;
        bool struck = false;
        bool marker = false;
        int entry = -1; // index of the entry shown, or hidden behind the marker; -1 when empty
        bool isEmpty() const { return entry < 0; }
    };

    explicit Holder(QueueEntryDances& dances, QObject* parent = nullptr);

    int count() const { return int(entries_.size()); }
    bool isFull() const { return count() >= kMaxEntries; }
    int offset() const { return offset_; }
    const QList<QueueEntry>& entries() const { return entries_; }
    QStringList texts() const;
    Row row(int r) const;

    // The scroll bar runs from 0 to this.
    int scrollMaximum() const { return std::max(30, count() - 4); }
    void setOffset(int offset);
    // A wheel step: +1 towards the end of the list, -1 towards its start.
    void MouseWheel(int direction);

    // Inserts an entry arriving from another list at a row; false when the Holder is full.
    bool insertAtRow(int row, QueueEntry entry);
    // Appends an entry as it is, mark included; false when the Holder is full.
    bool appendEntry(QueueEntry entry);
    // Scrolls back to the first entry.
    void showFromTop();
    // Moves the entry of one row to another row.
    void moveRow(int from, int to);
    void RemoveHolderEntry(int row);
    void removeEntryAt(int index);

    void MarkEntry(int row, bool shiftSinceLastMark);
    void unmarkAll();
    int markedCount() const;
    bool removeMarked();
    void clear();
    void restore(const QStringList& texts);
    // Re-applies the strike-through rule after the Duplicate Warning setting or the played
    // dances changed.
    void refreshStrikes() { ShowHolder(); }
    // Redraws the rows from the list and the offset.
    void ShowHolder();

Q_SIGNALS:
    void rowsChanged();

private:
    // The row a drop lands on: row 0 while it shows the marker counts as row 1.
    int dropRow(int row) const;
    void normaliseOffset();
    void applyStrikes();

    QueueEntryDances& dances_;
    QList<QueueEntry> entries_;
    int offset_ = 0;
};
