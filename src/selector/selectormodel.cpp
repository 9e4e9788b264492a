/*
 * Keeps the Selector's list of dances: refreshList marks every database record's inSelection flag
 * from the criteria and stores the passing indexes in entries_, and SearchSelector, JumpToName and
 * showChosenList then narrow, scroll or replace that list. Rows are not stored; they are derived
 * on demand from entries_ and scrollPosition_ through SelectorScroll and FormatSelectorRow, so a
 * settings change needs only a redraw notice. listChanged and rowsChanged tell the views what to
 * redraw. Text in the search box goes through setSearchText to runSearchRules, which classifies it
 * and hands off to a refresh, a search, a jump or the tabular view. Enter queues or appends a
 * visible row, or sends a SHOW message.
 */
#include "selector/selectormodel.h"

#include "core/busypointer.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "selector/accentfolding.h"
#include "selector/criteriamatcher.h"
#include "selector/quickjump.h"
#include "selector/searchmatching.h"
#include "selector/selectoractions.h"

namespace {

// The playlist editor holds at most this many entries.
constexpr int kPlaylistCapacity = 228;

QString playlistFullNotice() {
    return QStringLiteral("\n\n The playlist is full with the maximum number of entries.");
}

QString pushedDownNotice() {
    return QStringLiteral("We placed your dance at bottom of the visible Program Queue.  All "
                          "later dances have been pushed down");
}

} // namespace

SelectorModel::SelectorModel(DanceDatabase& database, Settings& settings, Clock& clock,
                             SelectorActions& actions, NoticeBoard& notice, QObject* parent)
    : QObject(parent), database_(database), settings_(settings), clock_(clock), actions_(actions),
      notice_(notice) {
    // Restores the remembered start-up values before any list is built.
    restoreFromSettings();
}

SelectorModel::~SelectorModel() = default;

// ---- The list ------------------------------------------------------------------------------

void SelectorModel::RefreshSelector() {
    // While the favourites view is shown, refreshList leaves the list untouched and nothing
    // further happens here.
    if (!refreshList())
        return;
    // With a week box filled, the search text is not reapplied and the focus is not requested.
    if (criteria_.anyWeekBoxFilled())
        return;
    // The list is fresh already, so emptying the box need not refresh it once more; putting the
    // text back runs the search syntax again on the new list (the jump is repeated, a
    // head-and-tail search narrows again). A "*" or "?" search is not repeated.
    const QString remembered = searchText_;
    setSearchTextSilently(QString());
    // Example: with "jig" remembered, the box is emptied and then set back to "jig", which differs
    // from the empty text and so runs runSearchRules. An empty remembered text changes nothing
    // here. With "*waltz" the box simply stays empty.
    if (!remembered.startsWith(u'?') && !remembered.startsWith(u'*'))
        setSearchText(remembered);
    // selectAll is true, so the whole restored text is selected and the next key typed replaces
    // it.
    Q_EMIT searchFocusRequested(true);
}

bool SelectorModel::refreshList() {
    // Held for the whole rebuild, including the early return for the favourites view.
    BusyPointer busy(notice_);
    if (actions_.favouritesViewShown())
        return false;
    // The matcher is built once with today's date, so every record is judged against the same day.
    const CriteriaMatcher matcher(criteria_, clock_.today());
    entries_.clear();
    std::vector<DanceRecord>& records = database_.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        DanceRecord& dance = records[i];
        // The flag is written on every record, passing or not. SearchSelector looks only at
        // flagged records, so a search narrows this result rather than the whole database.
        dance.inSelection = matcher.passes(dance);
        if (dance.inSelection)
            entries_.push_back(int(i));
    }
    // A rebuilt list always starts with its first entry in the top row.
    ShowSelectorFromTop();
    Q_EMIT listChanged();
    return true;
}

void SelectorModel::SearchSelector(const QString& find, SearchMode mode, const QString& head) {
    // Both texts are upper-cased once here, and the per-record keys are compared against these
    // upper forms.
    const QString upperFind = upperCaseCp1252(find);
    const QString upperHead = upperCaseCp1252(head);
    entries_.clear();
    std::vector<DanceRecord>& records = database_.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DanceRecord& dance = records[i];
        if (!dance.inSelection)
            continue;
        // The keys come from folded_ by database index; databaseLoaded prepares folded_ for the
        // whole database.
        const FoldedNameCache::Keys& keys = folded_.keysOf(int(i), dance);
        if (searchMatches(mode, upperFind, upperHead,
                          SearchTexts{keys.folded, keys.upperName, keys.upperComment}))
            entries_.push_back(int(i));
    }
    ShowSelectorFromTop();
    Q_EMIT listChanged();
    // Focus goes back without selecting, so typing continues at the caret. With a week box filled,
    // the focus is left alone.
    if (!criteria_.anyWeekBoxFilled())
        Q_EMIT searchFocusRequested(false);
}

