/*
 * Keeps a reordered copy of the database's dance records for the table, with source_ holding each
 * row's index in the database so that edits can be written back to the matching dance. open and
 * refreshAndScroll copy the database in database order, and match copies it in a match order.
 * headerClicked either recopies or permutes the copy through reorder, which keeps table_ and
 * source_ aligned row for row. Edit-mode clicks and the cell editors all go through writeEntry,
 * which changes the copy and also the database dance whenever databaseRecordOf still finds it.
 * Only one cell editor exists at a time, held in editor_, and several actions are ignored while it
 * is open.
 */
#include "selector/tabularview.h"

#include "core/busypointer.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "selector/accentfolding.h"
#include "selector/selectoractions.h"
#include "selector/selectormodel.h"
#include "selector/selectorrows.h"

#include <algorithm>

namespace {

QString pushedDownNotice() {
    return QStringLiteral("We placed your dance at bottom of the visible Program Queue.  All "
                          "later dances have been pushed down");
}

// These four columns hold small codes picked from a list: a right press opens the choice list for
// them, and a header click regroups them with byCode.
bool isCodedColumn(int column) {
    return column == TabularColumn::Type || column == TabularColumn::Energy ||
           column == TabularColumn::Complexity || column == TabularColumn::Style;
}

} // namespace

// The five objects are held by reference, so each must outlive the view.
TabularView::TabularView(DanceDatabase& database, Settings& settings, SelectorModel& selector,
                         SelectorActions& actions, NoticeBoard& notice, QObject* parent)
    : QObject(parent), database_(database), settings_(settings), selector_(selector),
      actions_(actions), notice_(notice) {}

// ---- Showing ---------------------------------------------------------------------------------

void TabularView::open() {
    // A second open would recopy the database and lose the present order and scroll position.
    if (showing_)
        return;
    showing_ = true;
    // copyDatabase also resets topRow_ to 0, so the table always opens at its first row.
    copyDatabase();
    setCountLabel(count(), QStringLiteral(" Dances"));
    Q_EMIT showingChanged(true);
    Q_EMIT tableReset();
    Q_EMIT stateChanged();
    selector_.requestSearchFocus();
}

void TabularView::close() {
    if (!showing_)
        return;
    // The editor is closed without writing anything: a year or comment not confirmed with OK is
    // dropped, while name-list text was already written as it was typed.
    closeEditor();
    editMode_ = false;
    showing_ = false;
    Q_EMIT showingChanged(false);
    Q_EMIT stateChanged();
    // Edited values take part in the criteria from now on.
    selector_.RefreshSelector();
    selector_.requestSearchFocus();
}

// ---- The table -------------------------------------------------------------------------------

TabularCells TabularView::cells() const {
    // Captions are looked up for the open database only.
    const DatabaseIndex db = settings_.openDatabase;
    return TabularCells(settings_.typeCaptions[db], settings_.styleCaptions[db],
                        settings_.repertoireCaptions[db]);
}

QString TabularView::cellText(int entry, int column) const {
    if (!validEntry(entry))
        return {};
    // While the year editor is open on this entry, its cell shows the slider's value rather than
    // the stored year, which only editorOk writes.
    if (editor_.kind == EditorKind::Year && editor_.entry == entry && column == TabularColumn::Year)
        return QString::number(editor_.year);
    return cells().text(entry_(entry), column);
}

std::optional<Colour> TabularView::nameColour(int entry) const {
    if (!validEntry(entry))
        return std::nullopt;
    const DatabaseIndex db = settings_.openDatabase;
    return ApplyColourCode(colourCodeOf(entry_(entry), settings_.coloursByDifficulty(db)),
                           settings_.typeColours[db]);
}

void TabularView::setTopRow(int row) {
    // Example: with a scroll maximum of 6, setTopRow(10) stores 6 and setTopRow(-3) stores 0; no
    // signal is emitted when the clamped row equals the present one.
    row = std::clamp(row, 0, scrollMaximum());
    if (row == topRow_)
        return;
    topRow_ = row;
    Q_EMIT topRowChanged(row);
}

