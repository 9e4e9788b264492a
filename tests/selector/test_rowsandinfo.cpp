/*
 * Checks the selector's smaller rules one at a time: colour codes turned into row colours, visible
 * rows mapped to list entries, the stored mouse-wheel amount and the routing of wheel turns to the
 * area under the cursor, the text of the dance information box, and the program profile's counts
 * and bar geometry. Each test builds its inputs by hand and compares them with fixed numbers or
 * strings, so a change to any of these rules shows up as a mismatch here rather than on screen.
 */
#include "dances.h"
#include "qtprinters.h"
#include "selector/danceinfo.h"
#include "selector/mousewheel.h"
#include "selector/programprofile.h"
#include "selector/selectorrows.h"

#include <gtest/gtest.h>

// Codes 1 to 8 pick the matching slot of the type table (1 gives 10, 8 gives 80). Code 0 gives no
// colour at all, 9 to 11 give fixed green, yellow and red, and every other code tried here, 12 and
// -1, falls back to white.
TEST(ColourCodes, TableOfCodes) {
    const std::array<Colour, 8> types = {10, 20, 30, 40, 50, 60, 70, 80};
    EXPECT_EQ(ApplyColourCode(0, types), std::nullopt);
    EXPECT_EQ(ApplyColourCode(1, types), 10u);
    EXPECT_EQ(ApplyColourCode(8, types), 80u);
    EXPECT_EQ(ApplyColourCode(9, types), rgbColour(0, 255, 0));
    EXPECT_EQ(ApplyColourCode(10, types), rgbColour(255, 255, 0));
    EXPECT_EQ(ApplyColourCode(11, types), rgbColour(255, 0, 0));
    EXPECT_EQ(ApplyColourCode(12, types), kWhite);
    EXPECT_EQ(ApplyColourCode(-1, types), kWhite);
}

// With the scroll position at -1 a row shows the entry of the same number while it is below the
// count, so row 10 of 10 is past the end. At position 22 with 24 entries, row 0 shows entry 22 + 1
// = 23, and row 1 would be entry 24, which does not exist, so -1.
TEST(SelectorScroll, RowsMapToEntries) {
    EXPECT_EQ(SelectorScroll::entryInRow(0, 10, -1), 0);
    EXPECT_EQ(SelectorScroll::entryInRow(9, 10, -1), 9);
    EXPECT_EQ(SelectorScroll::entryInRow(10, 10, -1), -1);
    EXPECT_EQ(SelectorScroll::entryInRow(0, 24, 22), 23);
    EXPECT_EQ(SelectorScroll::entryInRow(1, 24, 22), -1);
}

// "10" is kept as it is. "0", "1", "abc" and the empty text all become 2 rows, and "5000" is
// capped at 999. Only the negative amount unhooks the wheel, and it leaves 10 rows.
TEST(WheelSetting, ReadsTheStoredAmount) {
    struct Case {
        const char* text;
        int rows;
        bool hooked;
    } cases[] = {{"10", 10, true},  {"0", 2, true},   {"1", 2, true}, {"5000", 999, true},
                 {"-1", 10, false}, {"abc", 2, true}, {"", 2, true}};
    for (const auto& c : cases) {
        const WheelSetting s = wheelSettingFrom(QString::fromLatin1(c.text));
        EXPECT_EQ(s.rows, c.rows) << c.text;
        EXPECT_EQ(s.hooked, c.hooked) << c.text;
    }
}

