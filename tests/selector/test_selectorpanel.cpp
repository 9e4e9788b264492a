/*
 * Exercises the selector panel model: box presses with each mouse button, name clicks that open
 * the dance editor, drops of list entries onto rows, mouse-wheel scrolling and hovering over a
 * name. The panel reads the fixture's model, database and settings, and reports through the
 * fixture's actions object, whose recorded lists and counters the tests check. A hover strip and a
 * program profile are wired up here and passed to the panel by reference. The member order below
 * makes sure both exist before the panel is built.
 */
#include "selector/hoverstrip.h"
#include "selector/mousewheel.h"
#include "selector/programprofile.h"
#include "selector/selectorpanelmodel.h"
#include "selectorfixture.h"

class SelectorPanelTest : public SelectorFixture {
protected:
    HoverStrip hover{database, settings};
    // The profile gets two callbacks: one reads the queue entries now visible through actions, and
    // one finds a dance record by name in the database.
    ProgramProfile profile{[this] { return actions.visibleQueueEntries(); },
                           [this](const QString& name) -> const DanceRecord* {
                               const int i = database.FindDance(name);
                               // An index at or past count is taken as not found, so the lookup
                               // returns nullptr instead of indexing past the end.
                               return i < database.count() ? &database[i] : nullptr;
                           }};
    // Members are built in declaration order, so hover and profile already exist when the panel
    // takes references to them.
    SelectorPanelModel panel{model, database, settings, actions, hover, profile};
};

TEST_F(SelectorPanelTest, RightPressShowsInformationAndPlaysASnippetOnlyWhenIdle) {
    loadNumbered(3);
    // With three dances loaded, box 1 shows the second one, "Dance 001", whose information text
    // heads the pop-up.
    auto info = panel.boxPressed(1, SelectorPanelModel::Button::Right);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->text.startsWith(QStringLiteral("Dance:\tDance 001\n")));
    // When idle, a right press plays a snippet of that dance, and releasing the button ends it,
    // counted once.
    EXPECT_EQ(actions.snippets, QStringList({"Dance 001"}));
    panel.boxReleased(SelectorPanelModel::Button::Right);
    EXPECT_EQ(actions.snippetEnds, 1);

    // While a dance plays: the pop-up still shows, but no snippet, and the release stops nothing.
    actions.playing = true;
    // A middle press returns the pop-up too, but with playing set the snippet list keeps its
    // single entry.
    EXPECT_TRUE(panel.boxPressed(2, SelectorPanelModel::Button::Middle));
    panel.boxReleased(SelectorPanelModel::Button::Middle);
    EXPECT_EQ(actions.snippets.size(), 1);
    EXPECT_EQ(actions.snippetEnds, 1);

    // Blank rows do nothing.
    actions.playing = false;
    // Row 10 is past the three loaded dances, so the press returns nothing and plays nothing.
    EXPECT_FALSE(panel.boxPressed(10, SelectorPanelModel::Button::Right));
    EXPECT_EQ(actions.snippets.size(), 1);
}

TEST_F(SelectorPanelTest, LeftPressWithThePlaylistFullAddsNothing) {
    loadNumbered(3);
    // With the editor open, a left press adds the dance to the playlist.
    actions.editorOpen = true;
    panel.boxPressed(0, SelectorPanelModel::Button::Left);
    EXPECT_EQ(actions.playlist, QStringList({"Dance 000"}));
    // Here 228 entries count as a full playlist: the next left press leaves the size at 228 and
    // raises exactly one pop-up.
    actions.playlist = QStringList(228, QStringLiteral("x"));
    panel.boxPressed(0, SelectorPanelModel::Button::Left);
    EXPECT_EQ(actions.playlist.size(), 228);
    EXPECT_EQ(actions.popups.size(), 1);
}

TEST_F(SelectorPanelTest, NameClickTellsTheEditorWhereTheDanceStands) {
    loadNumbered(50);
    model.setScrollPosition(9);
    // With the scroll position at 9, name 2 is expected at database index 12 and selector position
    // 12, so with nothing filtered out the two agree; foundCount and selectorNames cover all 50
    // dances.
    panel.nameClicked(2);
    ASSERT_EQ(actions.editorRequests.size(), 1);
    const DanceEditorRequest& r = actions.editorRequests[0];
    EXPECT_EQ(r.databaseIndex, 12);
    EXPECT_EQ(r.selectorPosition, 12);
    EXPECT_EQ(r.scrollPosition, 9);
    EXPECT_EQ(r.foundCount, 50);
    EXPECT_EQ(r.selectorNames.size(), 50);
}

