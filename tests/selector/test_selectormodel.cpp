/*
 * Drives SelectorModel through SelectorFixture as a user would: load and loadNumbered give it
 * records, setters and key methods stand for the controls, and the fixture's recorders (actions,
 * notice, settings) capture what the model asks of the rest of the program. The tests pin the
 * order rules the model keeps. A refresh rebuilds the found list from the criteria and marks each
 * record's inSelection flag. A star or head-and-tail search narrows the last refresh, not the last
 * search, and plain text only jumps. Enter queues a dance, appends it to the playlist or sends a
 * message, depending on the text and on which windows are open.
 */
#include "selector/accentfolding.h"
#include "selectorfixture.h"

namespace {

// The record is taken by value, so the caller's copy is untouched and the changed one is returned.
DanceRecord with(DanceRecord d, const std::function<void(DanceRecord&)>& set) {
    set(d);
    return d;
}

// Seven records in name order, so database[0] is Alunelul, [2] is Makedonka and [5] is Tino Mori.
// Romania and Macedonia each have two dances, Alunelul and Tino Mori carry comments, and only
// Zemer Atik has complexity 1.
std::vector<DanceRecord> folkSet() {
    return {
        with(dance("Alunelul"), [](auto& d) { d.country = "Romania", d.comment = "fast line"; }),
        with(dance("Hora Mare"), [](auto& d) { d.country = "Romania", d.danceType = 2; }),
        with(dance("Makedonka"), [](auto& d) { d.country = "Macedonia"; }),
        with(dance("Malhão"), [](auto& d) { d.country = "Portugal"; }),
        with(dance(QString::fromUtf16(u"Schöner Wälzer")), [](auto& d) { d.country = "Germany"; }),
        with(dance("Tino Mori"), [](auto& d) { d.country = "Macedonia", d.comment = "slow"; }),
        with(dance("Zemer Atik"), [](auto& d) { d.country = "Israel", d.complexity = 1; }),
    };
}

} // namespace

class SelectorModelTest : public SelectorFixture {};

TEST_F(SelectorModelTest, RefreshKeepsTheDancesThatPassAndMarksThem) {
    load(folkSet());
    EXPECT_EQ(model.foundCount(), 7);
    notice.busyChanges.clear();
    // Choosing a country runs a refresh, which keeps the two Macedonian dances and sets
    // inSelection on their records only.
    model.chooseCountry(QStringLiteral("Macedonia"));
    EXPECT_EQ(shownNames(), QStringList({"Makedonka", "Tino Mori"}));
    EXPECT_FALSE(model.allCountriesChecked());
    EXPECT_TRUE(database[2].inSelection);
    EXPECT_FALSE(database[0].inSelection);
    // The busy pointer shows for the refresh and goes after it.
    EXPECT_EQ(notice.busyChanges, QList<bool>({true, false}));

    // Complexity 1 is held only by Zemer Atik from Israel, so under Macedonia nothing is left
    // until every country is allowed again.
    model.setComplexity(1);
    EXPECT_EQ(model.foundCount(), 0);
    model.chooseAllCountries();
    EXPECT_EQ(shownNames(), QStringList({"Zemer Atik"}));
    EXPECT_EQ(actions.hierarchyCloses, 1);
}

// After each search, an empty box refreshes back to all seven. "*walz" reaches Schöner Wälzer
// through folding, "?*MORI" reads names and comments, and "ma*" keeps both names that run on past
// "Ma".
TEST_F(SelectorModelTest, SearchSyntaxNarrowsTheRefreshedList) {
    load(folkSet());
    struct Case {
        const char16_t* text;
        QStringList names;
    } cases[] = {
        {u"*walz", {QString::fromUtf16(u"Schöner Wälzer")}},
        {u"?fast", {"Alunelul"}},
        {u"*?slow", {"Tino Mori"}},
        {u"?*MORI", {"Tino Mori"}},
        {u"ma*ka", {"Makedonka"}},
        {u"ma*", {"Makedonka", QString::fromUtf16(u"Malhão")}},
        {u"*zz", {}},
    };
    for (const auto& c : cases) {
        model.setSearchText(QString::fromUtf16(c.text));
        EXPECT_EQ(shownNames(), c.names) << QString::fromUtf16(c.text).toStdString();
        model.setSearchText(QString());
        EXPECT_EQ(model.foundCount(), 7) << "an empty box refreshes";
    }
}

