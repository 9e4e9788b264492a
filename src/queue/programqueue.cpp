/*
 * Keeps the play order in 29 fixed row slots plus an overflow list. Insertions push row 28's entry
 * onto the front of the overflow, and removals shift rows up and pull overflow entries back in.
 * After a change, applyRowRules() removes playing show messages, moves shows above stops,
 * recolours shows and refreshes strikes. The changing methods then emit some mix of
 * displayRefreshRequested, saveStateRequested and rowsChanged. When a show was moved, a notice is
 * shown and the single-shot timer turns it off.
 */
#include "queue/programqueue.h"

#include "core/clock.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "queue/queueentrydances.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

const QString ProgramQueue::fullMessage =
    QStringLiteral("You have hit the maximum of 229 dances in the queue.  Please wait for some "
                   "dances to be played before queuing any more");
const QString ProgramQueue::showAfterStopNotice = QueueTexts::showAfterStopNotice;

ProgramQueue::ProgramQueue(QueueEntryDances& dances, Prompter& prompter, NoticeBoard& notice,
                           Clock& clock, QObject* parent)
    : QObject(parent), dances_(dances), prompter_(prompter), notice_(notice),
      noticeTimer_(clock.createTimer()) {
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setCallback([this] { notice_.smallMsgBoxOff(); });
}

ProgramQueue::~ProgramQueue() = default;

// Counts rows up to the first blank one and relies on there being no gaps: with rows 0-4 filled
// and row 5 blank, it gives 5.
int ProgramQueue::filledRows() const {
    int n = 0;
    while (n < kRows && !rows_[std::size_t(n)].isBlank())
        ++n;
    return n;
}

QList<QueueEntry> ProgramQueue::entries() const {
    QList<QueueEntry> all;
    const int filled = filledRows();
    all.reserve(filled + overflow_.size());
    for (int r = 0; r < filled; ++r)
        all.append(row(r));
    all.append(overflow_);
    return all;
}

QStringList ProgramQueue::texts() const {
    QStringList out;
    for (const QueueEntry& e : entries())
        out.append(e.text);
    return out;
}

// Always 29 items, and a blank row gives an empty string.
QStringList ProgramQueue::visibleTexts() const {
    QStringList out;
    for (const QueueEntry& e : rows_)
        out.append(e.isBlank() ? QString() : e.text);
    return out;
}

// Shifts the rows below up and clears the last slot's text and flags but keeps its colour. It
// emits nothing, so callers refill, apply the rules and signal.
void ProgramQueue::removeRowQuietly(int r) {
    for (int i = r; i < kRows - 1; ++i)
        slot(i) = row(i + 1);
    QueueEntry& last = slot(kRows - 1);
    last.text.clear();
    last.marked = false;
    last.struck = false;
}

void ProgramQueue::move_up_queue(int starting_at) {
    if (starting_at < 0 || starting_at >= kRows)
        return;
    removeRowQuietly(starting_at);
    // The state is saved only after the overflow has moved up: saved before, a crash would
    // lose every overflow entry, as the file lists the overflow only behind a filled row 28.
    refillFromOverflow();
    applyRowRules();
    Q_EMIT displayRefreshRequested();
    Q_EMIT saveStateRequested();
    Q_EMIT rowsChanged();
}

// Bubbles each filled row up past the blanks above it and keeps the order: [A, blank, B] becomes
// [A, B, blank].
void ProgramQueue::closeGaps() {
    for (int r = 1; r < kRows; ++r) {
        for (int k = r; k > 0 && !row(k).isBlank() && row(k - 1).isBlank(); --k)
            std::swap(slot(k), slot(k - 1));
    }
}

int ProgramQueue::InsertQueueEntry(int at, QueueEntry entry) {
    if (entry.isBlank())
        return -1;
    // The count includes the overflow, so the limit is 229 entries in all.
    if (count() >= kMaxEntries) {
        prompter_.inform(fullMessage);
        return -1;
    }
    at = std::clamp(at, 0, kRows - 1);
    // Row 28's entry goes to the front of the overflow before the shift overwrites it.
    if (!row(kRows - 1).isBlank())
        PushToOverflow(row(kRows - 1));
    for (int r = kRows - 1; r > at; --r)
        slot(r) = row(r - 1);
    slot(at) = std::move(entry);
    // An entry placed below blank rows slides up to the first blank one. With 3 rows filled,
    // inserting at 10 places it at 10, it rises to 3, and 3 is returned.
    while (at > 0 && row(at - 1).isBlank()) {
        std::swap(slot(at), slot(at - 1));
        --at;
    }
    applyRowRules();
    Q_EMIT displayRefreshRequested();
    Q_EMIT saveStateRequested();
    Q_EMIT rowsChanged();
    return at;
}

void ProgramQueue::PushToOverflow(const QueueEntry& entry) {
    QueueEntry e = entry;
    e.marked = false;
    e.struck = false;
    // Prepended, so it is the first one pulled back; marks and strikes are cleared.
    overflow_.prepend(std::move(e));
}

