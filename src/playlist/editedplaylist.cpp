/*
 * Holds the playlist being edited: entries with text, colour and mark, a scroll offset over a
 * window of kRows rows, a saved state, and the times used for totals. Row arguments are view rows
 * relative to offset_, turned into entry indices by offset_ + r or indexOfRow. Every edit that
 * changes rows ends in afterRowsChanged, which lifts show messages above stops, keeps a notice up
 * for six seconds, clamps the offset and emits changed. Lengths come from PlaylistDances, so
 * special entries add only the pause.
 */
#include "playlist/editedplaylist.h"

#include "core/clock.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "playlist/playlistdances.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

const QString EditedPlaylist::fullMessage =
    QStringLiteral("Sorry this playlist is full.  You really don't expect people to dance for "
                   "more than 10 hours; Do you?");
const QString EditedPlaylist::showAfterStopNotice = QueueTexts::showAfterStopNotice;

EditedPlaylist::EditedPlaylist(PlaylistDances& dances, Prompter& prompter, NoticeBoard& notice,
                               Clock& clock, QObject* parent)
    : QObject(parent), dances_(dances), prompter_(prompter), notice_(notice),
      noticeTimer_(clock.createTimer()) {
    // One-shot timer: it closes the notice that afterRowsChanged opens when it moves a show
    // message.
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setCallback([this] { notice_.smallMsgBoxOff(); });
}

EditedPlaylist::~EditedPlaylist() = default;

QStringList EditedPlaylist::texts() const {
    QStringList out;
    out.reserve(entries_.size());
    for (const QueueEntry& e : entries_)
        out.append(e.text);
    return out;
}

int EditedPlaylist::specialCount() const {
    return int(std::count_if(entries_.cbegin(), entries_.cend(), [](const QueueEntry& e) {
        return QueueTexts::isSpecialEntry(e.text);
    }));
}

void EditedPlaylist::setSavedState(SavedState state) {
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT changed();
}

void EditedPlaylist::setName(const QString& name, bool typed) {
    name_ = name;
    if (typed)
        nameTyped_ = true;
    Q_EMIT changed();
}

void EditedPlaylist::setOffset(int offset) {
    // The offset stays within 0 to count minus one, and is 0 for an empty list. An unchanged value
    // emits nothing.
    const int clamped = std::clamp(offset, 0, std::max(0, count() - 1));
    if (clamped == offset_)
        return;
    offset_ = clamped;
    Q_EMIT changed();
}

void EditedPlaylist::MouseWheel(int direction, int step) {
    setOffset(offset_ + (direction > 0 ? step : -step));
}

// Out-of-range rows give an empty Row. entry is the absolute index, not the view row.
EditedPlaylist::Row EditedPlaylist::row(int r) const {
    Row out;
    const int index = offset_ + r;
    if (r < 0 || r >= kRows || index >= count())
        return out;
    const QueueEntry& e = entries_.at(index);
    out.text = e.text;
    out.colour = e.colour;
    out.marked = e.marked;
    out.entry = index;
    return out;
}

void EditedPlaylist::setTimes(const Times& times) {
    times_ = times;
    Q_EMIT changed();
}

