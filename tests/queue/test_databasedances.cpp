/*
 * Tests the adapter that answers queue lookups from a dance database and its settings: membership,
 * colours, strikes and teaching dates. Each test edits the database records or settings in place
 * and then asks the adapter, so the answers must reflect the current records rather than a copy.
 * colourOfCode gives the adapter a colour rule whose outputs are easy to check by hand.
 */
#include "core/dancedatabase.h"
#include "queue/queueentrydatabasedances.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <gtest/gtest.h>

namespace {

// Codes 1..8 the type colours, 9 and up a colour of their own, 0 unchanged.
std::optional<Colour> colourOfCode(int code, const std::array<Colour, 8>& types) {
    // Code 0 means no colour is set; codes 1 to 8 index the type colours, so code 5 gives
    // types[4]; code 9 and up give 1000 plus the code, so 1010 means code 10.
    if (code == 0)
        return std::nullopt;
    if (code <= 8)
        return types[std::size_t(code - 1)];
    return Colour(1000 + code);
}

DanceRecord dance(const QString& name, int type, int complexity, bool played = false) {
    DanceRecord d;
    d.displayName = name;
    d.danceType = std::uint8_t(type);
    d.complexity = std::uint8_t(complexity);
    d.playedThisSession = played;
    return d;
}

struct DatabaseDancesTest : ::testing::Test {
    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    QueueEntryDatabaseDances dances{database, settings, colourOfCode};

    void SetUp() override {
        database.records() = {dance("Alunelul", 3, 0, true), dance("Hora", 5, 2)};
        settings.openDatabase = Database2;
        // Type colours 11 to 18 make code n come out as 10 + n, so Hora, type 5, is coloured 15.
        settings.typeColours[Database2] = {11, 12, 13, 14, 15, 16, 17, 18};
    }
};

TEST_F(DatabaseDancesTest, ColoursFollowTheOpenDatabasesColourCodeRule) {
    EXPECT_EQ(dances.danceColour("Hora", 0), 15u);
    // A missing name uses colour code 1, giving 11; special entries give 12, the code 2 colour.
    EXPECT_EQ(dances.danceColour("Missing", 0), 11u); // colour code 1
    EXPECT_EQ(dances.specialEntryColour(), 12u);
    // With difficulty colouring on for Database 2, Hora's complexity 2 yields 1010, the colour of
    // code 10.
    settings.colourByDifficulty = 1; // bit 0: Database 2
    EXPECT_EQ(dances.danceColour("Hora", 0), 1010u);
    EXPECT_EQ(dances.danceColour("Alunelul", 0), 18u); // no complexity: the type-8 colour
}

TEST_F(DatabaseDancesTest, StrikesAndTeachingDatesGoThroughTheRecords) {
    EXPECT_TRUE(dances.isDance("Hora"));
    EXPECT_FALSE(dances.isDance("hora"));
    // Alunelul was played this session but is not struck until the duplicate warning is set for
    // the open database.
    EXPECT_FALSE(dances.isStruck("Alunelul")); // Duplicate Warning off
    settings.duplicateWarning[Database2] = 1;
    EXPECT_TRUE(dances.isStruck("Alunelul"));
    EXPECT_FALSE(dances.isStruck("Hora"));
    dances.setLastTaught("Hora", QDate(2026, 3, 14));
    dances.setLastTaught("Missing", QDate(2026, 3, 14));
    // Hora is record 1, so its record holds the date.
    EXPECT_EQ(database[1].lastTaught, QDate(2026, 3, 14));
}

TEST_F(DatabaseDancesTest, LookupsFollowChangesOfTheDatabase) {
    EXPECT_TRUE(dances.isDance("Hora"));
    database[1].displayName = "Hora Medura"; // renamed in the dance editor
    EXPECT_FALSE(dances.isDance("Hora"));
    EXPECT_TRUE(dances.isDance("Hora Medura"));
    // Inserting Ajde at the front moves Hora to index 2, and its colour is still found by name.
    database.records().insert(database.records().begin(), dance("Ajde", 7, 0));
    EXPECT_EQ(dances.danceColour("Hora Medura", 0), 15u);
    EXPECT_EQ(dances.danceColour("Ajde", 0), 17u);
    // Special texts such as STOP are not dances to the adapter.
    EXPECT_FALSE(dances.isDance("STOP"));
}

} // namespace