// Fills the first blank row with the overflow's first entry. A teaser takes that slot's leftover
// colour, a stop takes the special colour, and any other entry keeps its own.
void ProgramQueue::PullFromOverflow() {
    const int r = filledRows();
    if (overflow_.isEmpty() || r >= kRows)
        return;
    QueueEntry e = overflow_.takeFirst();
    if (e.text == QueueTexts::teaser)
        e.colour = row(r).colour;
    else if (e.text == QueueTexts::stop)
        e.colour = dances_.specialEntryColour();
    e.marked = false;
    slot(r) = std::move(e);
}

void ProgramQueue::refillFromOverflow() {
    // Each pull fills the first blank row, so with 24 rows filled and 10 in the overflow, 5 pulls
    // fill row 28 and 5 entries stay behind.
    while (row(kRows - 1).isBlank() && !overflow_.isEmpty())
        PullFromOverflow();
}

bool ProgramQueue::AppendSpecialEntry(const QString& text) {
    if (count() >= kMaxEntries) {
        prompter_.inform(fullMessage);
        return false;
    }
    int r = filledRows();
    // With every row filled, row 28's entry moves to the overflow and the special entry takes row
    // 28.
    if (r == kRows) {
        PushToOverflow(row(kRows - 1));
        r = kRows - 1;
    }
    QueueEntry& target = slot(r);
    target.text = text;
    target.marked = false;
    // A teaser keeps the slot's colour and requests no display refresh; no state save is requested
    // here either way.
    if (text != QueueTexts::teaser)
        target.colour = dances_.specialEntryColour();
    applyRowRules();
    if (text != QueueTexts::teaser)
        Q_EMIT displayRefreshRequested();
    Q_EMIT rowsChanged();
    return true;
}

int ProgramQueue::moveRow(int from, int to) {
    // Invalid, blank or unchanged moves return from untouched.
    if (from < 0 || from >= kRows || to < 0 || to >= kRows || row(from).isBlank() || from == to)
        return from;
    const QueueEntry moving = row(from);
    if (from < to) {
        for (int r = from; r < to; ++r)
            slot(r) = row(r + 1);
    } else {
        for (int r = from; r > to; --r)
            slot(r) = row(r - 1);
    }
    slot(to) = moving;
    // With rows 0-4 filled, moving row 2 to 20 shifts rows 3-20 up. The entry lands at 20, rises
    // past the blanks and ends at 4.
    while (to > 0 && row(to - 1).isBlank()) {
        std::swap(slot(to), slot(to - 1));
        --to;
    }
    applyRowRules();
    Q_EMIT rowsChanged();
    return to;
}

void ProgramQueue::openRowsForTeaching() {
    // Row 28 is pushed first, then 27, so the overflow front reads old 27, old 28, in their
    // original order.
    for (int r : {kRows - 1, kRows - 2}) {
        if (row(r).isBlank())
            continue;
        PushToOverflow(row(r));
        slot(r).text.clear();
        slot(r).marked = false;
    }
}

void ProgramQueue::MarkEntry(int r, bool shiftSinceLastMark) {
    if (r < 0 || r >= kRows || row(r).isBlank())
        return;
    // Clicking a marked row only unmarks it.
    if (row(r).marked) {
        slot(r).marked = false;
        Q_EMIT rowsChanged();
        return;
    }
    int markedBefore = 0;
    int other = -1;
    for (int i = 0; i < kRows; ++i) {
        if (row(i).marked) {
            ++markedBefore;
            other = i;
        }
    }
    slot(r).marked = true;
    // A shift-click with exactly one other mark marks the whole span: row 3 marked, then row 7,
    // marks rows 3-7 and skips blanks. With two or more marks already set, only row r is marked.
    if (shiftSinceLastMark && markedBefore == 1) {
        for (int i = std::min(r, other); i <= std::max(r, other); ++i) {
            if (!row(i).isBlank())
                slot(i).marked = true;
        }
    }
    Q_EMIT rowsChanged();
}

void ProgramQueue::unmarkAll() {
    for (QueueEntry& e : rows_)
        e.marked = false;
    Q_EMIT rowsChanged();
}

int ProgramQueue::markedCount() const {
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [](const QueueEntry& e) { return e.marked && !e.isBlank(); }));
}

bool ProgramQueue::removeMarked() {
    bool removed = false;
    // Bottom-up, so removing a row never shifts a row that is still to be checked.
    for (int r = kRows - 1; r >= 0; --r) {
        if (row(r).marked && !row(r).isBlank()) {
            removeRowQuietly(r);
            removed = true;
        }
    }
    refillFromOverflow();
    applyRowRules();
    Q_EMIT rowsChanged();
    return removed;
}