QString EditedPlaylist::hoursMinutes(double seconds) {
    // Negative seconds count as zero. For example, 3725 seconds gives "1:02".
    const qint64 whole = qint64(std::max(0.0, seconds));
    return QString::number(whole / 3600) + QLatin1Char(':') +
           QStringLiteral("%1").arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// Every entry costs the pause. With teaserTimes on, the teaser adds its play and hold-off time.
// Other special entries add nothing more, and dances add their database length.
double EditedPlaylist::entrySeconds(const QueueEntry& e, bool teaserTimes) const {
    double s = times_.pauseSeconds;
    if (teaserTimes && e.text == QueueTexts::teaser)
        s += times_.teaserPlaySeconds + times_.teaserHoldOffSeconds;
    else if (!QueueTexts::isSpecialEntry(e.text))
        s += dances_.durationSeconds(e.text);
    return s;
}

QString EditedPlaylist::totalTimeText() const {
    double total = 0;
    for (const QueueEntry& e : entries_)
        total += entrySeconds(e, false);
    return hoursMinutes(total);
}

// Running time from the first entry through the shown row, with teaser times. The dance count
// leaves out special entries.
QString EditedPlaylist::accumulatedText(int r) const {
    const Row shown = row(r);
    if (shown.isEmpty())
        return {};
    double total = 0;
    int dancesCounted = 0;
    for (int i = 0; i <= shown.entry; ++i) {
        const QueueEntry& e = entries_.at(i);
        total += entrySeconds(e, true);
        if (!QueueTexts::isSpecialEntry(e.text))
            ++dancesCounted;
    }
    return QStringLiteral(" Accumulated Time = ") + hoursMinutes(total) +
           QStringLiteral("   |   # Dances: ") + QString::number(dancesCounted);
}

// A full playlist refuses silently here. The state turns Changed without its own signal, since
// afterRowsChanged emits changed.
bool EditedPlaylist::AppendToPlaylist(const QString& text, quint32 colour) {
    if (isFull())
        return false;
    QueueEntry e;
    e.text = text;
    e.colour = colour;
    entries_.append(e);
    state_ = SavedState::Changed;
    bringEndIntoView();
    afterRowsChanged();
    Q_EMIT searchFocusRequested();
    return true;
}

bool EditedPlaylist::appendSpecialEntry(const QString& text) {
    const quint32 colour =
        text == QueueTexts::teaser ? EntryColours::rgb(0, 255, 0) : dances_.specialEntryColour();
    return AppendToPlaylist(text, colour);
}

// For example, 25 entries with the end below the view put the offset at 15.
void EditedPlaylist::bringEndIntoView() {
    // With the end out of sight, the view jumps to show the last ten entries.
    if (offset_ + kRows < count())
        offset_ = std::max(0, count() - 10);
}

// Negative rows count as row 0. The result may equal count(), meaning after the last entry, which
// insert accepts.
int EditedPlaylist::indexOfRow(int r) const {
    return std::clamp(offset_ + std::max(0, r), 0, count());
}

bool EditedPlaylist::dropNewEntry(int r, const QString& text, quint32 colour) {
    if (text.trimmed().isEmpty())
        return false;
    // Set before the full check, so a refused drop still marks the playlist changed and emits.
    state_ = SavedState::Changed;
    if (isFull()) {
        Q_EMIT changed();
        prompter_.inform(fullMessage);
        return false;
    }
    QueueEntry e;
    e.text = text;
    e.colour = colour;
    entries_.insert(indexOfRow(r), e);
    afterRowsChanged();
    Q_EMIT searchFocusRequested();
    return true;
}

void EditedPlaylist::moveRow(int fromRow, int toRow) {
    const int from = offset_ + fromRow;
    if (fromRow < 0 || from >= count())
        return;
    // Capped because takeAt removes one entry first. With 5 entries, a drop below the last gives
    // 5, capped to 4, which is the end after removal.
    const int to = std::min(indexOfRow(toRow), count() - 1);
    state_ = SavedState::Changed;
    QueueEntry e = entries_.takeAt(from);
    e.marked = false;
    entries_.insert(to, e);
    afterRowsChanged();
    Q_EMIT searchFocusRequested();
}

void EditedPlaylist::toggleMark(int r) {
    const int index = offset_ + r;
    if (r < 0 || index >= count())
        return;
    entries_[index].marked = !entries_[index].marked;
    Q_EMIT changed();
}

// The clicked entry is unmarked so it stays as the anchor. Marked entries keep their order and go
// in just before it. For example, A B* C D* E with E clicked gives markedBefore 2, staying A C E,
// at 2, and the result A C B D E.
void EditedPlaylist::moveMarkedTo(int r) {
    const int clicked = indexOfRow(r);
    if (clicked < count())
        entries_[clicked].marked = false;
    QList<QueueEntry> moving;
    QList<QueueEntry> staying;
    int markedBefore = 0;
    for (int i = 0; i < count(); ++i) {
        QueueEntry e = entries_.at(i);
        if (e.marked) {
            if (i < clicked)
                ++markedBefore;
            e.marked = false;
            moving.append(e);
        } else {
            staying.append(e);
        }
    }
    if (moving.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    const int at = std::clamp(clicked - markedBefore, 0, int(staying.size()));
    for (int i = 0; i < moving.size(); ++i)
        staying.insert(at + i, moving.at(i));
    entries_ = staying;
    state_ = SavedState::Changed;
    afterRowsChanged();
}

// The offset drops by the marked entries above the view, so the entries in sight stay in sight. It
// returns false when nothing is marked.
bool EditedPlaylist::deleteMarked() {
    QList<QueueEntry> kept;
    int removedAboveView = 0;
    for (int i = 0; i < count(); ++i) {
        if (entries_.at(i).marked) {
            if (i < offset_)
                ++removedAboveView;
        } else {
            kept.append(entries_.at(i));
        }
    }
    if (kept.size() == entries_.size())
        return false;
    entries_ = kept;
    offset_ -= removedAboveView;
    state_ = SavedState::Changed;
    afterRowsChanged();
    return true;
}

void EditedPlaylist::unmarkAll() {
    for (QueueEntry& e : entries_)
        e.marked = false;
    Q_EMIT changed();
}

void EditedPlaylist::removeEntryAt(int index) {
    if (index < 0 || index >= count())
        return;
    entries_.removeAt(index);
    state_ = SavedState::Changed;
    afterRowsChanged();
}

void EditedPlaylist::clear() {
    entries_.clear();
    offset_ = 0;
    // Unlike the other edits, clearing returns the playlist to New.
    state_ = SavedState::New;
    afterRowsChanged();
}

// The saved state is left for the caller to set.
void EditedPlaylist::replaceEntries(const QList<QueueEntry>& entries) {
    entries_ = entries;
    for (QueueEntry& e : entries_)
        e.marked = false;
    offset_ = 0;
    afterRowsChanged();
}

// Stops, announcements and show entries may not open a playlist.
bool EditedPlaylist::mayNotLead(const QString& text) {
    return QueueTexts::isStopEntry(text) || text == QueueTexts::announcements ||
           QueueTexts::isShowEntry(text);
}

// Removes at most one leading entry per call.
bool EditedPlaylist::dropLeadingStop() {
    if (entries_.isEmpty() || !mayNotLead(entries_.first().text))
        return false;
    entries_.removeFirst();
    afterRowsChanged();
    return true;
}

void EditedPlaylist::afterRowsChanged() {
    // Told first, so that the notice about a moved show message is the one left standing.
    Q_EMIT rowTextChanged();
    bool swapped = false;
    // Passes from the end carry a show message up past a run of stops.
    for (bool again = true; again;) {
        again = false;
        // For example, stop, stop, show: the swap at index 1 gives stop, show, stop, and the swap
        // at index 0 gives show, stop, stop. A second pass finds nothing and ends the loop.
        for (int i = count() - 2; i >= 0; --i) {
            if (QueueTexts::isStopEntry(entries_.at(i).text) &&
                QueueTexts::isShowEntry(entries_.at(i + 1).text)) {
                entries_.swapItemsAt(i, i + 1);
                swapped = again = true;
            }
        }
    }
    if (swapped) {
        notice_.smallMsgBoxOn(showAfterStopNotice, true);
        noticeTimer_->start(6s);
    }
    // Deletions may leave the offset past the end, so it is clamped again before the view is told.
    offset_ = std::clamp(offset_, 0, std::max(0, count() - 1));
    Q_EMIT changed();
}