void TabularView::setCommentShown(bool shown) {
    // Ignored while a cell editor is open, matching arrowButtonsEnabled.
    if (shown == commentShown_ || cellEditorOpen())
        return;
    commentShown_ = shown;
    Q_EMIT stateChanged();
    selector_.requestSearchFocus();
}

void TabularView::copyDatabase(const TabularOrder::Order* order) {
    // One pass that copies each dance straight to its place in the new order.
    const std::vector<DanceRecord>& records = database_.records();
    // With an order, its length sets the table's size, so an order may list fewer records than the
    // database holds; each index in it must be inside records.
    const std::size_t n = order ? order->size() : records.size();
    std::vector<DanceRecord> table;
    table.reserve(n);
    source_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int at = order ? (*order)[i] : int(i);
        table.push_back(records[std::size_t(at)]);
        // databaseRecordOf uses this remembered index to write edits back.
        source_[i] = at;
    }
    table_ = std::move(table);
    // The identity is recorded so that edits reach the database only while the same one stays
    // open.
    copiedFrom_ = database_.identity();
    topRow_ = 0;
}

void TabularView::reorder(const TabularOrder::Order& order) {
    std::vector<int> source;
    source.reserve(order.size());
    // Composes the permutations: new row i is old row order[i], so its source is the old source at
    // that row. Example: source {5,7,9} with order {2,0,1} becomes {9,5,7}.
    for (int i : order)
        source.push_back(source_[std::size_t(i)]);
    source_ = std::move(source);
    // Both vectors must be permuted by the same order, or later edits would reach the wrong
    // dances.
    table_ = TabularOrder::applied(std::move(table_), order);
}

void TabularView::setCountLabel(int n, const QString& word) {
    countLabel_ = QString::number(n) + word;
}

void TabularView::afterRegroup(int placed) {
    setCountLabel(placed, QStringLiteral(" Dances"));
    topRow_ = 0;
    Q_EMIT tableReset();
    Q_EMIT topRowChanged(0);
    Q_EMIT stateChanged();
    selector_.requestSearchFocus();
}

// ---- Headers, search and clicks --------------------------------------------------------------

void TabularView::headerClicked(int column) {
    // Sorting is refused in edit mode and for columns outside the table; the comment column has no
    // ordering.
    if (!showing_ || editMode_ || column < 0 || column >= TabularColumn::Count)
        return;
    if (column == TabularColumn::Comment)
        return;
    // The busy pointer lasts until the method returns, covering the copy or reorder and the
    // signals.
    BusyPointer busy(notice_);
    using namespace TabularOrder;
    // The top dance is taken before any reorder replaces table_; an invalid top row falls back to
    // row 0, and an empty table to a default record.
    const int top = validEntry(topRow_) ? topRow_ : 0;
    const DanceRecord topDance = table_.empty() ? DanceRecord() : table_[std::size_t(top)];
    switch (column) {
    case TabularColumn::Name: {
        // Alternates: back to alphabetical order, or the reverse once it is alphabetical.
        const bool alphabetical = !table_.empty() && database_.count() > 0 &&
                                  table_.front().displayName == database_[0].displayName;
        // Example: if row 0's name equals database dance 0's, the table is copied in reversed
        // database order; otherwise, including after a regroup that moved that dance, it is copied
        // in database order.
        const Order backwards = reversed(database_.records());
        copyDatabase(alphabetical ? &backwards : nullptr);
        break;
    }
    case TabularColumn::Type:
        // Each coded column passes its field, a code count and the top dance's value of that field
        // to byCode.
        reorder(byCode(
            table_, [](const DanceRecord& d) { return int(d.danceType); }, 9, topDance.danceType));
        break;
    case TabularColumn::Energy:
        reorder(byCode(
            table_, [](const DanceRecord& d) { return int(d.energy); }, 6, topDance.energy));
        break;
    case TabularColumn::Complexity:
        reorder(byCode(
            table_, [](const DanceRecord& d) { return int(d.complexity); }, 4,
            topDance.complexity));
        break;
    case TabularColumn::Style:
        reorder(byCode(
            table_, [](const DanceRecord& d) { return int(d.style); }, 9, topDance.style));
        break;
    case TabularColumn::Choreographer:
        reorder(byName(table_, &DanceRecord::choreographer, database_.collation()));
        break;
    case TabularColumn::Country:
        reorder(byName(table_, &DanceRecord::country, database_.collation()));
        break;
    case TabularColumn::Year:
        reorder(byYear(table_));
        break;
    default:
        // The remaining columns are passed to byRepertoire by their offset from FirstRepertoire.
        reorder(byRepertoire(table_, column - TabularColumn::FirstRepertoire));
        break;
    }
    // afterRegroup scrolls back to row 0 and resets the count label to the full count.
    afterRegroup(count());
}

