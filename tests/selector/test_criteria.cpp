/*
 * Checks the rules that decide whether a DanceRecord passes SelectionCriteria: CriteriaMatcher,
 * and the helpers countryMatches and weeksBefore. passes builds a matcher against the fixed
 * kToday, so week limits give the same dates on every run. Country cases look for the country text
 * at the start of the box or after a non-letter. One dance is set up so that each criterion case
 * can flip the result on its own. Week boxes are checked at their exact boundary days, and huge or
 * padded week texts still give valid dates.
 */
#include "dances.h"
#include "qtprinters.h"
#include "selector/criteriamatcher.h"

#include <gtest/gtest.h>

namespace {

// The matcher gets this date in place of the clock, so day counts back from it are exact.
const QDate kToday(2025, 3, 20);

bool passes(const SelectionCriteria& c, const DanceRecord& d) {
    return CriteriaMatcher(c, kToday).passes(d);
}

} // namespace

TEST(CountryMatching, OccurrenceCountsAtStartOrAfterANonLetter) {
    struct Case {
        const char* box;
        const char* country;
        bool matches;
    } cases[] = {
        {"Serbia", "serb", true}, // a leading part of the selected name
        {"Serbia", "serbian", false},
        {"Serbia", "Serbia", true}, // case does not matter
        {" Balkan (bulgaria, macedonia)", "Macedonia", true},
        {" Balkan (bulgaria, macedonia)", "bulgaria", true},
        {" Balkan (bulgaria, macedonia)", "garia", false}, // inside bulgaria, after a letter
        {" Balkan (bulgaria, macedonia)", "Balkan", true}, // the region's own name
        {"North Macedonia", "macedonia", true},            // a later word of the name
        {"Bulgaria-garia", "garia", true},                 // a later occurrence that counts
        {"Serbia", "", false},
        {"  ALL", "", false}, // only the matcher treats "  ALL" as no restriction
    };
    // A failing case prints the box and the country text.
    for (const auto& c : cases)
        EXPECT_EQ(countryMatches(QString::fromUtf8(c.box), QString::fromUtf8(c.country)), c.matches)
            << c.box << " / " << c.country;
}

TEST(CriteriaMatcher, CountryAllLetsEmptyCountriesThroughAnyOtherTextDoesNot) {
    DanceRecord noCountry = dance(QStringLiteral("X"));
    SelectionCriteria c;
    EXPECT_TRUE(passes(c, noCountry));
    // With a single leading space the text is not the "all" entry, so it is matched as a country
    // and an empty country fails.
    c.country = QStringLiteral(" ALL");
    EXPECT_FALSE(passes(c, noCountry));
}

TEST(CriteriaMatcher, EachCriterionRestrictsOnlyWhenSet) {
    DanceRecord d = dance(QStringLiteral("Hora"));
    d.complexity = 2;
    d.danceType = 3;
    d.energy = 4;
    d.style = 0;
    d.choreographer = QStringLiteral("Yves Moreau");
    d.yearReleased = 1985;
    // Bits 0 and 2 are set: mask 0b1100 shares bit 2 and passes, while 0b1010 shares none and
    // fails.
    d.repertoireFlags = 0b0101;
    // Zero here makes the preferredOnly case fail.
    d.preferred = 0;

    // Default criteria restrict nothing, so every case below starts from a passing dance.
    EXPECT_TRUE(passes(SelectionCriteria{}, d));

    struct Case {
        const char* what;
        std::function<void(SelectionCriteria&)> set;
        bool passes;
    } cases[] = {
        {"complexity equal", [](auto& c) { c.complexity = 2; }, true},
        {"complexity other", [](auto& c) { c.complexity = 1; }, false},
        {"type other", [](auto& c) { c.danceType = 1; }, false},
        {"slow does not include slow-medium", [](auto& c) { c.energy = 1; }, false},
        {"slow-medium", [](auto& c) { c.energy = 4; }, true},
        {"style none is a real value", [](auto& c) { c.style = 0; }, true},
        {"style other", [](auto& c) { c.style = 1; }, false},
        {"choreographer whole text, any case", [](auto& c) { c.choreographer = "yves MOREAU"; },
         true},
        {"choreographer no substring", [](auto& c) { c.choreographer = "Yves"; }, false},
        {"year inside", [](auto& c) { c.useYearRange = true, c.yearFrom = 1985, c.yearTo = 1985; },
         true},
        {"year outside", [](auto& c) { c.useYearRange = true, c.yearFrom = 1986, c.yearTo = 2000; },
         false},
        {"from above to",
         [](auto& c) { c.useYearRange = true, c.yearFrom = 1990, c.yearTo = 1980; }, false},
        {"range ignored unless used", [](auto& c) { c.yearFrom = 1990, c.yearTo = 1980; }, true},
        {"one shared repertoire bit", [](auto& c) { c.repertoireMask = 0b1100; }, true},
        {"no shared repertoire bit", [](auto& c) { c.repertoireMask = 0b1010; }, false},
        {"preferred only", [](auto& c) { c.preferredOnly = true; }, false},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh criteria, so only the one field it sets can change the
        // result.
        SelectionCriteria criteria;
        c.set(criteria);
        EXPECT_EQ(passes(criteria, d), c.passes) << c.what;
    }
}