void SelectorModel::showChosenList(const std::vector<int>& databaseIndexes) {
    std::vector<DanceRecord>& records = database_.records();
    // Every flag is cleared first, so only the chosen dances count as selected and a later search
    // narrows just them.
    for (DanceRecord& dance : records)
        dance.inSelection = false;
    entries_.clear();
    for (const int i : databaseIndexes) {
        // Out-of-range indexes are skipped. A repeated index is kept and shows twice, in the order
        // given.
        if (i < 0 || i >= int(records.size()))
            continue;
        records[std::size_t(i)].inSelection = true;
        entries_.push_back(i);
    }
    ShowSelectorFromTop();
    Q_EMIT listChanged();
}

// Records can leave the database before the next refresh rebuilds the list (the dance editor
// removes one, a reload shrinks the database); their entries then read as empty records.
const DanceRecord& SelectorModel::entryRecord(int entry) const {
    // Has static lifetime, so the returned reference stays valid for vanished entries.
    static const DanceRecord gone;
    const int index = databaseIndexOf(entry);
    // Example: entries_ holds index 57 but the database now counts 50, so this entry reads as the
    // empty record.
    return index >= 0 && index < database_.count() ? database_[index] : gone;
}

QStringList SelectorModel::selectorNames() const {
    QStringList names;
    names.reserve(qsizetype(entries_.size()));
    for (int entry = 0; entry < foundCount(); ++entry)
        names << entryRecord(entry).displayName;
    return names;
}

void SelectorModel::databaseLoaded() {
    folded_.prepare(database_.records());
    Q_EMIT listChanged();
}

// ---- The rows ------------------------------------------------------------------------------

void SelectorModel::setScrollPositionQuietly(int position) {
    // The upper bound is never below minimum(), so std::clamp never gets a reversed range. With 0
    // entries, maximum() is -2 and the position stays -1. With 30 entries, the position is held
    // within -1..28.
    scrollPosition_ = std::clamp(position, SelectorScroll::minimum(),
                                 std::max(SelectorScroll::minimum(), scrollMaximum()));
}

// Unlike the quiet setter, this tells views to redraw the rows and gives the box the focus.
void SelectorModel::setScrollPosition(int position) {
    setScrollPositionQuietly(position);
    Q_EMIT rowsChanged();
    Q_EMIT searchFocusRequested(false);
}

void SelectorModel::ShowSelectorFromTop() {
    scrollPosition_ = SelectorScroll::minimum();
    Q_EMIT rowsChanged();
}

RowStyle SelectorModel::rowStyle() const {
    RowStyle style;
    // Every style field is read for the open database, so switching database changes colours while
    // the records stay unchanged.
    style.typeColours = settings_.typeColours[openDatabase()];
    style.colourByDifficulty = settings_.coloursByDifficulty(openDatabase());
    style.duplicateWarning = duplicateWarning();
    style.pathTooltips = settings_.doPathTooltips;
    return style;
}

SelectorRow SelectorModel::row(int row) const {
    // Example with 30 entries at position 4: row 0 shows entry 5. With 10 entries, rows 10 to 22
    // get -1 and stay blank.
    const int entry = SelectorScroll::entryInRow(row, foundCount(), scrollPosition_);
    // A record removed without a refresh yet leaves its row blank rather than out of range.
    if (entry < 0 || databaseIndexOf(entry) >= database_.count())
        return SelectorRow{};
    return FormatSelectorRow(entry, entryRecord(entry), rowStyle());
}

std::array<SelectorRow, kSelectorRowCount> SelectorModel::rows() const {
    std::array<SelectorRow, kSelectorRowCount> all;
    // Built once for all 23 rows, where row() builds it on each call.
    const RowStyle style = rowStyle();
    for (int r = 0; r < kSelectorRowCount; ++r) {
        const int entry = SelectorScroll::entryInRow(r, foundCount(), scrollPosition_);
        // Rows that fail this test keep the default SelectorRow, which is blank.
        if (entry >= 0 && databaseIndexOf(entry) < database_.count())
            all[std::size_t(r)] = FormatSelectorRow(entry, entryRecord(entry), style);
    }
    return all;
}