// Each area reads and sets its own int through the lambdas, so the test can watch the router move
// the holder or the played list without any widget.
TEST(MouseWheelRouter, MovesTheFirstAreaUnderTheLastCursorPosition) {
    int holder = 10, played = 3;
    MouseWheelRouter router;
    auto area = [](int top, int* value, int max, std::optional<int> margin) {
        WheelArea a;
        a.left = 0, a.top = top, a.width = 1000, a.bottom = top + 1000;
        a.nearEndMargin = margin;
        a.position = [value] { return *value; };
        a.minimum = [] { return 0; };
        a.maximum = [max] { return max; };
        a.setPosition = [value](int v) { *value = v; };
        return a;
    };
    router.addArea(area(0, &holder, 100, 6));
    router.addArea(area(2000, &played, 5, std::nullopt));
    // One notch adds 5 to the holder, taking 10 to 15, because the cursor lies inside the first
    // area.
    router.recordCursorPixels(10, 10); // 150 twips: in the first area
    router.MouseWheelDetected(+1);
    EXPECT_EQ(holder, 15);
    router.recordCursorTwips(500, 2500);
    // The played area's maximum is 5, so a step of 5 from 3 would leave 0..5 either way; the
    // router skips the move rather than clamping it.
    router.MouseWheelDetected(+1);
    EXPECT_EQ(played, 3) << "3 + 5 would leave the range";
    router.MouseWheelDetected(-1);
    EXPECT_EQ(played, 3) << "3 - 5 would leave the range too";
    // x = 0 is the area's left edge and counts as outside, so no area takes the next notch and the
    // holder stays at 15.
    router.recordCursorTwips(0, 500); // on the left edge: outside
    router.MouseWheelDetected(+1);
    EXPECT_EQ(holder, 15);
    // The sign is flipped: a negative or zero delta scrolls by +1 and a positive delta by -1.
    EXPECT_EQ(MouseWheelRouter::directionOfDelta(-120), +1);
    EXPECT_EQ(MouseWheelRouter::directionOfDelta(0), +1);
    EXPECT_EQ(MouseWheelRouter::directionOfDelta(120), -1);
}

// Every field is filled so that each line of the information box appears. Type 2 and style 1 take
// captions from slots 1 and 0, and repertoire bits 0 and 2 of 0b101 give "Basic, Party, ", each
// with its trailing comma and space.
TEST(DanceInfo, TextLinesFollowTheDance) {
    DanceRecord d = dance(QStringLiteral("Hora"));
    d.country = QStringLiteral("Romania");
    d.choreographer = QStringLiteral("Folk");
    d.yearReleased = 1988;
    d.danceType = 2;
    d.complexity = 2;
    d.style = 1;
    d.energy = 4;
    d.lastPlayed = QDate(2024, 5, 12);
    d.repertoireFlags = 0b101;
    d.comment = QStringLiteral("Warm up");
    DanceInfoCaptions captions;
    captions.typeCaptions[1] = QStringLiteral("Couple");
    captions.styleCaptions[0] = QStringLiteral("Line");
    captions.repertoireCaptions[0] = QStringLiteral("Basic");
    captions.repertoireCaptions[2] = QStringLiteral("Party");
    // A fixed locale keeps the short date format the same on any machine, so the expected text can
    // be built with the same call.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);

    const auto info = ShowDanceInfo(d, captions, locale);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text, QStringLiteral("Dance:\tHora\n"
                                         "From:\t\tRomania\n"
                                         "Choreo/tchr:\tFolk\n"
                                         "Date:\t\t1988\n"
                                         "Type:\t\tCouple\n"
                                         "Complexity: \tMedium\n"
                                         "Style:            \tLine\n"
                                         "Energy:\tMedium - Slow\n"
                                         "Last Played:\t") +
                              locale.toString(QDate(2024, 5, 12), QLocale::ShortFormat) +
                              QStringLiteral("\nLast Taught:\n"
                                             "Repertoire:\tBasic, Party, \n"
                                             "Comment:\tWarm up"));
    // With a short comment the box uses 12 points.
    EXPECT_EQ(info->pointSize, 12);

    // Complexity 0 and style 0 drop their lines, energy 3 reads "Fast", and a 600-character
    // comment lowers the point size to 10.
    d.complexity = 0;
    d.style = 0;
    d.energy = 3;
    d.lastTaught = QDate(2024, 1, 2);
    d.comment = QString(600, u'x');
    const auto plain = ShowDanceInfo(d, captions, locale);
    EXPECT_FALSE(plain->text.contains(QStringLiteral("Complexity")));
    EXPECT_FALSE(plain->text.contains(QStringLiteral("Style")));
    EXPECT_TRUE(plain->text.contains(QStringLiteral("Energy:\t\tFast\n")));
    EXPECT_TRUE(plain->text.contains(QStringLiteral("Last Taught:\t") +
                                     locale.toString(QDate(2024, 1, 2), QLocale::ShortFormat)));
    EXPECT_EQ(plain->pointSize, 10);

    // A record with nothing filled in gives no information box at all.
    EXPECT_FALSE(ShowDanceInfo(DanceRecord{}, captions, locale).has_value());
}

