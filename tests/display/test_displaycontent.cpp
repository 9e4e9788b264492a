/*
 * Checks DisplayContentBuilder, which turns a DisplaySource and DisplayOptions into the texts and
 * colours of one DisplayContent. The source holds what is playing, the queue, the played list and
 * any show message; dance facts are looked up by name. Each test fills source and options, calls
 * build and compares rows: six Up Next rows with a right column and a spanning flag, five
 * Previously rows, the band's heading and lines, a duration, a legend and a caption. The builder
 * is a fixture member reused across builds, and the show-message test shows it keeps state from
 * one build to the next.
 */
#include "display/displaycontent.h"
#include "displayfixture.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kSpecial = 0x00AA00;
constexpr Colour kCyan = DisplayContentBuilder::kCyan;

struct ContentTest : ::testing::Test {
    ContentTest() {
        dances.facts.insert(QStringLiteral("Hora"), {QStringLiteral("Israel"), 1, 185});
        // 179.6 s checks how a fractional length is rounded in the duration.
        dances.facts.insert(QStringLiteral("Sirba"), {QStringLiteral("Romania"), 3, 179.6});
        dances.facts.insert(QStringLiteral("Syrtos"), {QStringLiteral("Greece"), 2, 240});
        // Complexity 0 checks a dance whose difficulty column stays blank.
        dances.facts.insert(QStringLiteral("Kolo"), {QStringLiteral("Serbia"), 0, 65});
    }
    DisplayContent build() { return builder.build(source, options, dances); }
    QStringList upNextTexts(const DisplayContent& c) const {
        QStringList out;
        for (const UpNextRow& r : c.upNext)
            out << r.text;
        return out;
    }
    QStringList previousTexts(const DisplayContent& c) const {
        QStringList out;
        for (const DisplayText& r : c.previous)
            out << r.text;
        return out;
    }
    void queue(std::initializer_list<QueueEntry> entries) { source.queue = entries; }
    void played(std::initializer_list<QString> texts) {
        source.played.clear();
        for (const QString& t : texts)
            source.played.append({t, kGreen});
    }

    FakeDisplayDances dances;
    DisplayOptions options;
    DisplaySource source;
    DisplayContentBuilder builder;
};

TEST_F(ContentTest, TeachingStopAndTeaserReadAsCyanArrowsBeforeTheirDances) {
    queue({{"STOP", kSpecial},
           {"Hora", kBlue},
           {"TEASER", kSpecial},
           {"Sirba", kRed},
           {"ANNOUNCEMENTS", kSpecial}});
    const DisplayContent c = build();

    // STOP and TEASER become arrow lines over the entry that follows them, while ANNOUNCEMENTS
    // keeps its own text. The list is padded with an empty row to six.
    EXPECT_EQ(upNextTexts(c), (QStringList{"v--- Teaching ---v", "Hora", "v--- Prepare for ---v",
                                           "Sirba", "ANNOUNCEMENTS", ""}));
    EXPECT_EQ(c.upNext[0].colour, kCyan);
    EXPECT_EQ(c.upNext[1].colour, kBlue);
    EXPECT_EQ(c.upNext[2].colour, kCyan);
    EXPECT_EQ(c.upNext[3].colour, kRed);
    EXPECT_EQ(c.upNext[4].colour, kCyan);
    // The arrows span both columns; dances show their country beside them.
    EXPECT_TRUE(c.upNext[0].spans);
    EXPECT_TRUE(c.upNext[2].spans);
    EXPECT_EQ(c.upNext[1].right, "Israel");
    EXPECT_FALSE(c.upNext[1].spans);
    // ANNOUNCEMENTS has no facts, so its right column is empty, and it is not expected to span.
    EXPECT_EQ(c.upNext[4].right, "");
    EXPECT_FALSE(c.upNext[4].spans);
}

TEST_F(ContentTest, WhileADanceIsQueuedUpItStandsOnTheBandAndFirstUnderUpNext) {
    source.nowPlaying = "Hora";
    source.nowPlayingHeading = "Queuing up:";
    source.infoHeading = "From:";
    source.infoValue = "Israel";
    queue({{"Hora", kBlue}, {"Sirba", kRed}});
    const DisplayContent c = build();

    EXPECT_EQ(c.heading, "Queuing up:");
    EXPECT_EQ(c.currentLine, "Hora");
    EXPECT_EQ(c.byLabel, "  From:");
    EXPECT_EQ(c.byValue, "Israel");
    // The queued-up dance is both on the band and first under Up Next.
    EXPECT_EQ(upNextTexts(c).mid(0, 2), (QStringList{"Hora", "Sirba"}));
}