bool SelectorModel::duplicateWarning() const {
    // Stored as an int per database; any nonzero value counts as on.
    return settings_.duplicateWarning[openDatabase()] != 0;
}

void SelectorModel::setDuplicateWarning(bool on) {
    settings_.duplicateWarning[openDatabase()] = on ? 1 : 0;
    Q_EMIT rowsChanged();
    Q_EMIT searchFocusRequested(false);
}

void SelectorModel::SelectorTooltips() {
    // Rows are formatted on demand from the settings, so a redraw notice is enough to pick up new
    // tooltips or colours.
    Q_EMIT rowsChanged();
}

void SelectorModel::queueRow(int rowNumber) {
    const SelectorRow shown = row(rowNumber);
    if (shown.blank)
        return;
    if (actions_.playlistEditorOpen()) {
        // At 228 entries a notice is shown and nothing is appended.
        if (actions_.playlistEntries().size() >= kPlaylistCapacity)
            actions_.showPopupNotice(playlistFullNotice());
        else
            actions_.appendToPlaylist(shown.caption, shown.colourCode);
        return;
    }
    // The notice is shown only when this call returns true.
    if (actions_.dropOnLastVisibleQueueSlot(shown.caption))
        actions_.showNoticeFrame(pushedDownNotice());
}

// ---- Quick jump ----------------------------------------------------------------------------

void SelectorModel::JumpToName(const QString& typed) {
    // The lambda supplies planJump with each entry's display name by list position. The returned
    // plan decides what, if anything, changes.
    const JumpPlan plan = planJump(typed, foundCount(), scrollBarShown(), [this](int entry) {
        return QStringView(entryRecord(entry).displayName);
    });
    if (plan.lastJumpText)
        lastJumpText_ = *plan.lastJumpText;
    // Minus one because row 0 shows entry position + 1: topEntry 5 becomes position 4, which puts
    // entry 5 in the top row. setScrollPosition clamps the value.
    if (plan.topEntry)
        setScrollPosition(*plan.topEntry - 1);
}

// ---- The search box ------------------------------------------------------------------------

void SelectorModel::setSearchTextSilently(const QString& text) {
    // Equal text changes and emits nothing. Unlike setSearchText, this does not run the search
    // syntax.
    if (text == searchText_)
        return;
    searchText_ = text;
    Q_EMIT searchTextChanged(searchText_);
}

void SelectorModel::setSearchText(const QString& text) {
    if (text == searchText_)
        return;
    searchText_ = text;
    Q_EMIT searchTextChanged(searchText_);
    runSearchRules();
}

void SelectorModel::runSearchRules() {
    using Kind = SearchBoxStep::Kind;
    // This is a copy because RefreshSelector and the pending-character step below rewrite
    // searchText_, while t must stay the text that was classified.
    const QString t = searchText_;
    const SearchBoxStep step =
        classifySearchText(t, actions_.tabularViewShowing(), substrings_, headAndTail_);
    if (step.leaveHeadAndTail) {
        // Only the list starts afresh: the text just typed stays in the box and is applied
        // below. (The whole refresh would empty the box of a "*" or "?" text being typed.)
        headAndTail_ = false;
        refreshList();
    }
    if (step.setHeadAndTail)
        headAndTail_ = true;
    switch (step.kind) {
    case Kind::Nothing:
        break;
    // The tabular steps return at once, so neither a pending character nor the focus request below
    // applies to them.
    case Kind::TabularMatch:
        actions_.tabularMatch(t);
        return;
    case Kind::TabularScroll:
        actions_.tabularRefreshAndScroll(t);
        return;
    case Kind::Refresh:
        RefreshSelector();
        break;
    case Kind::Search:
        SearchSelector(step.find, step.mode, step.head);
        break;
    case Kind::Jump:
        JumpToName(step.find);
        break;
    }
    // Finishes typing over a selection. The deletion changed the text, which ran these rules
    // again; now the saved character replaces the text. It is reset before setSearchText, whose
    // nested run would otherwise apply it again. Example: with "waltz" selected and "j" typed, the
    // box ends as "j".
    if (pendingCharacter_) {
        const QChar pending = *pendingCharacter_;
        pendingCharacter_.reset();
        setSearchText(QString(pending));
    }
    Q_EMIT searchFocusRequested(false);
}

void SelectorModel::searchBoxActivity() {
    actions_.restartDisplayIdleTimer();
}

