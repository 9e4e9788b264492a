/*
 * Shows the shared played-entries list in 29 rows from a scroll offset, leaving out show-message
 * texts. Edits and cursor keys in the rows become changes to that list and to the offset. row()
 * rebuilds the visible window on every call. The editing methods return the row the cursor goes
 * to, scrolling by one at the top or bottom row, and followEdit resizes the scroll range after a
 * row is added or removed.
 */
#include "queue/playedearliermodel.h"

#include "core/wheelstep.h"
#include "queue/playedentries.h"
#include "queue/queueentry.h"
#include "queue/queueentrydances.h"

#include <QStringList>
#include <algorithm>
#include <array>

const QString PlayedEarlierModel::heading = QStringLiteral("Played Earlier");
const QString PlayedEarlierModel::editCaption = QStringLiteral("Edit");

namespace {

// Texts with the show prefix, and texts that isPlayingShowMessage accepts, take no row.
bool hiddenInRows(const QString& text) {
    return text.startsWith(QueueTexts::showPrefix) || QueueTexts::isPlayingShowMessage(text);
}

} // namespace

PlayedEarlierModel::PlayedEarlierModel(PlayedEntries& entries, QueueEntryDances& dances,
                                       QObject* parent)
    : QObject(parent), entries_(entries), dances_(dances) {}

int PlayedEarlierModel::count() const {
    return int(entries_.entries().size());
}

PlayedEarlierModel::Row PlayedEarlierModel::row(int r) const {
    if (r < 0 || r >= kRows)
        return {};
    const QStringList all = entries_.entries();
    const int end = std::min<int>(offset_ + kRows, int(all.size()));
    std::array<Row, kRows> rows{};
    int hidden = 0;
    int next = 0;
    for (int i = offset_; i < end; ++i) {
        if (hiddenInRows(all[i])) {
            ++hidden;
            continue;
        }
        Row& row = rows[std::size_t(next++)];
        row.text = all[i];
        row.entry = i;
        row.colour = dances_.isDance(all[i]) ? dances_.danceColour(all[i], kNotADanceColour)
                                             : kNotADanceColour;
    }
    // Each hidden entry pushes the rows above it down by one, leaving blank rows at the top.
    std::rotate(rows.begin(), rows.begin() + (kRows - hidden), rows.end());
    // With 29 entries in view of which 2 are hidden, 27 fill rows 0 to 26, and the rotation moves
    // the two blanks to rows 0 and 1.
    return rows[std::size_t(r)];
}

void PlayedEarlierModel::setOffset(int offset) {
    offset = std::clamp(offset, 0, std::max(0, count() - 1));
    if (offset == offset_)
        return;
    offset_ = offset;
    Q_EMIT rowsChanged();
}

void PlayedEarlierModel::MouseWheel(int direction) {
    if (!scrollShown_)
        return;
    // Wheeling works only while the scroll bar shows, and within the range setScrollRange last
    // set.
    if (const std::optional<int> next = wheelTarget(offset_, 0, scrollMax_, direction, 5, 6))
        setOffset(*next);
}

void PlayedEarlierModel::setScrollRange(int maximum, bool shown) {
    scrollMax_ = std::max(0, maximum);
    scrollShown_ = shown;
}

void PlayedEarlierModel::setEditing(bool on) {
    if (on == editing_)
        return;
    editing_ = on;
    Q_EMIT editingChanged(on);
    // editTicked follows only when editing turns on.
    if (on)
        Q_EMIT editTicked();
}

void PlayedEarlierModel::entriesChanged() {
    // Keeps the offset on an existing entry when the list shrinks.
    if (offset_ > std::max(0, count() - 1))
        offset_ = std::max(0, count() - 1);
    Q_EMIT rowsChanged();
}

void PlayedEarlierModel::entryAdded() {
    const int n = count();
    // Beyond 29 entries the view jumps to the newest: 35 entries give offset 6 and a range of 0 to
    // 6.
    if (n > kRows) {
        setScrollRange(n - kRows, true);
        offset_ = n - kRows;
    }
    Q_EMIT rowsChanged();
}

void PlayedEarlierModel::followEdit() {
    const int n = count();
    // 30 entries give a maximum of 2; the bar shows only above 28 entries.
    setScrollRange(n - (kRows - 1), n > kRows - 1);
    offset_ = std::clamp(offset_, 0, std::max(0, n - 1));
    Q_EMIT rowsChanged();
}

void PlayedEarlierModel::rowTextEdited(int r, const QString& text) {
    const Row shown = row(r);
    if (!editing_ || shown.entry < 0)
        return;
    entries_.setEntry(shown.entry, text);
    Q_EMIT rowsChanged();
}

int PlayedEarlierModel::enterPressed(int r) {
    const Row shown = row(r);
    // Outside edit mode, on a blank row, or when the insert is refused, nothing changes and the
    // cursor stays.
    if (!editing_ || shown.entry < 0 || !entries_.insertEmptyAfter(shown.entry))
        return r;
    followEdit();
    return downPressed(r);
}

int PlayedEarlierModel::rowEmptied(int r) {
    const Row shown = row(r);
    if (!editing_ || shown.entry < 0)
        return r;
    entries_.removeEntry(shown.entry);
    followEdit();
    return upPressed(r);
}

int PlayedEarlierModel::upPressed(int r) {
    if (r > 0)
        return r - 1;
    // At the top row the view scrolls up one instead; setOffset stops at 0.
    setOffset(offset_ - 1);
    return 0;
}

int PlayedEarlierModel::downPressed(int r) {
    if (r < kRows - 1)
        return r + 1;
    // At the bottom row it scrolls only while entries lie below the view.
    if (offset_ + kRows < count())
        setOffset(offset_ + 1);
    return kRows - 1;
}

void PlayedEarlierModel::leftAtStart(int r) {
    if (r == 0)
        setOffset(offset_ - 1);
}

void PlayedEarlierModel::rightAtEnd(int r) {
    if (r == kRows - 1 && offset_ + kRows < count())
        setOffset(offset_ + 1);
}
