/*
 * Checks how LoudnessSettings is kept in the later lines of Settings and how it shortens a dance's
 * finish time. storeIn writes the LoudnessTarget and SkipSilence lines and removes them when
 * switched off, and storedIn reads them back. playedSeconds uses the measured loudness only when
 * skipping silence is on.
 */
#include "core/dancerecord.h"
#include "core/loudnesssettings.h"
#include "core/settings.h"

#include <gtest/gtest.h>

TEST(LoudnessSettings, KeptAsLaterLinesAndOffWhenAbsentOrUnreadable) {
    Settings s;
    EXPECT_EQ(LoudnessSettings::storedIn(s), LoudnessSettings{});
    LoudnessSettings on;
    on.targetLufs = -18;
    on.skipSilence = true;
    LoudnessSettings::storeIn(s, on);
    EXPECT_EQ(s.laterLine(QStringLiteral("LoudnessTarget")), QStringLiteral("-18"));
    EXPECT_EQ(s.laterLine(QStringLiteral("SkipSilence")), QStringLiteral("1"));
    EXPECT_EQ(LoudnessSettings::storedIn(s), on);

    // Switched off, the lines go, as in a file that never had them.
    LoudnessSettings::storeIn(s, LoudnessSettings{});
    EXPECT_TRUE(s.laterLines.isEmpty());

    const struct {
        const char* text;
        std::optional<double> target;
    } cases[] = {{"-23.5", -23.5},      {"", std::nullopt}, {"loud", std::nullopt},
                 {"nan", std::nullopt}, {"-300", -40.0},    {"0", -5.0}};
    // Empty, unreadable and nan targets read as no target, while out-of-range values are pulled to
    // the nearest limit: -300 to -40 and 0 to -5.
    for (const auto& c : cases) {
        s.setLaterLine(QStringLiteral("LoudnessTarget"), QString::fromLatin1(c.text));
        EXPECT_EQ(LoudnessSettings::storedIn(s).targetLufs, c.target) << c.text;
    }
}

TEST(LoudnessSettings, FinishTimesCountOnlyTheMusicWhenSilenceIsSkipped) {
    DanceRecord dance;
    dance.durationSeconds = 200;
    LoudnessSettings skip;
    skip.skipSilence = true;
    EXPECT_DOUBLE_EQ(skip.playedSeconds(dance), 200) << "not measured";
    dance.loudness = DanceLoudness{-18, -1, 4000, 196000};
    // 192 is 196000 minus 4000 in thousandths of a second, so the measured span replaces the 200 s
    // duration.
    EXPECT_DOUBLE_EQ(skip.playedSeconds(dance), 192);
    EXPECT_DOUBLE_EQ(LoudnessSettings{}.playedSeconds(dance), 200) << "switched off";
    // A zero span falls back to the full duration.
    dance.loudness = DanceLoudness{-120, -200, 0, 0};
    EXPECT_DOUBLE_EQ(skip.playedSeconds(dance), 200) << "silent throughout";
}