namespace {

// The values are narrowed to the record's small integer field types.
DanceRecord profiled(int energy, int type, int complexity, int year) {
    DanceRecord d = dance(QStringLiteral("x"));
    d.energy = std::uint8_t(energy);
    d.danceType = std::uint8_t(type);
    d.complexity = std::uint8_t(complexity);
    d.yearReleased = std::int16_t(year);
    return d;
}

} // namespace

// The queue mixes three known dances with entries the database does not hold, such as "TEASER", an
// empty slot, "SHOW:hi", "cd track 3" and "STOP". Only A, B and C are counted, so every group adds
// up to 3, apart from Age, where C's year 1 gives no bar.
TEST(ProgramProfile, QueueAndPlayedCountsFollowTheirRules) {
    std::map<QString, DanceRecord> db = {
        {QStringLiteral("A"), profiled(4, 1, 1, 1979)},
        {QStringLiteral("B"), profiled(5, 3, 3, 1994)},
        {QStringLiteral("C"), profiled(2, 8, 2, 1)}, // year 1: no age bar for the queue
    };
    QStringList queue = {"A", "TEASER", "B", "", "SHOW:hi", "cd track 3", "C", "STOP"};
    // The profile reads the queue through the first callback and looks names up through the
    // second, which returns null for any name the map lacks.
    ProgramProfile profile([&] { return queue; },
                           [&](const QString& name) -> const DanceRecord* {
                               auto it = db.find(name);
                               return it == db.end() ? nullptr : &it->second;
                           });
    // The queue is read only when ShowProgramProfile runs, so later changes to the queue list
    // count only after the next call.
    profile.ShowProgramProfile();
    using G = ProfileGroup;
    auto values = [&](G g) {
        std::array<int, 3> v;
        for (int b = 0; b < 3; ++b)
            v[b] = profile.bars()[int(g)][b].value;
        return v;
    };
    EXPECT_EQ(values(G::Energy), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(values(G::Type), (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(values(G::Complexity), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(values(G::Age), (std::array<int, 3>{1, 0, 1}));

    // In the played column year 1 counts as Old, so with both boxes checked Age bar 0 grows from 1
    // to 2.
    profile.CountPlayedDance(db["C"]); // year 1 is Old for the played column
    profile.setPlayedChecked(true);
    EXPECT_EQ(values(G::Age), (std::array<int, 3>{2, 0, 1}));
    // With the queue box off only the played count is left: {1, 0, 0}.
    profile.setQueueChecked(false);
    EXPECT_EQ(values(G::Age), (std::array<int, 3>{1, 0, 0}));
    // At least one box stays checked: turning off the played box while the queue box is off turns
    // the queue box back on.
    profile.setPlayedChecked(false); // the other box comes back on
    EXPECT_TRUE(profile.queueChecked());

    // An entry the database does not hold (or an empty first slot) zeroes the queue part.
    queue.append(QStringLiteral("Unknown"));
    profile.ShowProgramProfile();
    EXPECT_EQ(values(G::Energy), (std::array<int, 3>{0, 0, 0}));
    queue = {"", "A"};
    profile.ShowProgramProfile();
    EXPECT_EQ(values(G::Energy), (std::array<int, 3>{0, 0, 0}));
}

// Bars are scaled to the largest count in the group: 4 gets 1080 twips and 2 gets half of that,
// 540. Each bar's top is its baseline minus its height, so the empty bar sits on the Type baseline
// at 3840 and shows the caption "0". The Age group's empty middle bar shows that group's baseline
// at 6960.
TEST(ProgramProfile, BarsStandOnTheirBaselineScaledToTheLargest) {
    ProfileCounts counts{};
    counts[int(ProfileGroup::Type)] = {4, 2, 0};
    const ProfileBars bars = profileBars(counts);
    const auto& type = bars[int(ProfileGroup::Type)];
    EXPECT_EQ(type[0].heightTwips, 1080);
    EXPECT_EQ(type[0].topTwips, 3840 - 1080);
    EXPECT_EQ(type[1].heightTwips, 540);
    EXPECT_EQ(type[2].caption, QStringLiteral("0"));
    EXPECT_EQ(type[2].heightTwips, 0);
    EXPECT_EQ(type[2].topTwips, 3840);
    EXPECT_EQ(bars[int(ProfileGroup::Age)][1].topTwips, 6960);
}
