/*
 * Checks the comma text form of a window rectangle, and how WindowPlacement::choose keeps, cuts,
 * moves or replaces a remembered rectangle against the known screens and a minimum size.
 */
#include "core/windowplacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, TextRoundTripsAndDamageIsRefused) {
    const QRect r(-40, 25, 1500, 900);
    EXPECT_EQ(WindowPlacement::text(r), "-40,25,1500,900");
    EXPECT_EQ(WindowPlacement::parse(WindowPlacement::text(r)), r);
    EXPECT_EQ(WindowPlacement::parse(QStringLiteral(" 1, 2 ,3,4")), QRect(1, 2, 3, 4));
    // Blanks around the numbers are allowed; a wrong count, a letter, a fraction, or a zero or
    // negative size is refused.
    for (const char* bad :
         {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4", "1.5,2,3,4"})
        EXPECT_FALSE(WindowPlacement::parse(QString::fromLatin1(bad))) << bad;
}

TEST(WindowPlacement, RememberedPlaceStandsWhileItIsOnAScreen) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1366, 740)};
    const QSize minimum(1100, 600);
    struct Case {
        const char* what;
        QRect remembered;
        QRect expected;
    } cases[] = {
        {"on the first screen", {100, 50, 1300, 800}, {100, 50, 1300, 800}},
        {"on the second screen", {2000, 10, 1200, 700}, {2000, 10, 1200, 700}},
        {"too big for the second screen: cut to it", {1950, 0, 1800, 1000}, {1920, 0, 1366, 740}},
        {"hanging off the right edge: moved in", {1700, 100, 1000, 700}, {920, 100, 1000, 700}},
    };
    // Worked case: 1700 + 1000 reaches 2700, past the first screen's right edge at 1920, so x
    // becomes 1920 - 1000 = 920 and the width is kept.
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::choose(c.remembered, screens, minimum), c.expected) << c.what;
}

TEST(WindowPlacement, WithoutAPlaceOnAScreenItOpensCentredAndFitting) {
    const QSize minimum(1100, 600);
    // A screen that is gone: the window opens on the first screen, 90 % of it, centred.
    const QRect big(0, 0, 2560, 1400);
    const QRect chosen = WindowPlacement::choose(QRect(5000, 5000, 800, 600), {big}, minimum);
    // 90 % of 2560 by 1400 is 2304 by 1260.
    EXPECT_EQ(chosen.size(), QSize(2304, 1260));
    EXPECT_EQ(chosen.center(), big.center());
    // Only a corner on screen is not enough.
    EXPECT_EQ(WindowPlacement::choose(QRect(-1250, -650, 1300, 700), {big}, minimum), chosen);
    // A small screen: not below the minimum, but never larger than the screen.
    EXPECT_EQ(WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1366, 740)}, minimum).size(),
              QSize(1229, 666));
    // 90 % of 1366 by 740 comes to 1229 by 666, which is above the 1100 by 600 minimum; on 1024 by
    // 560 the minimum does not fit, so the whole screen is used.
    EXPECT_EQ(WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1024, 560)}, minimum),
              QRect(0, 0, 1024, 560));
    // No screen known at all.
    EXPECT_EQ(WindowPlacement::choose(std::nullopt, {}, minimum), QRect(QPoint(0, 0), minimum));
}
