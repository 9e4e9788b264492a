/*
 * Tests the pure layout rules of the display window, all in twips: where the band may sit, how the
 * rows above and below it are sized, and where the legend, picture and band contents go. The
 * whole-window layOut is checked last, to show how it chains these rules so that each part narrows
 * the rows beside it. Every call gets the same FixedMeasure, so text widths are fixed numbers. By
 * the expected values, that is 10 twips per point per character, e.g. 11 × 45 × 10 + 200 = 5150.
 * The expected point sizes all equal the row or box height divided by 22, rounded down, e.g. 993 /
 * 22 → 45.
 */
#include "display/displaylayout.h"
#include "displayfixture.h"

#include <gtest/gtest.h>

using namespace DisplayLayoutRules;

namespace {

// A 1920 x 1080 window: 28800 x 16200 twips.
constexpr int W = 28800;
// 1080 × 15; like W, this is 15 twips to the pixel.
constexpr int H = 16200;
constexpr int B = BandDesign::kHeight; // 2640

// Const and shared by every test.
const FixedMeasure measure;

// The clamp keeps the top at H / 8 or more, and at 7H/8 − B − 800 or less. For H = 16200 that is
// 2025 and 14175 − 2640 − 800 = 10735. In the last case a 10800-twip window gives 1350, so a
// negative top is raised the same way.
TEST(BandRules, BarIsKeptAnEighthOfTheWindowFromEitherEdge) {
    struct Case {
        int top, height, expected;
    };
    const Case cases[] = {
        {1000, H, 2025},   // dragged to the very top: H / 8
        {2025, H, 2025},   // exactly an eighth stays
        {5000, H, 5000},   // free
        {10735, H, 10735}, // the space below, less 800, is exactly H / 8
        {12000, H, 10735}, // dragged to the bottom: 7H/8 - B - 800
        {-400, 10800, 1350},
    };
    for (const Case& c : cases) {
        // Labels any failure with the top that caused it.
        SCOPED_TRACE(c.top);
        EXPECT_EQ(AdjustBarIfTooExtreme(c.top, B, c.height), c.expected);
    }
}

// The fraction is applied to H less 800, and half the band (1320) is then taken off so the band's
// centre sits there. 0.25 gives 3850 − 1320 = 2530.
TEST(BandRules, NewWindowCentresTheBandAtTheStoredFraction) {
    EXPECT_EQ(initialBandTop(0.5, B, H), 6380); // 0.5 * (16200 - 800) - 1320
    EXPECT_EQ(initialBandTop(0.25, B, H), 2530);
    // Out of (0, 1) counts as the middle.
    EXPECT_EQ(initialBandTop(0, B, H), 6380);
    EXPECT_EQ(initialBandTop(1.2, B, H), 6380);
}

// Each row sits 70 twips above its slot's lower edge. For example, top 1000 fits three 300-twip
// slots, each slot is 1000 / 3 = 333, the height is 333 − 70 = 263, and the farthest top is 1000 −
// 3 × 333 = 1.
TEST(PrevRows, RowsAndHeadingFromTheSpaceAboveTheBand) {
    struct Case {
        int top, count;
        bool heading;
        int rows, height, pointSize, farthestTop;
    };
    const Case cases[] = {
        // Automatic with room for a heading: six slots of A / 6.
        {6380, 0, true, 5, 993, 45, 1065},
        // Automatic without: rows of at least 300 twips, each with its gap, all inside.
        {1500, 0, false, 5, 230, 10, 0},
        {1000, 0, false, 3, 263, 11, 1},
        // A fixed number: that many rows, no heading.
        {6000, 3, false, 3, 1930, 87, 0},
        {5000, 5, false, 5, 930, 42, 0},
        // No room for a single row.
        {200, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Labels any failure with both inputs.
        SCOPED_TRACE(QStringLiteral("top %1, N %2").arg(c.top).arg(c.count).toStdString());
        const PrevRowsLayout l = AdjustPrevLabels(c.top, c.count, measure);
        EXPECT_EQ(l.heading.visible, c.heading);
        EXPECT_EQ(l.count, c.rows);
        // All five row slots are checked, so rows beyond the count must be hidden, not just left
        // unfilled.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(l.rows[std::size_t(i)].visible, i < c.rows) << i;
        // With no rows there is no row 0 to measure.
        if (c.rows == 0)
            continue;
        EXPECT_EQ(l.rows[0].rect.height, c.height);
        EXPECT_EQ(l.rows[0].pointSize, c.pointSize);
        // Row 0 ends 70 twips above the band, the same gap as between rows.
        EXPECT_EQ(l.rows[0].rect.top, c.top - c.height - 70);
        EXPECT_EQ(l.rows[std::size_t(c.rows - 1)].rect.top, c.farthestTop);
        // No row may start above the window.
        EXPECT_GE(c.farthestTop, 0);
    }
}

TEST(PrevRows, HeadingStandsInTheTopSlotAndIsAsWideAsItsText) {
    const PrevRowsLayout l = AdjustPrevLabels(6380, 0, measure);
    // The heading takes the sixth slot: 6380 / 6 = 1063, and 6380 − 6 × 1063 = 2.
    EXPECT_EQ(l.heading.rect.top, 2);      // 6380 - 6 * 1063
    EXPECT_EQ(l.heading.rect.width, 5150); // 11 characters at 45 points, + 200
    EXPECT_EQ(l.heading.rect.height, 993);
    EXPECT_EQ(l.heading.pointSize, 45);
}

// D is the space below the band: H − correction − top − B, e.g. 16200 − 800 − 6380 − 2640 = 6380.
// In the automatic case the heading takes the first slot of D / 7 = 911, so rows start at 9020 +
// 911 = 9931. In the other cases rows step by their height plus 70, e.g. 9020 + 2 × 2196 = 13412.
TEST(UpNextRows, RowsAndHeadingFromTheSpaceBelowTheBand) {
    struct Case {
        int top, height, correction, count;
        bool heading;
        int rows, rowHeight, pointSize, firstTop, lastTop;
    };
    const Case cases[] = {
        // D = 6380: a heading slot and six rows of D / 7.
        {6380, H, 800, 0, true, 6, 841, 38, 9931, 14486},
        // A fixed number: rows of D / N from the band down, no heading.
        {6380, H, 800, 3, false, 3, 2126, 96, 9020, 13412},
        // D = 1360: rows of at least 300 twips.
        {6000, 10800, 800, 0, false, 4, 340, 15, 8640, 9870},
        // A larger correction leaves less below.
        {6380, H, 1000, 0, true, 6, 812, 36, 9902, 14312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("top %1, N %2, F %3")
                         .arg(c.top)
                         .arg(c.count)
                         .arg(c.correction)
                         .toStdString());
        const UpNextRowsLayout l =
            AdjustUpNextLabels(c.top, B, W, c.height, c.correction, c.count, measure);
        EXPECT_EQ(l.heading.visible, c.heading);
        EXPECT_EQ(l.count, c.rows);
        // Both columns have six slots, and each is hidden past the count.
        for (int i = 0; i < 6; ++i) {
            const auto at = std::size_t(i);
            EXPECT_EQ(l.left[at].visible, i < c.rows) << i;
            EXPECT_EQ(l.right[at].visible, i < c.rows) << i;
        }
        // Every case has at least one row, so c.rows − 1 below is a valid index.
        EXPECT_EQ(l.left[0].rect.height, c.rowHeight);
        EXPECT_EQ(l.left[0].pointSize, c.pointSize);
        EXPECT_EQ(l.left[0].rect.top, c.firstTop);
        EXPECT_EQ(l.left[std::size_t(c.rows - 1)].rect.top, c.lastTop);
        // The full-width row shares the left column's top and point size.
        EXPECT_EQ(l.wide[0].rect.top, c.firstTop);
        EXPECT_EQ(l.wide[0].pointSize, c.pointSize);
    }
}

// The left column ends 100 twips before the right one starts. The heading sits at the band's lower
// edge, 9020, and is 23 twips per point high.
TEST(UpNextRows, ColumnsAndHeading) {
    const UpNextRowsLayout l = AdjustUpNextLabels(6380, B, W, H, 800, 0, measure);
    EXPECT_EQ(l.left[0].rect.left, 0);
    EXPECT_EQ(l.left[0].rect.width, W - 5500);
    EXPECT_EQ(l.right[0].rect.left, W - 5400);
    EXPECT_EQ(l.heading.rect, (TwipRect{0, 9020, 8 * 38 * 10 + 200, 38 * 23}));
    EXPECT_EQ(l.heading.pointSize, 38);
}

// Band at 6380 with three captions; the other LayoutInput fields keep their defaults, which the
// later tests change one by one.
LayoutInput windowWithLegend() {
    LayoutInput in;
    in.width = W;
    in.height = H;
    in.bandTop = 6380;
    in.legendCaptions = {"Circle", "Line", "Couple"};
    return in;
}

// Box height is an eighth of the space left below, capped at 420. Box width is the widest caption,
// "Couple": 6 × 19 × 10 = 1140. The boxes start 20 twips below the band's lower edge at 9020 and
// step by their height, so box 2 is at 9040 + 2 × 420.
TEST(Legend, BoxesBelowTheBandAtTheRightAsWideAsTheWidestCaption) {
    const LegendLayout l = AdjustLegendLabels(windowWithLegend(), 6380, measure);
    ASSERT_TRUE(l.shown);
    // (16200 - 1280 - 9020) / 8 = 737, at most 420.
    EXPECT_EQ(l.boxes[0].rect, (TwipRect{27390, 9040, 1140, 420}));
    EXPECT_EQ(l.boxes[2].rect.top, 9040 + 840);
    EXPECT_EQ(l.boxes[0].pointSize, 19);
    EXPECT_TRUE(l.boxes[2].visible);
    // Only three captions, so the fourth box stays hidden.
    EXPECT_FALSE(l.boxes[3].visible);
}

TEST(Legend, StaysHiddenWhereItHasNoRoomOrIsNotWanted) {
    struct Case {
        const char* what;
        // The band top is passed apart from LayoutInput, so a case may change either one.
        std::function<void(LayoutInput&, int&)> change;
    };
    const Case cases[] = {
        {"narrower than 15000 twips", [](LayoutInput& in, int&) { in.width = 14985; }},
        {"boxes lower than 230", [](LayoutInput&, int& top) { top = 11000; }},
        {"larger correction",
         [](LayoutInput& in, int& top) {
             top = 9000;
             in.correction = 2000;
             in.correctionTyped = true;
         }},
        {"hide legend", [](LayoutInput& in, int&) { in.legendHidden = true; }},
        {"no captions", [](LayoutInput& in, int&) { in.legendCaptions.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutInput in = windowWithLegend();
        int top = in.bandTop;
        c.change(in, top);
        EXPECT_FALSE(AdjustLegendLabels(in, top, measure).shown);
    }
    // The same band without the larger correction has room.
    EXPECT_TRUE(AdjustLegendLabels(windowWithLegend(), 9000, measure).shown);
}

// The picture's height is the space above the band, and its width follows the natural aspect, e.g.
// 6380 × 4 / 3 ≈ 8507, placed flush right at 28800 − 8507. Past 0.4 W = 11520 the width is capped
// and the height scaled down, 11520 × 0.3 = 3456, so the picture stands on the band at 6380 −
// 3456. A 2000 × 300 picture then gets 1728, which is under H / 7 ≈ 2314 and so is hidden.
TEST(Picture, StandsOnTheBandAtTheRightWithinItsLimits) {
    struct Case {
        const char* what;
        int top;
        QSize natural;
        bool visible;
        TwipRect rect;
    };
    const Case cases[] = {
        {"landscape", 6380, {400, 300}, true, {20293, 0, 8507, 6380}},
        {"tall and narrow: as high as the space above",
         6380,
         {100, 1000},
         true,
         {28162, 0, 638, 6380}},
        {"wide: at most 0.4 W", 6380, {1000, 300}, true, {17280, 2924, 11520, 3456}},
        {"wide and then lower than H / 7", 6380, {2000, 300}, false, {}},
        {"band near the top", 2025, {400, 300}, false, {}},
        {"size unknown", 6380, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelPlace p = AdjustImage(c.top, W, H, c.natural);
        EXPECT_EQ(p.visible, c.visible);
        // A hidden picture's rect is not specified.
        if (c.visible) {
            EXPECT_EQ(p.rect, c.rect);
        }
    }
}

// Each item's left edge fixes where the next one to its left ends. The separators end 5 twips
// before the clock and the duration. By Value ends 150 before the leftmost of these. The lower
// line is a 30-twip strip along the band's bottom.
TEST(Band, ClockDurationSeparatorsAndByValueLineUpFromTheRight) {
    const BandLayout b = layOutBand(W, B, true, "9:05p", measure);
    EXPECT_EQ(b.clock.rect.left, 26520);    // W - (6 * 320 + 100) - 260
    EXPECT_EQ(b.duration.rect.left, 24480); // clock left - 1.2 * 1700
    EXPECT_TRUE(b.duration.visible);
    EXPECT_EQ(b.separators[0].rect.right(), 24480 - 5);
    EXPECT_EQ(b.separators[1].rect.right(), 26520 - 5);
    EXPECT_EQ(b.byValue.rect.right(), 24480 - 150);
    EXPECT_EQ(b.customize.rect.right(), W - 260);
    EXPECT_EQ(b.lowerLine, (TwipRect{0, B - 30, W, 30}));
    EXPECT_EQ(b.current.pointSize, 72);

    // With no duration, its separator is hidden too, and By Value lines up against the clock
    // instead.
    const BandLayout plain = layOutBand(W, B, false, "12:34pm", measure);
    EXPECT_EQ(plain.clock.rect.left, 26200); // a longer clock text moves it left
    EXPECT_FALSE(plain.duration.visible);
    EXPECT_FALSE(plain.separators[0].visible);
    EXPECT_EQ(plain.byValue.rect.right(), 26200 - 150);
}

TEST(WholeWindow, RowsAboveEndBeforeWhateverStandsAtTheirRight) {
    LayoutInput in = windowWithLegend();
    // layOut clamps the band with the same H / 8 rule before any row is placed.
    in.bandTop = 500; // clamped first
    DisplayLayout l = layOut(in, measure);
    EXPECT_EQ(l.bandTop, 2025);
    // Nothing stands to the right of the rows, so they take the full width.
    EXPECT_EQ(l.previous.rows[0].rect.width, W);

    in.bandTop = 6380;
    in.picture = {400, 300};
    l = layOut(in, measure);
    // Rows end 100 twips before the picture's left edge at 20293. This holds down to row 4, the
    // one farthest up.
    EXPECT_EQ(l.previous.rows[0].rect.width, 20293 - 100);
    EXPECT_EQ(l.previous.rows[4].rect.width, 20193);

    // The Customize notice lies further right than the picture: the picture decides.
    in.customizeNotice = QStringLiteral("In the blue box,\nenter # of dances \nto display.");
    l = layOut(in, measure);
    // The notice is flush right at W − 260 and ends 50 twips above the band at 6380.
    EXPECT_EQ(l.customizeNotice.rect, (TwipRect{25420, 6330 - 1224, 3120, 1224}));
    // The rows keep the width set by the picture, since the picture's left edge lies further left
    // than the notice's.
    EXPECT_EQ(l.previous.rows[0].rect.width, 20193);

    // Without the picture the notice does, and the correction explanation narrows rows 0 and 1.
    in.picture = {};
    in.customizeNotice.clear();
    in.correctionExplanation =
        QStringLiteral(" Fudge for screenheight currently: 800\nClick when done with input");
    l = layOut(in, measure);
    // The explanation only reaches rows 0 and 1, so row 2 goes back to the full width.
    EXPECT_EQ(l.correctionExplanation.rect.left, 23740);
    EXPECT_EQ(l.previous.rows[0].rect.width, 23640);
    EXPECT_EQ(l.previous.rows[1].rect.width, 23640);
    EXPECT_EQ(l.previous.rows[2].rect.width, W);
    EXPECT_TRUE(l.correctionBox.visible);
    // The correction box sits wholly above its explanation text.
    EXPECT_LT(l.correctionBox.rect.bottom(), l.correctionExplanation.rect.top);
}

TEST(WholeWindow, RightColumnEndsBeforeTheLegend) {
    LayoutInput in = windowWithLegend();
    DisplayLayout l = layOut(in, measure);
    // 27390 is the legend's left edge, from the legend test; both the right column and the
    // full-width row end 100 twips short of it.
    EXPECT_EQ(l.upNext.right[0].rect.right(), 27390 - 100);
    EXPECT_EQ(l.upNext.wide[0].rect.right(), 27390 - 100);
    in.legendHidden = true;
    l = layOut(in, measure);
    EXPECT_EQ(l.upNext.right[0].rect.right(), W);
}

} // namespace
