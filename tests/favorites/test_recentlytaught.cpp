/*
 * Tests the recently-taught rules: which dances count as taken within the weeks setting and
 * repertoire mask, which of those are marked, and how FillHolderRecentlyTaught appends the taken
 * dances to a Holder. Taking and marking are checked as pure functions of a date, a mask and
 * Rules{weeks, mask, today}. Filling is checked against a real database and holder, with
 * ColourByName making each entry's colour a checkable number.
 */
#include "../selector/dances.h"
#include "core/dancedatabase.h"
#include "favorites/recentlytaught.h"
#include "qtprinters.h"
#include "queue/holder.h"
#include "queue/queueentrydances.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <gtest/gtest.h>

namespace {

// Treats every text as a dance and colours it by its name length, so "Cora" gets colour 4.
class ColourByName : public QueueEntryDances {
public:
    bool isDance(const QString&) const override { return true; }
    quint32 danceColour(const QString& name, quint32) const override {
        return quint32(name.size());
    }
    quint32 specialEntryColour() const override { return 0; }
    bool isStruck(const QString&) const override { return false; }
    void setLastTaught(const QString&, const QDate&) override {}
};

const QDate kToday(2025, 3, 20);

// With W = 10 the limit is 70 days, and it is exclusive: 63 days is taken, 70 is not. Marking
// covers under two weeks, so day 7 is marked and day 14 is not. W = 4 takes without marking, and W
// = 0 takes nothing even for today.
TEST(RecentlyTaught, TheWeeksSettingDecidesWhatIsTakenAndWhatIsMarked) {
    struct Case {
        const char* what;
        int weeks;
        int daysAgo;
        bool taken, marked;
    };
    const Case cases[] = {
        {"9 weeks ago, W = 10", 10, 63, true, false},
        {"exactly 10 weeks ago", 10, 70, false, false},
        {"10 weeks and a day ago", 10, 71, false, false},
        {"1 week ago is marked (2 weeks)", 10, 7, true, true},
        {"2 weeks ago is no longer marked", 10, 14, true, false},
        {"W = 4 marks nothing", 4, 0, true, false},
        {"W = 0 takes nothing", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const RecentlyTaught::Rules rules{c.weeks, 0, kToday};
        const QDate taught = kToday.addDays(-c.daysAgo);
        EXPECT_EQ(RecentlyTaught::taken(taught, 0, rules), c.taken) << c.what;
        // Marking is only checked for dances that are also taken.
        EXPECT_EQ(RecentlyTaught::taken(taught, 0, rules) && RecentlyTaught::marked(taught, rules),
                  c.marked)
            << c.what;
    }
    // A record that was never taught is not taken, however many weeks are allowed.
    EXPECT_FALSE(RecentlyTaught::taken(DanceRecord::neverDate(), 0, {99, 0, kToday}));
}

// 0b0100 shares bit 2 with 0b0110 and is taken; 0b1001 shares none and is not. The other tests
// pass a rules mask of 0 with a dance mask of 0, and those dances are taken.
TEST(RecentlyTaught, TheRepertoireMaskMustShareABit) {
    const RecentlyTaught::Rules rules{6, 0b0110, kToday};
    EXPECT_TRUE(RecentlyTaught::taken(kToday, 0b0100, rules));
    EXPECT_FALSE(RecentlyTaught::taken(kToday, 0b1001, rules));
}

class FillHolderTest : public ::testing::Test {
protected:
    // Appends straight to the database's records, with lastTaught set daysAgo before kToday.
    void addDance(const QString& name, int daysAgo) {
        DanceRecord d = dance(name);
        d.lastTaught = kToday.addDays(-daysAgo);
        database.records().push_back(d);
    }
    // Rules are ten weeks, mask 0 and today kToday.
    void fill() {
        RecentlyTaught::FillHolderRecentlyTaught(database, holder, colours, {10, 0, kToday},
                                                 prompter);
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock{QDateTime(kToday, QTime(20, 0))};
    DanceDatabase database{folder.path(), prompter, notice, clock};
    ColourByName colours;
    Holder holder{colours};
};

// Bela, taught 500 days ago, is past ten weeks and so is skipped. The second fill appends Ada and
// Cora again rather than skipping what is already there.
TEST_F(FillHolderTest, TakenDancesAreAppendedInDatabaseOrderAgainEachTime) {
    addDance(QStringLiteral("Ada"), 3);
    addDance(QStringLiteral("Bela"), 500);
    addDance(QStringLiteral("Cora"), 40);
    holder.setOffset(0);
    fill();
    fill();
    ASSERT_EQ(holder.count(), 4);
    EXPECT_EQ(holder.texts(), (QStringList{QStringLiteral("Ada"), QStringLiteral("Cora"),
                                           QStringLiteral("Ada"), QStringLiteral("Cora")}));
    // Ada, 3 days ago, is marked; Cora, 40 days ago, is not.
    EXPECT_TRUE(holder.entries()[0].marked);
    EXPECT_FALSE(holder.entries()[1].marked);
    EXPECT_EQ(holder.entries()[1].colour, 4u);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// One slot is left free: Ada takes it, Cora finds the holder full, and the full message is shown
// once.
TEST_F(FillHolderTest, AFullHolderStopsTheFillingWithAMessage) {
    QStringList parked;
    for (int i = 0; i < Holder::kMaxEntries - 1; ++i)
        parked << QStringLiteral("P%1").arg(i);
    holder.restore(parked);
    addDance(QStringLiteral("Ada"), 3);
    addDance(QStringLiteral("Cora"), 3);
    fill();
    EXPECT_EQ(holder.count(), Holder::kMaxEntries);
    EXPECT_EQ(holder.texts().last(), QStringLiteral("Ada"));
    EXPECT_EQ(prompter.shown, QStringList{Holder::fullMessage});
}

} // namespace