// The second search starts again from the two Romanian dances the refresh left, not from the
// single dance the first search left, so "*a" finds both.
TEST_F(SelectorModelTest, SearchStartsAgainFromTheLastRefreshNotFromTheLastSearch) {
    load(folkSet());
    model.chooseCountry(QStringLiteral("Romania"));
    model.setSearchText(QStringLiteral("*hora"));
    EXPECT_EQ(shownNames(), QStringList({"Hora Mare"}));
    model.setSearchText(QStringLiteral("*a"));
    EXPECT_EQ(shownNames(), QStringList({"Alunelul", "Hora Mare"}));
}

// The star text stays in the box and searches all 40 names, not just Dance 015: Dance 003 and
// Dance 030 to 039 make 11.
TEST_F(SelectorModelTest, AStarSearchTypedRightAfterAHeadAndTailSearchIsKept) {
    loadNumbered(40);
    model.setSearchText(QStringLiteral("dance 01*5"));
    model.setSearchText(QStringLiteral("*03"));
    EXPECT_EQ(model.searchText(), QStringLiteral("*03"));
    EXPECT_EQ(shownNames(), QStringList({"Dance 003", "Dance 030", "Dance 031", "Dance 032",
                                         "Dance 033", "Dance 034", "Dance 035", "Dance 036",
                                         "Dance 037", "Dance 038", "Dance 039"}));
}

// Plain text ends the head-and-tail mode, brings all 40 back and then jumps, so the top row is
// Dance 030.
TEST_F(SelectorModelTest, PlainTextAfterAHeadAndTailSearchGetsTheWholeListBack) {
    loadNumbered(40);
    model.setSearchText(QStringLiteral("dance 01*5"));
    EXPECT_TRUE(model.headAndTailInEffect());
    EXPECT_EQ(shownNames(), QStringList({"Dance 015"}));
    model.setSearchText(QStringLiteral("dance 03"));
    EXPECT_FALSE(model.headAndTailInEffect());
    EXPECT_EQ(model.foundCount(), 40);
    EXPECT_EQ(model.row(0).caption, QStringLiteral("Dance 030")); // and it jumped
}

// A refresh keeps a plain text and jumps to it again. A star search is dropped instead: the box
// empties and "*07" no longer limits the 11 names it found (007 and 070 to 079).
TEST_F(SelectorModelTest, RefreshRepeatsAPlainSearchButDropsAStarSearch) {
    loadNumbered(100);
    model.setSearchText(QStringLiteral("dance 05"));
    EXPECT_EQ(model.row(0).caption, QStringLiteral("Dance 050"));
    model.setPreferredOnly(false); // any refresh
    EXPECT_EQ(model.searchText(), QStringLiteral("dance 05"));
    EXPECT_EQ(model.row(0).caption, QStringLiteral("Dance 050"));

    model.setSearchText(QStringLiteral("*07"));
    EXPECT_EQ(model.foundCount(), 11);
    model.setPreferredOnly(false);
    EXPECT_EQ(model.searchText(), QString());
    EXPECT_EQ(model.foundCount(), 100);
}

// Both names contain E. The week box keeps only the dance played three days ago and does not touch
// the search text.
TEST_F(SelectorModelTest, FilledWeekBoxLeavesTheSearchBoxAlone) {
    auto played = dance("Played");
    played.lastPlayed = today().addDays(-3);
    load({dance("Never"), played});
    model.setSearchText(QStringLiteral("*e"));
    model.setWeekBox(SelectorModel::WeekBox::PlayedWithin, QStringLiteral("1"));
    EXPECT_EQ(shownNames(), QStringList({"Played"}));
    EXPECT_EQ(model.searchText(), QStringLiteral("*e"));
}

// With substrings on, plain text searches names. "*mor" does nothing, so the list stays as it was.
TEST_F(SelectorModelTest, SubstringBoxTurnsPlainTextIntoANameSearch) {
    load(folkSet());
    model.setSearchSubstrings(true);
    model.setSearchText(QStringLiteral("mor"));
    EXPECT_EQ(shownNames(), QStringList({"Tino Mori"}));
    // With substrings a leading "*" does nothing: the list stays as it was.
    model.setSearchText(QStringLiteral("*mor"));
    EXPECT_EQ(shownNames(), QStringList({"Tino Mori"}));
    // Turning the box off re-reads the text by the other rules: plain text only jumps.
    model.setSearchText(QStringLiteral("mor"));
    // Turning the box off reads "mor" again as a plain jump, so the full seven come back and the
    // text stays.
    model.setSearchSubstrings(false);
    EXPECT_EQ(model.foundCount(), 7);
    EXPECT_EQ(model.searchText(), QStringLiteral("mor"));
}