TEST_F(SelectorPanelTest, DropsRemoveFromTheirSourceList) {
    loadNumbered(3);
    actions.queued = {"q0", "q1", "q2", "q3", "q4"};
    actions.holder = {"h0", "h1", "h2", "h3"};
    actions.playlist = {QStringLiteral("a"), QStringLiteral("b")};
    using Source = SelectorPanelModel::DropSource;
    // Each drop names its source list, the row it landed on and the text that was dragged.
    auto drop = [&](Source source, int row, const char* text) {
        panel.dropOnRows(source, row, QString::fromLatin1(text));
    };
    // A drop removes an entry only when the row lies inside the source list and that row still
    // holds the dragged text; q4, h2 and b each match, giving one removal per list.
    drop(Source::Queue, 4, "q4");
    drop(Source::Holder, 2, "h2");
    drop(Source::Playlist, 1, "b");
    drop(Source::Playlist, 2, "b"); // beyond the playlist
    // Row 3 of the holder is h3, not this text, so nothing is removed; a drop from Other never
    // removes anything.
    drop(Source::Holder, 3, "    * * * * * * *");
    drop(Source::Other, 0, "q0");
    // Rows that show another entry than the one dragged: the list moved during the drag.
    drop(Source::Queue, 1, "q2");
    drop(Source::Holder, 0, "h1");
    drop(Source::Playlist, 0, "b");
    EXPECT_EQ(actions.removedFromQueue, QList<int>({4}));
    EXPECT_EQ(actions.removedFromHolder, QList<int>({2}));
    EXPECT_EQ(actions.removedFromPlaylist, QList<int>({1}));
}

TEST_F(SelectorPanelTest, WheelStepsSlowDownNearTheEnds) {
    loadNumbered(100); // maximum 98
    // The wheel amount is kept as text in the settings; "10" asks for ten-row steps.
    settings.wheelScrollAmount = QStringLiteral("10");
    struct Case {
        int from;
        int direction;
        int to;
    } cases[] = {
        {82, +1, 92},               // 82 + 10 = 92, not beyond 98 - 6
        {83, +1, 84},               // 83 + 10 > 92: one row
        {97, +1, 98}, {98, +1, 98}, // already at the end
        {17, -1, 7},                // 17 - 10 = 7, not below 7
        {16, -1, 15},               // 16 - 10 < 7: one row
        {-1, -1, -1},
    };
    // Each case sets its own starting position, so no case depends on the one before; the last
    // shows a position of -1 left where it is by a downward step.
    for (const auto& c : cases) {
        model.setScrollPosition(c.from);
        panel.MouseWheelDetected(c.direction);
        // The message names the starting position and direction of a failing case.
        EXPECT_EQ(model.scrollPosition(), c.to) << c.from << " " << c.direction;
    }
}

TEST_F(SelectorPanelTest, HoverFillsTheStripAndResetsTheHeadings) {
    auto d = dance(QStringLiteral("Hora"));
    // Energy 5 and complexity 3 are expected to read as "Medium - Fast" and "Difficult".
    d.energy = 5;
    d.complexity = 3;
    // 244.6 seconds rounds to 245, which shows as 4:05 (4 × 60 + 5).
    d.durationSeconds = 244.6;
    d.country = QStringLiteral("Romania");
    // A choreographer starting with two blanks is expected to show as a single blank in the strip.
    d.choreographer = QStringLiteral("  Choreo unknown");
    d.comment = QStringLiteral("line");
    // With both country flags set, the shared field shows the country, Romania, and the place
    // caption reads "From:".
    settings.showCountryWhilePlaying = {true, true};
    load({d});
    panel.nameHovered(0);
    const HoverInfo& info = hover.info();
    EXPECT_TRUE(info.labelsVisible);
    EXPECT_EQ(info.energy, QStringLiteral("Medium - Fast"));
    EXPECT_EQ(info.complexity, QStringLiteral("Difficult"));
    EXPECT_EQ(info.choreographer, QStringLiteral(" "));
    EXPECT_EQ(info.countryOrChoreographer, QStringLiteral("Romania"));
    EXPECT_EQ(info.duration, QStringLiteral("4:05"));
    EXPECT_TRUE(info.commentVisible);
    // Hovering also resets the headings once through actions.
    EXPECT_EQ(actions.headingResets, 1);
    EXPECT_EQ(hover.placeCaption(), QStringLiteral("From:"));

    // A name the database does not hold gives an empty record, which hides the labels and the
    // comment.
    hover.ShowHoverInfo(QStringLiteral("SHOW:tea"));
    EXPECT_FALSE(hover.info().labelsVisible);
    EXPECT_FALSE(hover.info().commentVisible) << "not found: an empty record";
}
