/*
 * Checks the text helpers in dancetexts. durationText rounds seconds to the nearest second as
 * minutes:seconds and shows 0:00 for negative, non-finite or huge input; complexityText and
 * energyText turn codes into words.
 */
#include "core/dancetexts.h"
#include "qtprinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(DanceTexts, DurationsRoundToTheSecondAndNonsenseReadsZero) {
    const std::pair<double, const char*> cases[] = {
        {245.4, "4:05"},
        {185.4, "3:05"},
        {179.6, "3:00"},
        {59.5, "1:00"},
        {0.4, "0:00"},
        {0, "0:00"},
        {-3, "0:00"},
        {3600, "60:00"},
        // A length read from a broken file or a damaged record.
        {std::numeric_limits<double>::quiet_NaN(), "0:00"},
        {std::numeric_limits<double>::infinity(), "0:00"},
        {-std::numeric_limits<double>::infinity(), "0:00"},
        {1e300, "0:00"},
    };
    // 245.4 rounds to 245 and shows 4:05. 59.5 rounds up to 1:00. 3600 gives 60:00, since minutes
    // are never carried into hours.
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), QString::fromUtf8(text)) << seconds;
}

// Codes outside the known range give empty text.
TEST(DanceTexts, CodedFieldsReadAsWords) {
    EXPECT_EQ(complexityText(1), QStringLiteral("Easy"));
    EXPECT_EQ(complexityText(3), QStringLiteral("Difficult"));
    EXPECT_EQ(complexityText(0), QString());
    EXPECT_EQ(complexityText(4), QString());
    EXPECT_EQ(energyText(4), QStringLiteral("Medium - Slow"));
    EXPECT_EQ(energyText(5), QStringLiteral("Medium - Fast"));
    EXPECT_EQ(energyText(6), QString());
}

} // namespace