TEST_F(ContentTest, AShowMessageTakesTheBandAndTheWaitingDanceKeepsItsColour) {
    // The dance before the message has ended: the message is queued up.
    source.nowPlaying = "Break     .";
    source.showMessage = "Break     .";
    source.nowPlayingHeading = "Queuing up:";
    source.infoHeading = "From:";
    source.infoValue = "Israel";
    queue({{"SHOW:Break", kSpecial}, {"Hora", kBlue}, {"Sirba", kRed}});
    DisplayContent c = build();
    // The band shows the message without its trailing dot; the heading and the By label and value
    // are blank.
    EXPECT_EQ(c.currentLine, "Break     ");
    EXPECT_EQ(c.heading, "");
    EXPECT_EQ(c.byLabel, "");
    EXPECT_EQ(c.byValue, "");
    EXPECT_EQ(upNextTexts(c).mid(0, 3), (QStringList{"SHOW:Break", "Hora", "Sirba"}));
    EXPECT_TRUE(c.upNext[0].spans);

    // The dance after it is loaded and waits for Play; the queue starts with what follows.
    source.nowPlaying = "Hora";
    source.nowPlayingHeading = "Now Playing:";
    queue({{"Sirba", kRed}, {"Syrtos", kGreen}});
    c = build();
    EXPECT_EQ(c.currentLine, "Break     ");
    // The dance waiting for Play is put ahead of the queue, with the colour kBlue it had in the
    // previous build, when it was queue[1], and with its country.
    EXPECT_EQ(upNextTexts(c).mid(0, 3), (QStringList{"Hora", "Sirba", "Syrtos"}));
    EXPECT_EQ(c.upNext[0].colour, kBlue);
    EXPECT_EQ(c.upNext[0].right, "Israel");

    // A further refresh finds the next queue entry where the waiting dance stood.
    c = build();
    // The text stays Hora, but the colour is now queue[0]'s, kRed, so the kept colour applies for
    // just one build.
    EXPECT_EQ(c.upNext[0].text, "Hora");
    EXPECT_EQ(c.upNext[0].colour, kRed);
}

TEST_F(ContentTest, SpecialEntriesNowPlayingShowNoCountryOrDuration) {
    options.showDuration = true;
    source.infoHeading = "From:";
    source.infoValue = "Israel";
    // For special entries and show messages the By label stays, while the value and the duration
    // are blank even with durations switched on.
    for (const char* label : {"TEASER", "STOP", "ANNOUNCEMENTS", "Break     ."}) {
        SCOPED_TRACE(label);
        source.nowPlaying = label;
        const DisplayContent c = build();
        EXPECT_EQ(c.byValue, "");
        EXPECT_EQ(c.duration, "");
        EXPECT_EQ(c.byLabel, "  From:");
    }
}

TEST_F(ContentTest, DurationFollowsTheSettingAndReadsMinutesAndTwoDigitSeconds) {
    source.nowPlaying = "Hora";
    EXPECT_EQ(build().duration, "");
    options.showDuration = true;
    // 185 s reads 3:05 and 65 s reads 1:05, with seconds in two digits. 179.6 s rounds to 180,
    // which reads 3:00. A name with no facts gets no duration.
    EXPECT_EQ(build().duration, "3:05");
    source.nowPlaying = "Kolo";
    EXPECT_EQ(build().duration, "1:05");
    source.nowPlaying = "Sirba"; // 179.6 s
    EXPECT_EQ(build().duration, "3:00");
    source.nowPlaying = "Not in this database";
    EXPECT_EQ(build().duration, "");
}

TEST_F(ContentTest, PreviouslyShowsDistinctDancesNewestFirstBackToTheProgrammerChange) {
    source.nowPlaying = "Kolo";
    played(
        {"Programmer: Ann", "Old", "Programmer: Bob", "Hora", "Sirba", "Sirba", "Syrtos", "Kolo"});
    const DisplayContent c = build();
    // Reading back from the newest entry: Kolo is playing and left out, Sirba appears once, and
    // the list stops at the latest Programmer line, padded to five.
    EXPECT_EQ(previousTexts(c), (QStringList{"Syrtos", "Sirba", "Hora", "", ""}));
    EXPECT_EQ(c.previous[0].colour, kGreen);
}

TEST_F(ContentTest, PreviouslyIsEmptyRightAfterAProgrammerLine) {
    source.nowPlaying = "Hora";
    // The newest played row is a Programmer line, so nothing comes before the stop and all five
    // rows are blank.
    played({"Hora", "Sirba", "Programmer: Bob"});
    EXPECT_EQ(previousTexts(build()), (QStringList{"", "", "", "", ""}));
}