SelectorModel::KeyOutcome SelectorModel::searchKeyPressed(const QString& keyText, bool backspace,
                                                          bool enter, bool escape,
                                                          bool hasSelection) {
    // Enter is handled entirely here and never reaches the box.
    if (enter) {
        searchEnterPressed();
        return KeyOutcome::Swallow;
    }
    // Any other key breaks a run of Enters, so the third-Enter guard in normalViewEnter counts
    // only consecutive presses.
    lastEnterNewer_.clear();
    lastEnterOlder_.clear();
    if (escape)
        return KeyOutcome::Swallow;
    // Without a selection, the key goes to the box unchanged and any leftover pending character is
    // dropped.
    if (!hasSelection) {
        pendingCharacter_.reset();
        return KeyOutcome::PassOn;
    }
    if (backspace || keyText.isEmpty())
        return KeyOutcome::PassOn;
    // Typing over a selection leaves exactly the typed character: the selection is deleted
    // first, and the character then replaces whatever the deletion left.
    pendingCharacter_ = keyText.front();
    return KeyOutcome::TypeBackspace;
}

void SelectorModel::searchEnterPressed() {
    const QString t = searchText_;
    // Example: "=Break" becomes "SHOW:Break", keeping the text after the sign as typed.
    if (t.startsWith(u'=')) {
        const QString message = QStringLiteral("SHOW:") + t.mid(1);
        if (actions_.playlistEditorOpen()) {
            // Shown in the colour of type 2, like every message entry.
            actions_.appendToPlaylist(message, 2);
        } else if (actions_.appendShowMessageToQueue(message)) {
            actions_.refreshDanceHallDisplay();
        }
        Q_EMIT searchFocusRequested(false);
        return;
    }
    if (actions_.tabularViewShowing()) {
        // Gets the enterTail text upper-cased, plus a flag for whether the box text began with
        // "?".
        actions_.tabularEnter(upperCaseCp1252(enterTail(t)), t.startsWith(u'?'));
        return;
    }
    normalViewEnter(t);
}

void SelectorModel::normalViewEnter(const QString& t) {
    const QString tail = enterTail(t);
    const std::array<SelectorRow, kSelectorRowCount> shown = rows();
    int chosen = -1;
    // When the first "*" of the tail is not its first character, the top row is taken, provided it
    // is not blank.
    if (tail.indexOf(u'*') >= 1 && !shown[0].blank) {
        chosen = 0;
    } else {
        const QString wanted = upperCaseCp1252(tail);
        // Otherwise the first visible row from the top whose upper-cased, accent-folded caption
        // contains the upper-cased tail is chosen. chosen >= 0 ends the loop.
        for (int r = 0; r < kSelectorRowCount && chosen < 0; ++r) {
            const SelectorRow& candidate = shown[std::size_t(r)];
            if (!candidate.blank &&
                FoldAccents(upperCaseCp1252(candidate.caption)).contains(wanted))
                chosen = r;
        }
        // A "?" text that matched no row falls back to the top row.
        if (chosen < 0 && t.startsWith(u'?') && !shown[0].blank)
            chosen = 0;
    }
    if (chosen < 0)
        return;

    const SelectorRow& target = shown[std::size_t(chosen)];
    if (actions_.playlistEditorOpen()) {
        const QStringList playlist = actions_.playlistEntries();
        if (playlist.size() >= kPlaylistCapacity) {
            actions_.showPopupNotice(playlistFullNotice());
            return;
        }
        // The playlist may end with at most two of the same dance in a row, so a third consecutive
        // append is refused.
        const bool endsWithTwice = playlist.size() >= 2 && playlist.back() == target.caption &&
                                   playlist[playlist.size() - 2] == target.caption;
        if (!endsWithTwice)
            actions_.appendToPlaylist(target.caption, target.colourCode);
        return;
    }
    // A third Enter on the same dance in a row queues nothing.
    if (target.caption == lastEnterNewer_ && target.caption == lastEnterOlder_)
        return;
    // The memory shifts only after queueing. Example: three Enters on "Jig" queue it twice,
    // because on the third both remembered captions are "Jig".
    queueRow(chosen);
    lastEnterOlder_ = lastEnterNewer_;
    lastEnterNewer_ = target.caption;
}

void SelectorModel::setSearchSubstrings(bool on) {
    // The criteria controls are told to redraw, the list is rebuilt, and the current text runs
    // again under the new setting.
    substrings_ = on;
    Q_EMIT criteriaChanged();
    RefreshSelector();
    runSearchRules();
}
