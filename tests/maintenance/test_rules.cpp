/*
 * Checks EditorRules, which turns what is typed in editor boxes into stored values: speed percent
 * and factor, volume, year, taught date and seek position.
 */
#include "maintenance/editorrules.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct SpeedCase {
    const char* typed;
    const char* box;
    double factor;
    bool message;
};

TEST(EditorRules, SpeedIsForcedIntoItsRangeWithAMessage) {
    // Speed is a percent with factor = 1 + percent/100, so 25 is cut to 20 (1.2) and anything
    // below -19.8 is raised to it (0.802). Text without a leading number gives 1.0. A leading
    // number with trailing text, as in 5.5x, counts as 5.5 (1.055), while the box keeps what was
    // typed.
    const SpeedCase cases[] = {
        {"25", "20", 1.2, true},
        {"-20", "-19.8", 0.802, true},
        {"-35.5", "-19.8", 0.802, true},
        {"abc", "abc", 1.0, false},
        {"  5.5x", "  5.5x", 1.055, false},
        {"20", "20", 1.2, false},
    };
    for (const SpeedCase& c : cases) {
        const EditorRules::Speed s = EditorRules::speed(QString::fromLatin1(c.typed));
        EXPECT_EQ(s.boxText, QString::fromLatin1(c.box)) << c.typed;
        EXPECT_DOUBLE_EQ(s.factor(), c.factor) << c.typed;
        EXPECT_EQ(!s.message.isEmpty(), c.message) << c.typed;
    }
    EXPECT_EQ(EditorRules::speed(QStringLiteral("25")).message, EditorRules::tooFastMessage);
    EXPECT_EQ(EditorRules::speed(QStringLiteral("-20")).message, EditorRules::tooSlowMessage);
}

TEST(EditorRules, StoredSpeedShowsAsPercentAndZeroMeansNormal) {
    EXPECT_EQ(EditorRules::speedBoxText(1.05), QStringLiteral("5"));
    EXPECT_EQ(EditorRules::speedBoxText(0.802), QStringLiteral("-19.8"));
    EXPECT_EQ(EditorRules::speedBoxText(1.0), QStringLiteral("0"));
    // A stored 0.0 shows as 0, the same as 1.0.
    EXPECT_EQ(EditorRules::speedBoxText(0.0), QStringLiteral("0"));
}

TEST(EditorRules, VolumeAndYearAreLimitedWithoutMessage) {
    // Volume is limited to -4000..0 and rounded down, so -780.2 becomes -781, and a non-number
    // gives 0.
    EXPECT_EQ(EditorRules::volume(u"500"), 0);
    EXPECT_EQ(EditorRules::volume(u"-5000"), -4000);
    EXPECT_EQ(EditorRules::volume(u"-780.2"), -781);
    EXPECT_EQ(EditorRules::volume(u"loud"), 0);

    // Year is limited to 0..16000 and rounds halves to even (1987.5 to 1988, 1986.5 to 1986).
    // 99999999999 gives nullopt instead of being clamped.
    EXPECT_EQ(EditorRules::year(u"20000"), 16000);
    EXPECT_EQ(EditorRules::year(u"-5"), 0);
    EXPECT_EQ(EditorRules::year(u"1987.5"), 1988);
    EXPECT_EQ(EditorRules::year(u"1986.5"), 1986);
    EXPECT_EQ(EditorRules::year(u"sometime"), 0);
    EXPECT_EQ(EditorRules::year(u"99999999999"), std::nullopt);
}

TEST(EditorRules, DatesThatDoNotExistGiveNothing) {
    // Only real calendar dates count: 29 February exists in 2024, but 30 February and month 13 do
    // not.
    EXPECT_EQ(EditorRules::taughtDate(u"2", u"29", u"2024"), QDate(2024, 2, 29));
    EXPECT_EQ(EditorRules::taughtDate(u"2", u"30", u"2024"), std::nullopt);
    EXPECT_EQ(EditorRules::taughtDate(u"13", u"1", u"2024"), std::nullopt);
    EXPECT_EQ(EditorRules::taughtDate(u"x", u"1", u"2024"), std::nullopt);
}

TEST(EditorRules, SeekingMovesFifteenSecondsAndStopsAtTheEnds) {
    // 3900 steps over 390 s: 10 steps a second.
    EXPECT_EQ(EditorRules::seekTarget(1000, 390, true), 1150);
    EXPECT_EQ(EditorRules::seekTarget(1000, 390, false), 850);
    EXPECT_EQ(EditorRules::seekTarget(3800, 390, true), std::nullopt);
    EXPECT_EQ(EditorRules::seekTarget(100, 390, false), 0);
}

} // namespace