TEST_F(ContentTest, PreviouslyHoldsAtMostFiveAndSkipsBlankRows) {
    source.nowPlaying = "";
    played({"", "A", "B", "C", "", "D", "E", "F", "G"});
    // Blank rows are skipped and do not count, so the five newest names fill the list, G to C.
    EXPECT_EQ(previousTexts(build()), (QStringList{"G", "F", "E", "D", "C"}));
}

TEST_F(ContentTest, ComplexityColumnNamesTheDifficultyAndSpansNothing) {
    options.showComplexity = true;
    queue({{"Hora", kBlue},
           {"Syrtos", kBlue},
           {"Sirba", kBlue},
           {"Kolo", kBlue},
           {"STOP", kSpecial},
           {"SHOW:Tea", kSpecial}});
    const DisplayContent c = build();
    QStringList right;
    for (const UpNextRow& r : c.upNext) {
        right << r.right;
        EXPECT_FALSE(r.spans);
    }
    // Complexity 1, 2 and 3 read Easy, Medium and Difficult. Kolo's 0 and the special entries get
    // nothing, and with this column on no row spans, not even STOP.
    EXPECT_EQ(right, (QStringList{"Easy", "Medium", "Difficult", "", "", ""}));
}

TEST_F(ContentTest, LegendListsTheCaptionedTypesWithReadableText) {
    // Blank and all-space captions are skipped, so four legend boxes remain, each with the colour
    // at its caption's index.
    options.typeCaptions = {"Circle", "", "Line", "  ", "Couple", "", "", "Mixer"};
    options.typeColours = {EntryColours::rgb(255, 255, 0),
                           1,
                           EntryColours::rgb(0, 0, 128),
                           3,
                           EntryColours::rgb(90, 50, 50),
                           5,
                           6,
                           EntryColours::rgb(120, 60, 0)};
    const DisplayContent c = build();
    ASSERT_EQ(c.legend.size(), 4);
    // Text colour follows brightness. Yellow gives 0.299 * 255 + 0.587 * 255 = 225.9, bright, so
    // black; navy gives 0.114 * 128 = 14.6, dark, so white.
    EXPECT_EQ(c.legend[0], (LegendBox{"Circle", EntryColours::rgb(255, 255, 0), 0x000000}));
    EXPECT_EQ(c.legend[1], (LegendBox{"Line", EntryColours::rgb(0, 0, 128), 0xFFFFFF}));
    // 0.299 * 90 + 0.587 * 50 + 0.114 * 50 = 61.96: dark.
    EXPECT_EQ(c.legend[2].text, 0xFFFFFFu);
    // 0.299 * 120 + 0.587 * 60 = 71.1: dark.
    EXPECT_EQ(c.legend[3].text, 0xFFFFFFu);
}

TEST_F(ContentTest, CaptionNamesTheProgrammerAndBandColoursFollowTheContrastSetting) {
    EXPECT_EQ(build().caption, "DunmoPlayer Dance Hall Display - by Jorin Vask");
    source.programmer = "Ann";
    // With a programmer named, 41 spaces and a Programmer is line follow the fixed title.
    EXPECT_EQ(build().caption, "DunmoPlayer Dance Hall Display - by Jorin Vask" +
                                   QString(41, u' ') + "Programmer is: Ann");

    // The default band is light with black text. higherContrast gives a dark blue band with white
    // text, a yellow duration and lighter blue lines.
    EXPECT_EQ(build().band.back, EntryColours::rgb(160, 160, 255));
    EXPECT_EQ(build().band.text, 0x000000u);
    options.higherContrast = true;
    const BandLook look = build().band;
    EXPECT_EQ(look.back, EntryColours::rgb(0, 0, 100));
    EXPECT_EQ(look.text, 0xFFFFFFu);
    EXPECT_EQ(look.duration, EntryColours::rgb(255, 255, 0));
    EXPECT_EQ(look.lines, EntryColours::rgb(100, 100, 255));
}

TEST(DisplayOptionsTest, ColouringByDifficultyHidesTheLegend) {
    Settings s;
    s.openDatabase = Database2;
    // The legend is hidden when colouring by difficulty is set for the open database; the value 1
    // affects Database2 only. hideLegend hides it whatever database is open.
    EXPECT_FALSE(DisplayOptions::from(s).legendHidden);
    s.colourByDifficulty = 1; // Database 2
    EXPECT_TRUE(DisplayOptions::from(s).legendHidden);
    s.openDatabase = Database1;
    EXPECT_FALSE(DisplayOptions::from(s).legendHidden);
    s.hideLegend = true;
    EXPECT_TRUE(DisplayOptions::from(s).legendHidden);
}

} // namespace