// The second flag stands for Backspace and the fourth for Escape, as the last calls show; the
// fifth says whether text is selected.
TEST_F(SelectorModelTest, TypingOverASelectionLeavesJustTheTypedCharacter) {
    loadNumbered(30);
    model.setSearchText(QStringLiteral("dance 02"));
    // Whole text selected: the key becomes a Backspace, which empties the box.
    EXPECT_EQ(model.searchKeyPressed(QStringLiteral("x"), false, false, false, true),
              SelectorModel::KeyOutcome::TypeBackspace);
    // After the Backspace has emptied the box, the model puts the remembered key in its place.
    model.setSearchText(QString());
    EXPECT_EQ(model.searchText(), QStringLiteral("x"));

    // Part selected: whatever the deletion leaves is replaced as well.
    model.setSearchText(QStringLiteral("dance"));
    model.searchKeyPressed(QStringLiteral("q"), false, false, false, true);
    model.setSearchText(QStringLiteral("dan"));
    EXPECT_EQ(model.searchText(), QStringLiteral("q"));

    // Backspace over a selection and keys without a selection are ordinary keys.
    EXPECT_EQ(model.searchKeyPressed(QString(), true, false, false, true),
              SelectorModel::KeyOutcome::PassOn);
    EXPECT_EQ(model.searchKeyPressed(QStringLiteral("y"), false, false, false, false),
              SelectorModel::KeyOutcome::PassOn);
    EXPECT_EQ(model.searchKeyPressed(QString(), false, false, true, false),
              SelectorModel::KeyOutcome::Swallow); // Escape
}

// A third Enter in a row with the same match queues nothing; typing another key clears that count.
TEST_F(SelectorModelTest, EnterQueuesTheFirstVisibleMatchButNotThreeTimesInARow) {
    load(folkSet());
    type(QStringLiteral("*mori"));
    pressEnter();
    pressEnter();
    pressEnter();
    EXPECT_EQ(actions.queued, QStringList({"Tino Mori", "Tino Mori"}));
    type(QStringLiteral("x")); // any other key forgets the last two
    model.setSearchText(QStringLiteral("*mori"));
    pressEnter();
    EXPECT_EQ(actions.queued.size(), 3);
}

// Plain text only jumps, so Enter looks for a row whose folded text holds WALZ.
TEST_F(SelectorModelTest, EnterMatchesFoldedRowTextOrFallsBackToTheTopRow) {
    load(folkSet());
    model.setSearchText(QStringLiteral("walz")); // a plain text jumps; Enter looks in the rows
    pressEnter();
    EXPECT_EQ(actions.queued, QStringList({QString::fromUtf16(u"Schöner Wälzer")}));

    actions.queued.clear();
    model.setSearchText(QStringLiteral("?nothing"));
    pressEnter();
    EXPECT_TRUE(actions.queued.isEmpty()) << "the list is empty, no top row";
    // The box is emptied first so that "zzz" acts on the full list again and not on the empty one
    // left by "?nothing".
    model.setSearchText(QString());
    model.setSearchText(QStringLiteral("zzz"));
    pressEnter();
    EXPECT_TRUE(actions.queued.isEmpty()) << "no row holds ZZZ and the text has no ?";

    // A head-and-tail text queues the top row.
    model.setSearchText(QStringLiteral("ma*a"));
    pressEnter();
    EXPECT_EQ(actions.queued, QStringList({"Makedonka"}));
}

// A text starting with "=" is queued as "SHOW:" plus the rest. Only a later Enter, made while the
// queue already held an entry, refreshes the display.
TEST_F(SelectorModelTest, EnterWithAnEqualsSignMakesAShowMessage) {
    load(folkSet());
    model.setSearchText(QStringLiteral("=Break for tea"));
    pressEnter();
    EXPECT_EQ(actions.queued, QStringList({"SHOW:Break for tea"}));
    EXPECT_EQ(actions.displayRefreshes, 0) << "the queue was empty";
    pressEnter();
    EXPECT_EQ(actions.displayRefreshes, 1);

    actions.editorOpen = true;
    pressEnter();
    // With the playlist editor open the message goes to the playlist, with colour 2.
    EXPECT_EQ(actions.playlist, QStringList({"SHOW:Break for tea"}));
    EXPECT_EQ(actions.playlistColours, QList<int>({2}));
}

