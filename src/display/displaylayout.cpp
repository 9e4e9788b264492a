/*
 * Works out, in twips, where every element of the dancers' display window stands. layOut is the
 * entry point. It clamps the band's top with AdjustBarIfTooExtreme and passes that clamped top to
 * every other rule: the band's inner elements, the rows above and below the band, the legend, the
 * picture and the notices. Each rule is a pure function of its arguments, and text sizes come only
 * through the DisplayTextMeasure it is given. Most row widths are left at zero by the row rules
 * and are finished in layOut, because they depend on what stands to the rows' right.
 */
#include "display/displaylayout.h"

#include <algorithm>
#include <cmath>

namespace DisplayLayoutRules {

namespace {

// The gap between two rows, and the smallest row worth a heading of its own.
constexpr int kRowGap = 70;
// Also the smallest legend box that AdjustLegendLabels will show.
constexpr int kSmallestRow = 230;
constexpr int kFallbackRow = 300;
constexpr int kLegendMaxBox = 420;
constexpr int kLegendMinWidth = 15000;
constexpr int kRightMargin = 260;

const QString previousHeading = QStringLiteral("Previously:");
const QString upNextHeading = QStringLiteral("Up Next:");

// Widths here are computed as differences that go negative in narrow windows, so they are clamped
// to zero.
int nonNegative(int v) {
    return std::max(v, 0);
}

// Right-aligns a padded box for the text, kRightMargin in from the window's right edge, with its
// bottom edge at bottom. For a window 20000 wide and a text 2000 wide, the box is 2240 wide and
// its left is 20000 - 2240 - 260 = 17500. An empty text gives a default place, which is not
// visible.
LabelPlace noticeAbove(const QString& text, int pointSize, int width, int bottom,
                       const DisplayTextMeasure& measure) {
    LabelPlace p;
    if (text.isEmpty())
        return p;
    p.pointSize = pointSize;
    p.rect.width = measure.textWidth(text, pointSize) + 240;
    p.rect.height = measure.textHeight(text, pointSize) + 120;
    p.rect.left = width - p.rect.width - kRightMargin;
    p.rect.top = bottom - p.rect.height;
    p.visible = true;
    return p;
}

} // namespace

// With windowHeight 16000 the eighth is 2000, so a top of 1000 becomes 2000. A top of 12000 with a
// band 2640 high leaves 16000 - 12000 - 2640 - 800 = 560 below, so the top becomes 14000 - 2640 -
// 800 = 10560. The upper test comes first, so in a window too short for both, the band sits at the
// upper eighth.
int AdjustBarIfTooExtreme(int bandTop, int bandHeight, int windowHeight) {
    const int eighth = windowHeight / 8;
    if (bandTop < eighth)
        return eighth;
    if (windowHeight - bandTop - bandHeight - kDefaultCorrection < eighth)
        return 7 * windowHeight / 8 - bandHeight - kDefaultCorrection;
    return bandTop;
}

// The interval is open, so exactly 0 and exactly 1 also fall back to 0.5.
double usableBandFraction(double stored) {
    return stored <= 0 || stored >= 1 ? 0.5 : stored;
}

// The centre lands at fraction of the height less kDefaultCorrection, with no clamping here. For
// 0.5, a window 16000 high and a band 2640 high: 0.5 * 15200 - 1320 = 6280.
int initialBandTop(double fraction, int bandHeight, int windowHeight) {
    return int(std::lround(usableBandFraction(fraction) * (windowHeight - kDefaultCorrection) -
                           bandHeight / 2.0));
}

// Stacks the Previously rows upward from the band, with row 0 nearest it. With N set, the space
// above is split into N rows. In the automatic case it is split into six slots, five rows plus the
// heading, when a slot is at least kSmallestRow high; otherwise it is split into as many
// kFallbackRow rows as fit. For a top of 6000, automatic: h = 1000 - 70 = 930, giving five rows
// with tops 5000 down to 1000, the heading at 0, and point size 42.
PrevRowsLayout AdjustPrevLabels(int bandTop, int danceCount, const DisplayTextMeasure& measure) {
    PrevRowsLayout out;
    const int above = bandTop;
    int rows = 0;
    int h = 0;
    bool heading = false;
    // Each row is followed by its gap, so that the row furthest from the band still starts
    // inside the window; the automatic case with a heading divides the space that way already.
    if (danceCount > 0) {
        rows = danceCount;
        h = above / danceCount - kRowGap;
    } else {
        h = above / 6 - kRowGap;
        if (h >= kSmallestRow) {
            heading = true;
            rows = 5;
        } else {
            // A top of 1500 gives 5 rows, each 1500 / 5 - 70 = 230 high.
            rows = above / kFallbackRow;
            h = rows > 0 ? above / rows - kRowGap : 0;
        }
    }
    rows = std::min(rows, 5);
    // A band too near the window's top leaves count at zero and nothing visible.
    if (rows <= 0 || h <= 0)
        return out;

    const int pointSize = h / 22;
    for (int i = 0; i < rows; ++i) {
        LabelPlace& row = out.rows[std::size_t(i)];
        // Width stays 0 here; layOut sets it from what stands to the rows' right.
        row.rect = {0, bandTop - (h + kRowGap) * (i + 1), 0, h};
        row.pointSize = pointSize;
        row.visible = true;
    }
    out.count = rows;
    out.heading.pointSize = pointSize;
    // The heading always takes the sixth slot, even while hidden.
    out.heading.rect = {0, bandTop - (h + kRowGap) * 6,
                        measure.textWidth(previousHeading, pointSize) + 200, h};
    out.heading.visible = heading;
    return out;
}

// Stacks the Up Next rows downward from the band's bottom, within the height left after the
// correction. In the automatic case with room there are seven slots: the heading in the first, six
// rows after it. A set N, or too little room, makes h each row's full share, with no gap taken
// off. For a window 16000 high, correction 800, band top 6000 and band height 2640: below = 6560,
// h = 937 - 70 = 867, the six rows start at 8640 + 937 = 9577, and the point size is 39.
UpNextRowsLayout AdjustUpNextLabels(int bandTop, int bandHeight, int width, int height,
                                    int correction, int danceCount,
                                    const DisplayTextMeasure& measure) {
    UpNextRowsLayout out;
    const int below = height - correction - (bandTop + bandHeight);
    int h = below / 7 - kRowGap;
    int rows = 0;
    int firstSlot = 0;
    bool heading = false;
    if (danceCount > 0) {
        rows = danceCount;
        h = below / danceCount;
    } else if (h >= kSmallestRow) {
        rows = 6;
        firstSlot = 1;
        heading = true;
    } else {
        rows = below / kFallbackRow;
        h = rows > 0 ? below / rows : 0;
    }
    rows = std::min(rows, 6);
    if (rows <= 0 || h <= 0)
        return out;

    const int pointSize = h / 22;
    // The left column stops 5500 short of the right edge and the right column starts 5400 short of
    // it, leaving 100 twips between them. In a window narrower than 5500, the left column is zero
    // wide.
    const int leftWidth = nonNegative(width - 5500);
    for (int i = 0; i < rows; ++i) {
        const int top = bandTop + bandHeight + (h + kRowGap) * (i + firstSlot);
        const auto at = std::size_t(i);
        out.left[at] = {{0, top, leftWidth, h}, pointSize, true};
        out.right[at] = {{width - 5400, top, 0, h}, pointSize, true};
        out.wide[at] = {{0, top, 0, h}, pointSize, true};
    }
    out.count = rows;
    out.heading.pointSize = pointSize;
    // The heading sits right under the band, as high as its text, in the slot left free when the
    // rows start at slot one.
    out.heading.rect = {0, bandTop + bandHeight, measure.textWidth(upNextHeading, pointSize) + 200,
                        measure.textHeight(upNextHeading, pointSize)};
    out.heading.visible = heading;
    return out;
}

// Places up to eight legend boxes in a column at the window's right, just under the band. Without
// a typed correction, the spare height uses 1280, which is 16 * kDefaultCorrection / 10. For a
// window 16000 high with the band's bottom at 8640: spare = 6080, box = min(760, 420) = 420, point
// size 19.
LegendLayout AdjustLegendLabels(const LayoutInput& in, int bandTop,
                                const DisplayTextMeasure& measure) {
    LegendLayout out;
    if (in.legendHidden || in.legendCaptions.isEmpty())
        return out;
    const int bandBottom = bandTop + in.bandHeight;
    const int spare = in.correctionTyped ? in.height - 16 * in.correction / 10 - bandBottom
                                         : in.height - 1280 - bandBottom;
    const int box = std::min(spare / 8, kLegendMaxBox);
    if (box < kSmallestRow || in.width < kLegendMinWidth)
        return out;

    const int pointSize = box / 22;
    int widest = 0;
    for (const QString& caption : in.legendCaptions)
        widest = std::max(widest, measure.textWidth(caption, pointSize));
    const int left = in.width - widest - 270;
    const int first = bandBottom + 20;
    for (int i = 0; i < 8; ++i) {
        LabelPlace& b = out.boxes[std::size_t(i)];
        b.rect = {left, first + i * box, widest, box};
        b.pointSize = pointSize;
        // All eight boxes get a place, but only those with a caption are visible.
        b.visible = i < in.legendCaptions.size();
    }
    out.shown = true;
    return out;
}

// Sets the picture's height to the band's top and scales the width to keep its proportions. A
// width over four tenths of the window is cut to that, and the height is scaled down with it. For
// a natural size of 400 by 300, top 3000 and window 20000 by 16000: w = 4000, which is not over
// 8000, and 16000 is not above 21000, so the place is {16000, 0, 4000, 3000}.
LabelPlace AdjustImage(int bandTop, int width, int height, QSize natural) {
    LabelPlace p;
    if (natural.width() <= 0 || natural.height() <= 0)
        return p;
    int h = bandTop;
    int w = int(std::lround(double(natural.width()) * bandTop / natural.height()));
    if (w * 10 > 4 * width) {
        w = 4 * width / 10;
        h = int(std::lround(double(w) / natural.width() * natural.height()));
    }
    if (height > 7 * h)
        return p;
    p.rect = {width - w, bandTop - h, w, h};
    p.visible = true;
    return p;
}

BandLayout layOutBand(int width, int bandHeight, bool durationShown, const QString& clockText,
                      const DisplayTextMeasure& measure) {
    using namespace BandDesign;
    BandLayout b;
    b.progress = {0, 0, width, kProgressHeight};

    const int customizeWidth = measure.textWidth(customizeCaption, kCustomizePointSize) + 240;
    b.customize = {
        {width - customizeWidth - kRightMargin, kCustomizeTop, customizeWidth, kCustomizeHeight},
        kCustomizePointSize,
        true};

    const int headingWidth = measure.textWidth(headingSample, kHeadingPointSize) + 200;
    b.heading = {{kHeadingLeft, kHeadingTop, headingWidth,
                  measure.textHeight(headingSample, kHeadingPointSize)},
                 kHeadingPointSize,
                 true};
    // The current line starts 60 twips right of the heading and ends 150 short of the window's
    // right edge.
    const int currentLeft = b.heading.rect.right() + 60;
    b.current = {{currentLeft, kCurrentTop, nonNegative(width - currentLeft - 150), kCurrentHeight},
                 kCurrentPointSize,
                 true};

    // The box is at least the sample's width, so a narrower time does not shrink it.
    const int clockWidth = std::max(measure.textWidth(clockText, kClockPointSize),
                                    measure.textWidth(clockSample, kClockPointSize)) +
                           100;
    const int clockLeft = width - clockWidth - kRightMargin;
    b.clock = {{clockLeft, kLowerTop, clockWidth, kLowerHeight}, kClockPointSize, true};

    const int durationWidth = measure.textWidth(durationSample, kClockPointSize) + 100;
    // Stepping back 1.2 widths leaves a fifth of the duration's width before the clock. With a
    // duration 1000 wide, the gap is 200, and the clock's separator sits 5 twips left of the
    // clock, inside that gap.
    const int durationLeft = clockLeft - int(std::lround(1.2 * durationWidth));
    b.duration = {
        {durationLeft, kLowerTop, durationWidth, kLowerHeight}, kClockPointSize, durationShown};

    const int separatorTop = kLowerTop + 40;
    const int separatorHeight = kLowerHeight - 80;
    b.separators[0] = {
        {durationLeft - 5 - kSeparatorWidth, separatorTop, kSeparatorWidth, separatorHeight},
        0,
        durationShown};
    b.separators[1] = {
        {clockLeft - 5 - kSeparatorWidth, separatorTop, kSeparatorWidth, separatorHeight}, 0, true};

    const int byLabelWidth = measure.textWidth(byLabelSample, kByLabelPointSize) + 60;
    b.byLabel = {{kHeadingLeft, kLowerTop, byLabelWidth, kLowerHeight}, kByLabelPointSize, true};
    const int byValueLeft = b.byLabel.rect.right();
    // The by-value runs to 150 twips short of the duration, or of the clock when the duration is
    // hidden.
    const int byValueEnd = (durationShown ? durationLeft : clockLeft) - 150;
    b.byValue = {{byValueLeft, kLowerTop, nonNegative(byValueEnd - byValueLeft), kLowerHeight},
                 kByValuePointSize,
                 true};
    b.lowerLine = {0, bandHeight - kLineThickness, width, kLineThickness};
    return b;
}

DisplayLayout layOut(const LayoutInput& in, const DisplayTextMeasure& measure) {
    DisplayLayout out;
    out.width = in.width;
    out.height = in.height;
    out.bandHeight = in.bandHeight;
    // The clamped top, not in.bandTop, is stored and given to every rule.
    const int top = AdjustBarIfTooExtreme(in.bandTop, in.bandHeight, in.height);
    out.bandTop = top;
    out.band = layOutBand(in.width, in.bandHeight, in.durationShown, in.clockText, measure);
    out.previous = AdjustPrevLabels(top, in.danceCount, measure);
    out.upNext = AdjustUpNextLabels(top, in.bandHeight, in.width, in.height, in.correction,
                                    in.danceCount, measure);
    out.legend = AdjustLegendLabels(in, top, measure);
    out.picture = AdjustImage(top, in.width, in.height, in.picture);

    out.customizeNotice =
        noticeAbove(in.customizeNotice, kNoticePointSize, in.width, top - 50, measure);
    out.correctionExplanation =
        noticeAbove(in.correctionExplanation, kCorrectionPointSize, in.width, top - 50, measure);
    if (out.correctionExplanation.visible) {
        // An empty correction box is measured as a single 0, so it still has a size.
        const QString sample =
            in.correctionBoxText.isEmpty() ? QStringLiteral("0") : in.correctionBoxText;
        out.correctionBox = noticeAbove(sample, kCorrectionPointSize, in.width,
                                        out.correctionExplanation.rect.top - 50, measure);
        // The box sits 50 twips above the explanation, widened to at least the explanation's width
        // and aligned with its left edge.
        out.correctionBox.rect.width =
            std::max(out.correctionBox.rect.width, out.correctionExplanation.rect.width);
        out.correctionBox.rect.left = out.correctionExplanation.rect.left;
    }

    // The rows above the band end before whatever stands at their right.
    int rowEnd = in.width;
    if (out.customizeNotice.visible)
        rowEnd = std::min(rowEnd, out.customizeNotice.rect.left - 100);
    if (out.picture.visible)
        rowEnd = std::min(rowEnd, out.picture.rect.left - 100);
    // All five rows get a width, whether counted or not. Rows 0 and 1, nearest the band, also stop
    // before the correction explanation, which stands just above the band at the right.
    for (int i = 0; i < 5; ++i) {
        LabelPlace& row = out.previous.rows[std::size_t(i)];
        int end = rowEnd;
        if (i < 2 && out.correctionExplanation.visible)
            end = std::min(end, out.correctionExplanation.rect.left - 100);
        row.rect.width = nonNegative(end - row.rect.left);
    }

    const bool legendBeside = out.legend.shown;
    // With the legend shown, the right column and the wide overlays end 100 twips left of the
    // legend's boxes; otherwise they reach the window's edge.
    const int rightEnd = legendBeside ? out.legend.boxes[0].rect.left - 100 : in.width;
    for (int i = 0; i < 6; ++i) {
        const auto at = std::size_t(i);
        out.upNext.right[at].rect.width = nonNegative(rightEnd - out.upNext.right[at].rect.left);
        out.upNext.wide[at].rect.width = nonNegative(rightEnd);
    }
    return out;
}

} // namespace DisplayLayoutRules