void TabularView::match(const QString& text) {
    if (!showing_ || text.isEmpty())
        return;
    // A text starting with '?' searches comments; any other first character searches names.
    QString DanceRecord::*field =
        text.startsWith(u'?') ? &DanceRecord::comment : &DanceRecord::displayName;
    int matches = 0;
    const TabularOrder::Order order = TabularOrder::matchesFirst(
        database_.records(), field, upperCaseCp1252(text.mid(1)), &matches);
    // copyDatabase resets topRow_ to 0, which the signal below announces.
    copyDatabase(&order);
    setCountLabel(matches, QStringLiteral(" Matching"));
    Q_EMIT tableReset();
    Q_EMIT topRowChanged(0);
    Q_EMIT stateChanged();
}

void TabularView::refreshAndScroll(const QString& text) {
    if (!showing_)
        return;
    copyDatabase();
    setCountLabel(count(), QStringLiteral(" Dances"));
    // The table is in database order, which is the collation's: the first dance that does not
    // sort before the text is found by halving.
    const DatabaseCollation& collation = database_.collation();
    // Halving relies on database order matching the collation, which holds right after
    // copyDatabase without an order.
    const auto first =
        std::partition_point(table_.begin(), table_.end(), [&](const DanceRecord& d) {
            return collation.compareIgnoringCase(d.displayName, text) < 0;
        });
    // Example: with a scroll maximum of 76, a name found at row 90 scrolls to 76 so the last page
    // stays full; a text sorting after every name gives table_.size(), clamped the same way.
    topRow_ = std::min(int(first - table_.begin()), scrollMaximum());
    Q_EMIT tableReset();
    Q_EMIT topRowChanged(topRow_);
    Q_EMIT stateChanged();
}

void TabularView::enter(const QString& upperTail, bool topRowIfNone) {
    if (!showing_)
        return;
    // Only visible rows are searched, from topRow_ for kTabularRowCount rows or to the table's
    // end; upperTail must already be upper-cased, as the names are here.
    const int last = std::min(count(), topRow_ + kTabularRowCount);
    for (int i = topRow_; i < last; ++i) {
        if (upperCaseCp1252(entry_(i).displayName).contains(upperTail)) {
            nameClicked(i);
            return;
        }
    }
    // With no visible match and topRowIfNone set, the top row is clicked; on an empty table
    // nothing happens.
    if (topRowIfNone && validEntry(topRow_))
        nameClicked(topRow_);
}

void TabularView::nameClicked(int entry) {
    // Clicks are ignored while a cell editor is open.
    if (!validEntry(entry) || cellEditorOpen())
        return;
    if (!editMode_) {
        queueDance(entry_(entry).displayName);
        return;
    }
    // In edit mode the preferred mark toggles: 1 becomes 0 and any other value becomes 1, which
    // nameBold then shows.
    writeEntry(entry, [](DanceRecord& d) { d.preferred = d.preferred == 1 ? 0 : 1; });
}