// The editor takes the place of the queue, with the same limit of two Enters in a row. At 228
// entries the playlist is left unchanged and one popup explains why.
TEST_F(SelectorModelTest, EnterWithThePlaylistEditorOpenAppendsToThePlaylist) {
    load(folkSet());
    actions.editorOpen = true;
    model.setSearchText(QStringLiteral("*zemer"));
    pressEnter();
    pressEnter();
    pressEnter();
    EXPECT_EQ(actions.playlist, QStringList({"Zemer Atik", "Zemer Atik"}));
    EXPECT_TRUE(actions.queued.isEmpty());

    actions.playlist = QStringList(228, QStringLiteral("x"));
    pressEnter();
    EXPECT_EQ(actions.playlist.size(), 228);
    ASSERT_EQ(actions.popups.size(), 1);
    EXPECT_EQ(actions.popups[0],
              QStringLiteral("\n\n The playlist is full with the maximum number of entries."));
}

// In the tabular view every text is passed on and the model's own list stays at seven. Enter sends
// the upper-cased find text "HOR" with a 1.
TEST_F(SelectorModelTest, TheTabularViewTakesTheSearchText) {
    load(folkSet());
    actions.tabular = true;
    model.setSearchText(QStringLiteral("*mo"));
    model.setSearchText(QStringLiteral("ho"));
    model.setSearchText(QStringLiteral("?hor"));
    pressEnter();
    EXPECT_EQ(actions.tabularCalls,
              QStringList({"scroll:*mo", "scroll:ho", "match:?hor", "enter:HOR:1"}));
    EXPECT_EQ(model.foundCount(), 7);
}

// Only a drop that takes the last visible slot produces the push-down notice. Row 20 lies past the
// seven dances and is blank, so nothing is queued.
TEST_F(SelectorModelTest, LeftBoxPressDropsOnTheQueueAndReportsAPushDown) {
    load(folkSet());
    model.queueRow(1);
    EXPECT_TRUE(actions.notices.isEmpty());
    actions.lastSlotTakenAfterDrop = true;
    model.queueRow(2);
    EXPECT_EQ(actions.queued, QStringList({"Hora Mare", "Makedonka"}));
    EXPECT_EQ(actions.notices,
              QStringList({"We placed your dance at bottom of the visible Program Queue.  All "
                           "later dances have been pushed down"}));
    model.queueRow(20); // blank row
    EXPECT_EQ(actions.queued.size(), 2);
}

// 23 dances fit without a scroll bar. With 24 the bar appears at -1 with maximum 22, and at 22 row
// 0 shows entry 22 + 1 = 23 while the other 22 rows are blank.
TEST_F(SelectorModelTest, ScrollRangeAndBlankRows) {
    loadNumbered(23);
    EXPECT_FALSE(model.scrollBarShown());
    EXPECT_EQ(model.row(22).caption, QStringLiteral("Dance 022"));

    loadNumbered(24);
    ASSERT_TRUE(model.scrollBarShown());
    EXPECT_EQ(model.scrollPosition(), -1);
    EXPECT_EQ(model.scrollMaximum(), 22);
    model.setScrollPosition(22);
    QStringList expected(23, QString());
    expected[0] = QStringLiteral("Dance 023");
    EXPECT_EQ(rowCaptions(), expected);

    // A search that shrinks the list shows it from the top with blank rows after it.
    model.setSearchText(QStringLiteral("*02"));
    EXPECT_EQ(model.scrollPosition(), -1);
    EXPECT_EQ(rowCaptions().mid(0, 5),
              QStringList({"Dance 002", "Dance 020", "Dance 021", "Dance 022", "Dance 023"}));
    EXPECT_TRUE(model.row(5).blank);
}

// The remembered jump text starts as "a". Typing "a" scrolls to the top but keeps the last real
// jump text, as planJump does.
TEST_F(SelectorModelTest, QuickJumpScrollsAndRemembersTheText) {
    loadNumbered(100);
    EXPECT_EQ(model.LastJumpText(), QStringLiteral("a"));
    type(QStringLiteral("dance 07"));
    EXPECT_EQ(model.row(0).caption, QStringLiteral("Dance 070"));
    EXPECT_EQ(model.LastJumpText(), QStringLiteral("dance 07"));
    model.setSearchText(QStringLiteral("a"));
    EXPECT_EQ(model.scrollPosition(), -1);
    EXPECT_EQ(model.LastJumpText(), QStringLiteral("dance 07"));
}

