/*
 * Tests the table view of the dance database: cell and header text drawn from the caption
 * settings, row count and scrolling, sorting by header clicks, searches, the enter key, and edit
 * mode with its choice, text and year editors. Edits in the view are expected to reach the
 * database record. Clicks outside edit mode queue dances through the fixture's actions. SetUp
 * fills the captions of Database1 before each test, and each test opens the view after loading and
 * reopens it after a reload. The helpers read the view's entries in table order.
 */
#include "selector/tabularview.h"
#include "selectorfixture.h"

namespace {

// Builds a named dance with the given type code.
DanceRecord typed(const QString& name, int type) {
    DanceRecord d = dance(name);
    d.danceType = std::uint8_t(type);
    return d;
}

} // namespace

class TabularViewTest : public SelectorFixture {
protected:
    void SetUp() override {
        // Eight type captions for codes 1 to 8; style and repertoire each get two named captions
        // and six empty ones.
        settings.typeCaptions[Database1] = {"Line",  "Circle", "Couple", "Set",
                                            "Mixer", "Trio",   "Solo",   "Other"};
        settings.styleCaptions[Database1] = {"Trad", "Modern", "", "", "", "", "", ""};
        settings.repertoireCaptions[Database1] = {"Beginners", "Party", "", "", "", "", "", ""};
    }
    QStringList tableNames() const {
        QStringList names;
        for (const DanceRecord& d : view.entries())
            names << d.displayName;
        return names;
    }
    // Takes a plain function pointer, so callers pass lambdas that capture nothing.
    QList<int> column(int (*of)(const DanceRecord&)) const {
        QList<int> values;
        for (const DanceRecord& d : view.entries())
            values << of(d);
        return values;
    }

    TabularView view{database, settings, model, actions, notice};
};