void TabularView::queueDance(const QString& name) {
    // The notice appears only when dropOnLastVisibleQueueSlot returns true.
    if (actions_.dropOnLastVisibleQueueSlot(name))
        actions_.showNoticeFrame(pushedDownNotice());
}

// ---- Edit mode -------------------------------------------------------------------------------

void TabularView::editButtonClicked() {
    // Edit mode cannot be switched while a cell editor is open.
    if (!showing_ || cellEditorOpen())
        return;
    editMode_ = !editMode_;
    Q_EMIT stateChanged();
    selector_.requestSearchFocus();
}

QString TabularView::editButtonCaption() const {
    return editMode_ ? QStringLiteral("lock") : QStringLiteral("edit");
}

QString TabularView::hint() const {
    return editMode_ ? QStringLiteral("Click the 'lock' button to exit edit mode -->")
                     : QStringLiteral("Click a column header to sort on that column");
}

// ---- Cell editors ----------------------------------------------------------------------------

template <typename Change> void TabularView::writeEntry(int entry, Change change) {
    // The copy is changed first and the database only when databaseRecordOf finds the dance, so a
    // write after the database changed lands in the table alone; entryChanged is emitted either
    // way.
    change(table_[std::size_t(entry)]);
    if (DanceRecord* dance = databaseRecordOf(entry))
        change(*dance);
    Q_EMIT entryChanged(entry);
}

DanceRecord* TabularView::databaseRecordOf(int entry) {
    // The database may have changed since the copy (dances added or removed, another database
    // opened): the dance is found again by its name, and only in the database it came from.
    if (database_.identity() != copiedFrom_)
        return nullptr;
    const DanceRecord& copy = entry_(entry);
    const int at = source_[std::size_t(entry)];
    // Fast path: the remembered index still holds a dance with the same name.
    if (at < database_.count() && database_[at].displayName == copy.displayName)
        return &database_[at];
    // Otherwise the dance is looked up by name; a result not below count() means not found, and a
    // found index is stored in source_ so the next write takes the fast path.
    const int found = database_.FindDance(copy.displayName);
    if (found < database_.count()) {
        source_[std::size_t(entry)] = found;
        return &database_[found];
    }
    return nullptr;
}

void TabularView::cellRightPressed(int entry, int column) {
    if (!showing_ || !editMode_ || cellEditorOpen() || !validEntry(entry))
        return;
    if (TabularColumn::isRepertoire(column)) {
        // Each repertoire column owns one bit of repertoireFlags: the first column bit value 1,
        // the third 4; XOR toggles it at once, with no editor.
        const auto bit = std::uint8_t(1u << (column - TabularColumn::FirstRepertoire));
        writeEntry(entry, [bit](DanceRecord& d) { d.repertoireFlags ^= bit; });
        return;
    }
    if (isCodedColumn(column)) {
        openChoices(entry, column);
    } else if (column == TabularColumn::Choreographer || column == TabularColumn::Country) {
        openNameList(entry, column);
    } else if (column == TabularColumn::Year) {
        // A stored year outside kYearMinimum..kYearMaximum starts the slider at 2000 instead.
        const int year = entry_(entry).yearReleased;
        // The slider starts at the dance's year, so "OK" alone changes nothing.
        editor_ = {EditorKind::Year,
                   entry,
                   column,
                   {},
                   {},
                   {},
                   year >= kYearMinimum && year <= kYearMaximum ? year : 2000};
    } else if (column == TabularColumn::Comment) {
        // The comment editor starts with the dance's comment; typing changes only editor_.text
        // until OK.
        editor_ = {EditorKind::Comment, entry, column, {}, {}, entry_(entry).comment, 2000};
    } else {
        return;
    }
    // Reached only when an editor opened; other columns returned above without signals.
    Q_EMIT stateChanged();
    Q_EMIT entryChanged(entry);
}