// Each type colour is its table slot, so type 3 gives 3. By difficulty, complexity 1 turns green,
// complexity 0 takes the type-8 colour and complexity 4 is white. Preferred dances are bold.
TEST_F(SelectorModelTest, RowsCarryColourBoldAndStrikeThrough) {
    settings.typeColours[Database1] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto easy = with(dance("A"), [](auto& d) { d.complexity = 1, d.danceType = 3; });
    auto none = with(dance("B"), [](auto& d) { d.complexity = 0, d.preferred = 1; });
    auto odd = with(dance("C"), [](auto& d) { d.complexity = 4, d.playedThisSession = true; });
    load({easy, none, odd});

    EXPECT_EQ(model.row(0).colour, 3u);
    settings.colourByDifficulty = 2; // Database 1 by difficulty
    EXPECT_EQ(model.row(0).colour, kGreen);
    EXPECT_EQ(model.row(1).colour, 8u); // no complexity: the type-8 colour
    EXPECT_EQ(model.row(2).colour, kWhite);
    EXPECT_TRUE(model.row(1).bold);
    EXPECT_FALSE(model.row(0).bold);

    EXPECT_FALSE(model.row(2).struck);
    // Turning on the duplicate warning strikes through dances played this session and stores 1 in
    // the settings.
    model.setDuplicateWarning(true);
    EXPECT_TRUE(model.row(2).struck);
    EXPECT_EQ(settings.duplicateWarning[Database1], 1);

    EXPECT_EQ(model.row(0).tooltip, QString());
    // Tooltips stay empty until path tooltips are switched on.
    settings.doPathTooltips = true;
    EXPECT_EQ(model.row(0).tooltip, QStringLiteral("/music"));
}

// Every kind of criterion is changed so that the two clearing commands can be told apart.
TEST_F(SelectorModelTest, ClearingCommandsResetTheCriteria) {
    settings.yearSliderMin[Database1] = 1950;
    settings.yearSliderMax[Database1] = 2020;
    load(folkSet());
    model.setComplexity(1);
    model.setRepertoireBox(2, true);
    model.setUseYearRange(true);
    model.setYearFrom(2000);
    model.setSearchSubstrings(true);
    model.chooseCountry(QStringLiteral("Israel"));
    model.editChoreographerText(QStringLiteral("x"));
    model.setWeekBox(SelectorModel::WeekBox::NotTaughtWithin, QStringLiteral("3"));
    model.setSearchText(QStringLiteral("zem"));
    actions.favourites = true;

    // The major clear keeps the repertoire box (box 2 is mask 4), the year-range switch and the
    // substrings box. It puts the years back to the slider ends 1950 and 2020, allows every
    // country, leaves the favourites view and empties the search box.
    model.clearMajorSelections();
    SelectionCriteria expected;
    expected.repertoireMask = 4;
    expected.useYearRange = true;
    expected.yearFrom = 1950;
    expected.yearTo = 2020;
    EXPECT_EQ(model.criteria(), expected);
    EXPECT_TRUE(model.allCountriesChecked());
    EXPECT_TRUE(model.searchSubstrings());
    EXPECT_FALSE(actions.favourites);
    EXPECT_EQ(model.searchText(), QString());

    // The full clear also drops the repertoire mask, the year range and substrings, and all seven
    // come back.
    model.superClear();
    expected.repertoireMask = 0;
    expected.useYearRange = false;
    EXPECT_EQ(model.criteria(), expected);
    EXPECT_FALSE(model.searchSubstrings());
    EXPECT_EQ(model.foundCount(), 7);
}

// While the favourites view is shown, a criterion change does not refresh the list, yet the busy
// pointer still turns on and then off.
TEST_F(SelectorModelTest, FavouritesViewTakesThePlaceOfARefresh) {
    load(folkSet());
    actions.favourites = true;
    notice.busyChanges.clear();
    model.setComplexity(1);
    EXPECT_EQ(model.foundCount(), 7) << "the favourites view shows its own list";
    // Leaving early for the favourites view still takes the busy pointer away.
    EXPECT_EQ(notice.busyChanges, QList<bool>({true, false}));
}