TEST_F(TabularViewTest, CellsShowCaptionsAndUnknownCodesAsNumbers) {
    // Type and style codes start at 1: type 2 shows the second caption, "Circle", and style 2
    // shows "Modern".
    const TabularCells cells = view.cells();
    DanceRecord d = dance("Hora");
    d.danceType = 2;
    d.energy = 4;
    d.complexity = 3;
    d.style = 2;
    d.yearReleased = 1987;
    // Repertoire bit n marks column FirstRepertoire + n with "X", so 0b10 marks only the second
    // column.
    d.repertoireFlags = 0b10;
    struct Case {
        int column;
        QString text;
    } cases[] = {
        {TabularColumn::Name, "Hora"},        {TabularColumn::Type, "Circle"},
        {TabularColumn::Energy, "Med-Slow"},  {TabularColumn::Complexity, "Difficult"},
        {TabularColumn::Style, "Modern"},     {TabularColumn::Year, "1987"},
        {TabularColumn::FirstRepertoire, ""}, {TabularColumn::FirstRepertoire + 1, "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cells.text(d, c.column), c.text) << c.column;

    // Outside the lists: the number; style 0 is "none" and stays empty.
    d.danceType = 9;
    d.energy = 0;
    d.complexity = 7;
    d.style = 0;
    EXPECT_EQ(cells.text(d, TabularColumn::Type), "9");
    EXPECT_EQ(cells.text(d, TabularColumn::Energy), "0");
    EXPECT_EQ(cells.text(d, TabularColumn::Complexity), "7");
    EXPECT_EQ(cells.text(d, TabularColumn::Style), "");

    // The complexity header is split with a hyphen and a blank. A repertoire header shows the
    // first four letters and keeps the whole caption in its tooltip.
    EXPECT_EQ(cells.header(TabularColumn::Complexity), "Comp- lexity");
    EXPECT_EQ(cells.header(TabularColumn::FirstRepertoire), "Begi");
    EXPECT_EQ(cells.headerTooltip(TabularColumn::FirstRepertoire), "Beginners");
}

TEST_F(TabularViewTest, SmallDatabaseFillsOnlyItsRowsAndCannotScroll) {
    loadNumbered(20);
    view.open();
    EXPECT_TRUE(view.showing());
    EXPECT_EQ(view.count(), 20);
    EXPECT_EQ(view.countLabel(), "20 Dances");
    // Twenty rows fit in the table, so it cannot scroll and any top row is clamped to 0; row 20 is
    // past the data and empty.
    EXPECT_FALSE(view.scrollEnabled());
    view.setTopRow(5);
    EXPECT_EQ(view.topRow(), 0);
    EXPECT_EQ(view.cellText(20, TabularColumn::Name), "");

    loadNumbered(30);
    // After 30 dances are loaded, the view is closed and reopened to take them up.
    view.close();
    view.open();
    EXPECT_TRUE(view.scrollEnabled());
    view.setTopRow(100);
    // 24 rows show at once, so the highest top row is 30 - 24 = 6.
    EXPECT_EQ(view.topRow(), 6); // the last 24 rows
}

TEST_F(TabularViewTest, TypeHeaderBringsTheNextTypeToTheTopEachClick) {
    // The dance of type 12 is outside every group: it stays in the table, at the end.
    load({typed("A", 2), typed("B", 5), typed("C", 3), typed("D", 4), typed("E", 3), typed("F", 12),
          typed("G", 1)});
    view.open();
    ASSERT_EQ(view.entry(0).danceType, 2);
    QList<int> heads;
    for (int click = 0; click < 3; ++click) {
        // Each click brings the type after the current top row's type to the top, cycling through
        // codes 0 to 8: from 2 it goes to 3, then 4, then 5.
        view.headerClicked(TabularColumn::Type);
        heads << view.entry(0).danceType;
    }
    EXPECT_EQ(heads, QList<int>({3, 4, 5}));
    // After the third click: 5, then 6, 7, 8, 0, 1, 2, 3, 4; equal types keep their order.
    EXPECT_EQ(tableNames(), QStringList({"B", "G", "A", "C", "E", "D", "F"}));
    EXPECT_EQ(view.countLabel(), "7 Dances");
}

TEST_F(TabularViewTest, YearHeaderTwiceReversesTheYears) {
    std::vector<DanceRecord> records;
    const int years[] = {1990, 1975, 2001, 1990, 1962};
    for (int i = 0; i < 5; ++i) {
        records.push_back(dance(QStringLiteral("D%1").arg(i)));
        records.back().yearReleased = std::int16_t(years[i]);
    }
    load(records);
    view.open();
    const auto year = [](const DanceRecord& d) { return int(d.yearReleased); };
    view.headerClicked(TabularColumn::Year); // 1990 ... 1962: first not lower, so ascending
    const QList<int> first = column(year);
    // The years come out ascending, with the two 1990 dances next to each other.
    EXPECT_EQ(first, QList<int>({1962, 1975, 1990, 1990, 2001}));
    view.headerClicked(TabularColumn::Year);
    // A second click reverses the whole first order, so the reversed list equals the first one.
    QList<int> second = column(year);
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(second, first);
}

TEST_F(TabularViewTest, NameHeaderAlternatesAlphabeticalAndReverse) {
    loadNumbered(3);
    view.open();
    // The names are already ascending, so the first click reverses them.
    view.headerClicked(TabularColumn::Name);
    EXPECT_EQ(tableNames(), QStringList({"Dance 002", "Dance 001", "Dance 000"}));
    view.headerClicked(TabularColumn::Name);
    EXPECT_EQ(tableNames(), QStringList({"Dance 000", "Dance 001", "Dance 002"}));
}

TEST_F(TabularViewTest, NameColumnsGroupIgnoringCaseWithTheNamelessLast) {
    std::vector<DanceRecord> records;
    const char* choreographers[] = {"moshe", "", "Avi", "Moshe", "avi", "Yankele"};
    for (int i = 0; i < 6; ++i) {
        records.push_back(dance(QStringLiteral("D%1").arg(i)));
        records.back().choreographer = QString::fromLatin1(choreographers[i]);
    }
    load(records);
    view.open();
    view.headerClicked(TabularColumn::Choreographer);
    // Avi and avi come first (D2, D4), then moshe and Moshe (D0, D3), then Yankele (D5). The blank
    // choreographer of D1 is last, and each group keeps database order.
    EXPECT_EQ(tableNames(), QStringList({"D2", "D4", "D0", "D3", "D5", "D1"}));
}

TEST_F(TabularViewTest, RepertoireHeaderPutsUnmarkedFirstThenMarksFromTheColumnOn) {
    std::vector<DanceRecord> records;
    // D0 has mark 0, D1 has mark 2, D2 has none, D3 has marks 0 and 1, and D4 has mark 1.
    const int flags[] = {0b001, 0b100, 0, 0b011, 0b010};
    for (int i = 0; i < 5; ++i) {
        records.push_back(dance(QStringLiteral("D%1").arg(i)));
        records.back().repertoireFlags = std::uint8_t(flags[i]);
    }
    load(records);
    view.open();
    view.headerClicked(TabularColumn::FirstRepertoire + 1);
    // No mark, then mark 1 (D3 once, though it has mark 0 too), mark 2, then mark 0.
    EXPECT_EQ(tableNames(), QStringList({"D2", "D3", "D4", "D1", "D0"}));
    // Sorting never filters, so the count label still counts all five.
    EXPECT_EQ(view.countLabel(), "5 Dances");
}

TEST_F(TabularViewTest, SearchPatternsPutMatchesFirstInDatabaseOrder) {
    std::vector<DanceRecord> records;
    const char* comments[] = {"fast", "very slow", "", "Slow and sweet", "slo w"};
    for (int i = 0; i < 5; ++i) {
        records.push_back(dance(QStringLiteral("Dance %1").arg(i)));
        records.back().comment = QString::fromLatin1(comments[i]);
    }
    load(records);
    view.open();
    view.setTopRow(3);
    // "?slow" matches the two comments holding "slow" in any case, "very slow" and "Slow and
    // sweet", but not "slo w". Matches lead in database order, the rest follow in database order,
    // and the table scrolls back to the top.
    view.match("?slow");
    EXPECT_EQ(tableNames(), QStringList({"Dance 1", "Dance 3", "Dance 0", "Dance 2", "Dance 4"}));
    EXPECT_EQ(view.countLabel(), "2 Matching");
    EXPECT_EQ(view.topRow(), 0);

    // "*CE 4" finds only Dance 4, and the label counts that single match.
    view.match("*CE 4");
    EXPECT_EQ(tableNames().first(), "Dance 4");
    EXPECT_EQ(view.countLabel(), "1 Matching");
}

TEST_F(TabularViewTest, PlainSearchTextScrollsDatabaseOrderToTheName) {
    loadNumbered(40);
    view.open();
    view.headerClicked(TabularColumn::Name); // reversed
    // Plain text puts the table back in database order, even after the reverse sort. It then
    // scrolls so that the first name holding the text, Dance 010, is the top row.
    view.refreshAndScroll("dance 01");
    EXPECT_EQ(view.entry(0).displayName, "Dance 000");
    EXPECT_EQ(view.topRow(), 10);
    EXPECT_EQ(view.countLabel(), "40 Dances");
    // Dance 039 sits at row 39, but with 40 rows the top row stops at 40 - 24 = 16. Text with no
    // match leaves the scroll where it was.
    view.refreshAndScroll("dance 039");
    EXPECT_EQ(view.topRow(), 16); // at most the last scroll position
    view.refreshAndScroll("zzz");
    EXPECT_EQ(view.topRow(), 16);
}

TEST_F(TabularViewTest, EnterClicksTheFirstVisibleRowHoldingTheText) {
    loadNumbered(40);
    view.open();
    view.setTopRow(10);
    // Rows 10 to 33 are visible, and Dance 010 is the first of them holding "DANCE 0" in any case,
    // so it is queued.
    view.enter("DANCE 0", false);
    EXPECT_EQ(actions.queued, QStringList({"Dance 010"}));
    view.enter("DANCE 039", false); // not in the visible rows
    EXPECT_EQ(actions.queued.size(), 1);
    // With the second argument true, text found in no visible row still queues the top visible
    // row, Dance 010.
    view.enter("NOTHING", true);
    EXPECT_EQ(actions.queued.last(), "Dance 010");
    EXPECT_EQ(actions.queued.size(), 2);
}

TEST_F(TabularViewTest, NameClickQueuesInNormalModeAndTogglesPreferredInEditMode) {
    loadNumbered(3);
    view.open();
    // With the last slot taken after a drop, queuing also posts one notice.
    actions.lastSlotTakenAfterDrop = true;
    view.nameClicked(1);
    EXPECT_EQ(actions.queued, QStringList({"Dance 001"}));
    EXPECT_EQ(actions.notices.size(), 1);

    // Edit mode relabels the button "lock", changes the hint and disables the view buttons.
    view.editButtonClicked();
    EXPECT_EQ(view.editButtonCaption(), "lock");
    EXPECT_EQ(view.hint(), "Click the 'lock' button to exit edit mode -->");
    EXPECT_FALSE(view.viewButtonsEnabled());
    // In edit mode a name click toggles the preferred flag, shown in bold, and does not queue.
    view.nameClicked(1);
    EXPECT_TRUE(view.nameBold(1));
    EXPECT_EQ(database[1].preferred, 1);
    view.nameClicked(1);
    EXPECT_FALSE(view.nameBold(1));
    EXPECT_EQ(actions.queued.size(), 1);

    // Headers do nothing while editing.
    view.headerClicked(TabularColumn::Name);
    EXPECT_EQ(tableNames().first(), "Dance 000");
    view.editButtonClicked();
    EXPECT_EQ(view.editButtonCaption(), "edit");
    EXPECT_EQ(view.hint(), "Click a column header to sort on that column");
}

TEST_F(TabularViewTest, ChoiceListSetsTheValueOrClosesUnchangedOnItsHeaderLines) {
    load({typed("A", 1), typed("B", 1)});
    view.open();
    view.cellRightPressed(1, TabularColumn::Type); // normal mode: nothing opens
    EXPECT_FALSE(view.cellEditorOpen());

    view.editButtonClicked();
    view.cellRightPressed(1, TabularColumn::Type);
    ASSERT_EQ(view.cellEditor().kind, TabularView::EditorKind::Choices);
    // The list's first lines name the dance and the column; the choices follow the header lines.
    EXPECT_EQ(view.cellEditor().lines.mid(0, 4), QStringList({"B", "Type", "Line", "Line"}));
    // While a choice list is open, the edit button and the search box are disabled.
    EXPECT_FALSE(view.editButtonEnabled());
    EXPECT_FALSE(view.searchBoxEnabled());
    // Releasing on a header line closes the list and leaves the type at 1.
    view.choiceReleased(1); // a header line
    EXPECT_FALSE(view.cellEditorOpen());
    EXPECT_EQ(database[1].danceType, 1);

    view.cellRightPressed(1, TabularColumn::Energy);
    // Choice k after the header lines sets value k + 1, so choice 4 gives energy 5, shown as
    // "Med-Fast".
    view.choiceReleased(TabularView::kChoiceHeaderLines + 4); // "Med-Fast"
    EXPECT_EQ(database[1].energy, 5);
    EXPECT_EQ(view.cellText(1, TabularColumn::Energy), "Med-Fast");
}

TEST_F(TabularViewTest, TextAndYearEditorsWriteIntoTheDance) {
    DanceRecord hora = dance("Hora");
    hora.yearReleased = 1975;
    load({hora});
    view.open();
    view.editButtonClicked();

    view.cellRightPressed(0, TabularColumn::Country);
    // Country text is written at once with its blanks trimmed; OK then adds it to the database's
    // country list.
    view.editorTextChanged(" Romania ");
    EXPECT_EQ(database[0].country, "Romania"); // at once, without the blanks
    view.editorOk();
    EXPECT_TRUE(database.countries().contains("Romania"));

    view.cellRightPressed(0, TabularColumn::Year);
    EXPECT_EQ(view.cellEditor().year, 1975);
    // The slider changes only the cell text; the year reaches the database on OK.
    view.yearSliderMoved(1980);
    EXPECT_EQ(view.cellText(0, TabularColumn::Year), "1980");
    EXPECT_EQ(database[0].yearReleased, 1975); // not before "OK"
    view.editorOk();
    EXPECT_EQ(database[0].yearReleased, 1980);

    view.cellRightPressed(0, TabularColumn::Comment);
    // The comment is written only on OK, to both the database record and the view entry.
    view.editorTextChanged("slow start");
    EXPECT_EQ(database[0].comment, "");
    view.editorOk();
    EXPECT_EQ(database[0].comment, "slow start");
    EXPECT_EQ(view.entry(0).comment, "slow start");

    // A right press on a repertoire column opens no editor and sets that column's mark, bit 2, at
    // once.
    view.cellRightPressed(0, TabularColumn::FirstRepertoire + 2);
    EXPECT_FALSE(view.cellEditorOpen());
    EXPECT_EQ(database[0].repertoireFlags, 0b100);
}

TEST_F(TabularViewTest, EditsNeverReachADanceOfAnotherDatabase) {
    load({dance("Hora")});
    view.open();
    view.editButtonClicked();
    database.setIdentity(Database2); // the other database, with a dance of the same name
    view.cellRightPressed(0, TabularColumn::Comment);
    view.editorTextChanged("changed");
    // After the switch, the edit reaches only the view's own entry and not the record at index 0
    // of the database now in use.
    view.editorOk();
    EXPECT_EQ(view.entry(0).comment, "changed");
    EXPECT_EQ(database[0].comment, "");
}

TEST_F(TabularViewTest, LeavingTheViewRefreshesTheSelectorWithTheEdits) {
    load({typed("A", 1), typed("B", 1)});
    // With the type filter at 2 the selector finds nothing, since both dances have type 1.
    model.setDanceType(2);
    EXPECT_EQ(model.foundCount(), 0);
    view.open();
    view.editButtonClicked();
    view.cellRightPressed(0, TabularColumn::Type);
    // Choice 1 after the header lines sets type 2 on A; edit mode is then left.
    view.choiceReleased(TabularView::kChoiceHeaderLines + 1);
    view.editButtonClicked();
    // Closing the view refreshes the selector, which now finds A.
    view.close();
    EXPECT_FALSE(view.showing());
    EXPECT_EQ(shownNames(), QStringList({"A"}));
}
