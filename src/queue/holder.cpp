/*
 * Keeps the Holder's entries in one list and shows 29 of them from offset_. Each change to the
 * list or the offset ends in ShowHolder, which pulls the offset into range, strikes the rows in
 * view and emits rowsChanged. Mark changes only emit rowsChanged, since the list and the offset
 * stay put. Drops and moves pass through dropRow, so a drop on the top marker lands on row 1.
 */
#include "queue/holder.h"

#include "core/wheelstep.h"
#include "queue/queueentrydances.h"

#include <algorithm>

const QString Holder::fullMessage = QStringLiteral("Sorry the Holder is full");

Holder::Holder(QueueEntryDances& dances, QObject* parent) : QObject(parent), dances_(dances) {}

QStringList Holder::texts() const {
    QStringList out;
    out.reserve(entries_.size());
    for (const QueueEntry& e : entries_)
        out.append(e.text);
    return out;
}

// A marker row keeps the index of the entry it hides: with 40 entries and offset 5, row 0 holds
// entry 5 and row 28 holds entry 33 behind markers, as 5 + 29 < 40.
Holder::Row Holder::row(int r) const {
    Row out;
    if (r < 0 || r >= kRows)
        return out;
    const int index = offset_ + r;
    if (index < count())
        out.entry = index;
    const bool markerAtTop = r == 0 && offset_ > 0;
    const bool markerAtBottom = r == kRows - 1 && offset_ + kRows < count();
    if (markerAtTop || markerAtBottom) {
        out.marker = true;
        out.text = QueueTexts::moreMarker;
        return out;
    }
    if (out.entry >= 0) {
        const QueueEntry& e = entries_[index];
        out.text = e.text;
        out.colour = e.colour;
        out.marked = e.marked;
        out.struck = e.struck;
    }
    return out;
}

// With 40 entries an offset of 39 steps down to 36; with fewer than 29 entries the offset is
// always 0.
void Holder::normaliseOffset() {
    if (count() < kRows)
        offset_ = 0;
    offset_ = std::clamp(offset_, 0, std::max(0, count() - 1));
    // The list never scrolls so far that row 3 is empty under a marker in row 0.
    while (offset_ > 0 && offset_ + 3 >= count())
        --offset_;
}

// The scroll range is at least 30, so the normalising in ShowHolder limits the offset further:
// with 10 entries, setOffset(20) ends at 0.
void Holder::setOffset(int offset) {
    offset_ = std::clamp(offset, 0, scrollMaximum());
    ShowHolder();
}

void Holder::MouseWheel(int direction) {
    if (const std::optional<int> next = wheelTarget(offset_, 0, scrollMaximum(), direction, 5, 6))
        setOffset(*next);
}

int Holder::dropRow(int r) const {
    r = std::clamp(r, 0, kRows - 1);
    if (r == 0 && offset_ > 0)
        r = 1;
    return r;
}

// Refused when the Holder is full or the entry is blank, and the arriving mark is dropped. A drop
// past the last entry lands just after it: with offset 0 and three entries, a drop on row 10 gives
// index 3.
bool Holder::insertAtRow(int r, QueueEntry entry) {
    if (isFull() || entry.isBlank())
        return false;
    // The entry closes up to the last filled row.
    const int index = offset_ + std::min(dropRow(r), count() - offset_);
    entry.marked = false;
    entries_.insert(index, std::move(entry));
    ShowHolder();
    return true;
}

bool Holder::appendEntry(QueueEntry entry) {
    if (isFull() || entry.isBlank())
        return false;
    entries_.append(std::move(entry));
    ShowHolder();
    return true;
}

void Holder::showFromTop() {
    offset_ = 0;
    ShowHolder();
}

void Holder::moveRow(int from, int to) {
    const Row source = row(from);
    if (source.marker || source.isEmpty())
        return;
    const int lastFilled = std::min(kRows - 1, count() - offset_ - 1);
    const int target = offset_ + std::min(dropRow(to), lastFilled);
    if (target == source.entry)
        return;
    // target indexes the list before takeAt, yet inserting there afterwards leaves the entry at
    // that index: moving entry 1 of A,B,C,D to index 3 gives A,C,D,B.
    QueueEntry e = entries_.takeAt(source.entry);
    // An entry keeps its mark only when it moves up.
    if (target > source.entry)
        e.marked = false;
    entries_.insert(target, std::move(e));
    ShowHolder();
}

void Holder::RemoveHolderEntry(int r) {
    if (r < 0 || r >= kRows)
        return;
    removeEntryAt(offset_ + r);
}

void Holder::removeEntryAt(int index) {
    if (index < 0 || index >= count())
        return;
    entries_.removeAt(index);
    // Removing an entry above the view keeps the same entries on screen.
    if (index < offset_)
        --offset_;
    ShowHolder();
}

void Holder::MarkEntry(int r, bool shiftSinceLastMark) {
    const Row clicked = row(r);
    if (clicked.isEmpty())
        return;
    QueueEntry& e = entries_[clicked.entry];
    if (clicked.marker || e.marked) {
        e.marked = false;
        Q_EMIT rowsChanged();
        return;
    }
    // A shift-click fills a range only from a single earlier mark, the one held in other: with
    // entry 4 marked, a shift-click on entry 9 marks entries 4 through 9.
    int markedBefore = 0;
    int other = -1;
    for (int i = 0; i < count(); ++i) {
        if (entries_[i].marked) {
            ++markedBefore;
            other = i;
        }
    }
    e.marked = true;
    if (shiftSinceLastMark && markedBefore == 1) {
        for (int i = std::min(clicked.entry, other); i <= std::max(clicked.entry, other); ++i)
            entries_[i].marked = true;
    }
    Q_EMIT rowsChanged();
}

void Holder::unmarkAll() {
    for (QueueEntry& e : entries_)
        e.marked = false;
    Q_EMIT rowsChanged();
}

int Holder::markedCount() const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [](const QueueEntry& e) { return e.marked; }));
}

bool Holder::removeMarked() {
    const qsizetype removed = entries_.removeIf([](const QueueEntry& e) { return e.marked; });
    ShowHolder();
    return removed > 0;
}

void Holder::clear() {
    entries_.clear();
    offset_ = 0;
    ShowHolder();
}

void Holder::restore(const QStringList& texts) {
    entries_.clear();
    // Blank texts are skipped and reading stops at kMaxEntries, so only the first 228 non-blank
    // texts are kept.
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        if (isFull())
            break;
        QueueEntry e;
        e.text = text;
        e.colour = QueueTexts::isSpecialEntry(text) ? dances_.specialEntryColour()
                                                    : dances_.danceColour(text, 0);
        entries_.append(std::move(e));
    }
    offset_ = 0;
    ShowHolder();
}

// Only the rows on screen are looked up: a name lookup walks the database, and entries out of
// view are struck again when they scroll in.
void Holder::applyStrikes() {
    const int end = std::min(count(), offset_ + kRows);
    for (int i = offset_; i < end; ++i) {
        QueueEntry& e = entries_[i];
        e.struck = !QueueTexts::isStopEntry(e.text) && !QueueTexts::isShowEntry(e.text) &&
                   dances_.isStruck(e.text);
    }
}

void Holder::ShowHolder() {
    // Normalising first makes the strikes land on the rows about to show.
    normaliseOffset();
    applyStrikes();
    Q_EMIT rowsChanged();
}