// The list starts with "  ALL", then the region names, then the countries in order. A letter key
// moves to the next country with that letter, wraps after the last one, and when no country has
// that letter it moves to the first country after it, here Macedonia for J.
TEST_F(SelectorModelTest, LetterKeysStepThroughTheCountries) {
    load(folkSet());
    settings.regionNames[0] = QStringLiteral(" Balkan (Macedonia, Romania)");
    EXPECT_EQ(model.countryItems().mid(0, 3),
              QStringList({"  ALL", " Balkan (Macedonia, Romania)", "Germany"}));
    model.countryLetterKey(u'm');
    EXPECT_EQ(model.countryText(), QStringLiteral("Macedonia"));
    EXPECT_EQ(shownNames(), QStringList({"Makedonka", "Tino Mori"}));
    model.countryLetterKey(u'p');
    EXPECT_EQ(model.countryText(), QStringLiteral("Portugal"));
    model.countryLetterKey(u'r');
    model.countryLetterKey(u'r'); // the last R: wraps to the first R
    EXPECT_EQ(model.countryText(), QStringLiteral("Romania"));
    model.countryLetterKey(u'j'); // no J: the first entry after it
    EXPECT_EQ(model.countryText(), QStringLiteral("Macedonia"));

    // A region covers the countries named in it, so Macedonia and Romania give four dances. A
    // blank country text goes back to "  ALL".
    model.chooseCountry(QStringLiteral(" Balkan (Macedonia, Romania)"));
    EXPECT_EQ(model.foundCount(), 4);
    model.editCountryText(QStringLiteral("   "));
    EXPECT_EQ(model.countryText(), QStringLiteral("  ALL"));
}

// When the range is off, From starts at the slider minimum. Setting To below From finds nothing,
// and switching the range off puts both ends back to 1900 and 2030.
TEST_F(SelectorModelTest, YearRangeOffPutsTheSlidersBackToTheEnds) {
    settings.yearSliderMin[Database1] = 1900;
    settings.yearSliderMax[Database1] = 2030;
    auto old = with(dance("Old"), [](auto& d) { d.yearReleased = 1960; });
    auto recent = with(dance("Recent"), [](auto& d) { d.yearReleased = 2010; });
    load({old, recent});
    EXPECT_EQ(model.criteria().yearFrom, 1900);
    model.setUseYearRange(true);
    model.setYearFrom(2000);
    EXPECT_EQ(shownNames(), QStringList({"Recent"}));
    model.setYearTo(1990);
    EXPECT_EQ(model.foundCount(), 0) << "From above To";
    model.setUseYearRange(false);
    EXPECT_EQ(model.criteria().yearFrom, 1900);
    EXPECT_EQ(model.criteria().yearTo, 2030);
    EXPECT_EQ(model.foundCount(), 2);
}

// A remembered mask of 5 is restored as is and -1 gives 0. A stored substrings value of 1 turns
// the box on.
TEST_F(SelectorModelTest, RepertoireStartsFromTheRememberedBoxes) {
    settings.rememberedRepertoire = 5;
    settings.searchSubstrings = 1;
    model.restoreFromSettings();
    EXPECT_EQ(model.criteria().repertoireMask, 5);
    EXPECT_TRUE(model.searchSubstrings());
    settings.rememberedRepertoire = -1;
    model.restoreFromSettings();
    EXPECT_EQ(model.criteria().repertoireMask, 0);
}

// The search keys come from the names as they are at the next refresh: "Tìno" is found by folding,
// while "Ţino Mori" no longer matches "*tino".
TEST_F(SelectorModelTest, ARenamedDanceIsFoundUnderItsNewName) {
    load(folkSet());
    model.setSearchText(QStringLiteral("*tino"));
    EXPECT_EQ(model.foundCount(), 1);
    database[5].displayName = QString::fromUtf16(u"Ţino Mori");
    database[0].displayName = QString::fromUtf16(u"Tìno");
    model.setSearchText(QString());
    model.setSearchText(QStringLiteral("*tino"));
    EXPECT_EQ(shownNames(), QStringList({QString::fromUtf16(u"Tìno")}));
}

// Shrinking the records without a refresh leaves rows blank instead of reading past the end. The
// 40 entries keep their places until RefreshSelector rebuilds the list from the five records left.
TEST_F(SelectorModelTest, AShrunkenDatabaseBeforeItsRefreshLeavesRowsBlank) {
    loadNumbered(40);
    model.setScrollPosition(10);
    database.records().resize(5);
    EXPECT_TRUE(model.row(0).blank);
    model.JumpToName(QStringLiteral("dance 2"));
    // The entries keep their places; those whose records are gone have no name.
    const QStringList names = model.selectorNames();
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names[4], QStringLiteral("Dance 004"));
    EXPECT_EQ(names.mid(5), QStringList(35, QString()));
    model.RefreshSelector();
    EXPECT_EQ(model.foundCount(), 5);
    EXPECT_EQ(model.row(4).caption, QStringLiteral("Dance 004"));
}