TEST(CriteriaMatcher, WeekBoxesCompareWholeWeeksBackFromToday) {
    auto playedDaysAgo = [](int days) {
        DanceRecord d = dance(QStringLiteral("X"));
        d.lastPlayed = kToday.addDays(-days);
        return d;
    };
    const DanceRecord never = dance(QStringLiteral("Never"));

    SelectionCriteria within;
    within.playedWithinWeeks = QStringLiteral("2");
    // Two weeks is 14 days back: 14 days ago is within the limit and 15 is not; a dance never
    // played fails.
    EXPECT_TRUE(passes(within, playedDaysAgo(14)));
    EXPECT_FALSE(passes(within, playedDaysAgo(15)));
    EXPECT_FALSE(passes(within, never));

    SelectionCriteria notWithin;
    notWithin.notPlayedWithinWeeks = QStringLiteral("2");
    EXPECT_TRUE(passes(notWithin, never));
    // "Not played within" passes on the limit day itself and fails one day later, at 13 days back.
    EXPECT_TRUE(passes(notWithin, playedDaysAgo(14)));
    EXPECT_FALSE(passes(notWithin, playedDaysAgo(13)));

    DanceRecord taught = dance(QStringLiteral("T"));
    taught.lastTaught = kToday.addDays(-7);
    SelectionCriteria taughtWithin;
    taughtWithin.taughtWithinWeeks = QStringLiteral("1");
    // A dance taught 7 days ago is within one week.
    EXPECT_TRUE(passes(taughtWithin, taught));
    taughtWithin.taughtWithinWeeks = QStringLiteral("0.5"); // 3.5 days round to 4
    EXPECT_FALSE(passes(taughtWithin, taught));
    SelectionCriteria notTaught;
    notTaught.notTaughtWithinWeeks = QStringLiteral("2");
    EXPECT_TRUE(passes(notTaught, never));
    EXPECT_FALSE(passes(notTaught, taught));

    // A text that is not a number counts as 0 weeks: the limit is today.
    within.playedWithinWeeks = QStringLiteral("abc");
    EXPECT_TRUE(passes(within, playedDaysAgo(0)));
    EXPECT_FALSE(passes(within, playedDaysAgo(1)));
}

TEST(WeeksBefore, AbsurdNumbersOfWeeksGiveADateNotAnOverflow) {
    EXPECT_TRUE(weeksBefore(kToday, QStringLiteral("99999999999999999999")).isValid());
    // Leading spaces and text after the number are ignored, so " 2 weeks" gives 14 days back.
    EXPECT_EQ(weeksBefore(kToday, QStringLiteral(" 2 weeks")), kToday.addDays(-14));
}