void ProgramQueue::clear() {
    // Slots keep their colours, and only rowsChanged and a display refresh follow; no save is
    // requested.
    for (QueueEntry& e : rows_) {
        e.text.clear();
        e.marked = false;
        e.struck = false;
    }
    overflow_.clear();
    Q_EMIT displayRefreshRequested();
    Q_EMIT rowsChanged();
}

void ProgramQueue::renameEntries(const QString& oldName, const QString& newName) {
    bool renamed = false;
    const auto rename = [&](QueueEntry& e) {
        if (e.text == oldName) {
            e.text = newName;
            renamed = true;
        }
    };
    for (QueueEntry& e : rows_)
        rename(e);
    for (QueueEntry& e : overflow_)
        rename(e);
    // Nothing is signalled when no entry matched; otherwise strikes are recomputed, as they depend
    // on the text.
    if (!renamed)
        return;
    refreshStrikesQuietly();
    Q_EMIT displayRefreshRequested();
    Q_EMIT rowsChanged();
    Q_EMIT saveStateRequested();
}

void ProgramQueue::restore(const QStringList& texts) {
    for (QueueEntry& e : rows_)
        e = QueueEntry{};
    overflow_.clear();
    int n = 0;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        // Whitespace-only lines are skipped and reading stops at 229 entries, so 35 texts give 29
        // rows and 6 overflow entries.
        if (n == kMaxEntries)
            break;
        // Entries restored into the overflow are coloured now as well: the saved file holds no
        // colours, and a dance pulled up without one would show whatever its row last held.
        QueueEntry e;
        e.text = text;
        e.colour = QueueTexts::isSpecialEntry(text) ? dances_.specialEntryColour()
                                                    : dances_.danceColour(text, 0);
        if (n < kRows)
            slot(n) = std::move(e);
        else
            overflow_.append(std::move(e));
        ++n;
    }
    applyRowRules();
    Q_EMIT displayRefreshRequested();
    Q_EMIT rowsChanged();
}

void ProgramQueue::fill(const QList<QueueEntry>& entries) {
    for (QueueEntry& e : rows_)
        e = QueueEntry{};
    overflow_.clear();
    int n = 0;
    for (const QueueEntry& entry : entries) {
        if (entry.isBlank())
            continue;
        if (n == kMaxEntries)
            break;
        // Only text and colour are copied, so marks and strikes start cleared; unlike restore(), a
        // state save is requested.
        QueueEntry e{entry.text, entry.colour};
        if (n < kRows)
            slot(n) = std::move(e);
        else
            overflow_.append(std::move(e));
        ++n;
    }
    applyRowRules();
    Q_EMIT displayRefreshRequested();
    Q_EMIT saveStateRequested();
    Q_EMIT rowsChanged();
}

bool ProgramQueue::removePlayingShowMessages() {
    bool removed = false;
    for (int r = 0; r < kRows; ++r) {
        if (QueueTexts::isPlayingShowMessage(row(r).text)) {
            removeRowQuietly(r);
            // Refilling after each removal keeps row 28 filled while the overflow has entries, and
            // --r rechecks the row that just moved up.
            refillFromOverflow();
            removed = true;
            --r;
        }
    }
    return removed;
}

bool ProgramQueue::swapShowsAboveStops() {
    bool swapped = false;
    // One pass moves each show up by one row: [STOP, STOP, SHOW] becomes [STOP, SHOW, STOP], and
    // the loop in applyRowRules repeats it.
    for (int r = 1; r < kRows; ++r) {
        if (QueueTexts::isShowEntry(row(r).text) && QueueTexts::isStopEntry(row(r - 1).text)) {
            std::swap(slot(r), slot(r - 1));
            swapped = true;
        }
    }
    return swapped;
}

void ProgramQueue::applyRowRules() {
    bool swapped = false;
    // Loops until neither step changes anything, because a removal can bring a show under a stop
    // and each swap pass moves a show only one row.
    for (;;) {
        const bool removed = removePlayingShowMessages();
        const bool moved = swapShowsAboveStops();
        swapped = swapped || moved;
        if (!removed && !moved)
            break;
    }
    for (QueueEntry& e : rows_) {
        if (QueueTexts::isShowEntry(e.text))
            e.colour = dances_.specialEntryColour();
    }
    refreshStrikesQuietly();
    if (swapped)
        showSwapNotice();
}

void ProgramQueue::refreshStrikesQuietly() {
    for (QueueEntry& e : rows_) {
        // Only filled rows that are neither stops nor shows can be struck; overflow entries are
        // not touched here.
        e.struck = !e.isBlank() && !QueueTexts::isStopEntry(e.text) &&
                   !QueueTexts::isShowEntry(e.text) && dances_.isStruck(e.text);
    }
}

void ProgramQueue::refreshStrikes() {
    refreshStrikesQuietly();
    Q_EMIT rowsChanged();
}

void ProgramQueue::showSwapNotice() {
    // The timer turns the notice off 6 seconds after this start.
    notice_.smallMsgBoxOn(showAfterStopNotice, true);
    noticeTimer_->start(6s);
}