void TabularView::openChoices(int entry, int column) {
    editor_ = {EditorKind::Choices, entry, column, {}, {}, {}, 2000};
    // These three header lines are the kChoiceHeaderLines that choiceReleased skips to map a line
    // to a choice.
    editor_.lines << entry_(entry).displayName << TabularCells::parameterName(column)
                  << cells().text(entry_(entry), column);
    editor_.lines << cells().choices(column);
}

void TabularView::openNameList(int entry, int column) {
    const bool country = column == TabularColumn::Country;
    editor_ = {EditorKind::NameList, entry, column, {}, {}, {}, 2000};
    editor_.items = country ? database_.countries() : database_.choreographers();
    editor_.text = country ? entry_(entry).country : entry_(entry).choreographer;
}

void TabularView::choiceReleased(int line) {
    if (editor_.kind != EditorKind::Choices)
        return;
    const int choice = line - kChoiceHeaderLines;
    if (choice >= 0 && line < editor_.lines.size()) {
        const auto value = std::uint8_t(choice + 1);
        const int column = editor_.column;
        writeEntry(editor_.entry, [column, value](DanceRecord& d) {
            switch (column) {
            case TabularColumn::Type:
                d.danceType = value;
                break;
            case TabularColumn::Energy:
                d.energy = value;
                break;
            case TabularColumn::Complexity:
                d.complexity = value;
                break;
            // openChoices is reached only for the four coded columns, so the default case is the
            // style column.
            default:
                d.style = value;
                break;
            }
        });
    }
    // The choice list has no OK: releasing on any line closes it.
    closeEditor();
}

void TabularView::editorTextChanged(const QString& text) {
    if (editor_.kind == EditorKind::Comment) {
        editor_.text = text;
        // Comment text waits for OK before it is written.
        return;
    }
    if (editor_.kind != EditorKind::NameList)
        return;
    editor_.text = text;
    // As in the dance editor: the field holds the text without surrounding blanks.
    const QString value = text.trimmed();
    const bool country = editor_.column == TabularColumn::Country;
    // A name-list edit is written to the dance, trimmed, on every change before OK; OK then only
    // adds the name to the database's list.
    writeEntry(editor_.entry, [country, &value](DanceRecord& d) {
        (country ? d.country : d.choreographer) = value;
    });
}

void TabularView::yearSliderMoved(int year) {
    if (editor_.kind != EditorKind::Year)
        return;
    // The clamped year stays in the editor; cellText shows it and editorOk writes it.
    editor_.year = std::clamp(year, kYearMinimum, kYearMaximum);
    Q_EMIT entryChanged(editor_.entry);
}

void TabularView::editorOk() {
    const CellEditor done = editor_;
    switch (done.kind) {
    case EditorKind::NameList: {
        // A new name joins the lists of the Selector and of this view, as the dance editor's.
        const QString value = done.text.trimmed();
        // The name is already in the dance from typing; here it joins the country or choreographer
        // list.
        if (done.column == TabularColumn::Country)
            database_.addCountry(value);
        else
            database_.addChoreographer(value);
        break;
    }
    case EditorKind::Year:
        writeEntry(done.entry,
                   [year = done.year](DanceRecord& d) { d.yearReleased = std::int16_t(year); });
        break;
    case EditorKind::Comment:
        writeEntry(done.entry, [&done](DanceRecord& d) { d.comment = done.text; });
        break;
    // The choice list and the no-editor state return without closing; choiceReleased closes the
    // choice list.
    default:
        return;
    }
    closeEditor();
}

void TabularView::closeEditor() {
    if (!cellEditorOpen())
        return;
    // The entry is saved before the reset so entryChanged can name it, and the reset comes before
    // the signals so listeners see the editor closed.
    const int entry = editor_.entry;
    editor_ = CellEditor();
    Q_EMIT stateChanged();
    if (validEntry(entry))
        Q_EMIT entryChanged(entry);
    selector_.requestSearchFocus();
}
