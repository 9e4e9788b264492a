#pragma once

#include "display/twips.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

// How wide and high a text comes out in the display's font at a point size, in twips. The
// window answers with the toolkit's font metrics; tests with a fixed-pitch stand-in.
class DisplayTextMeasure {
public:
    virtual ~DisplayTextMeasure() = default;
    // Multi-line texts (lines separated by '\n') measure their widest line and all lines.
    virtual int textWidth(const QString& text, int pointSize) const = 0;
    virtual int textHeight(const QString& text, int pointSize) const = 0;
};

// Where one element of the display stands and in which size of type.
struct LabelPlace {
    TwipRect rect;
    int pointSize = 0;
    bool visible = false;
    bool operator==(const LabelPlace&) const = default;
};

// The band's own design. Everything else on the display is sized from the space the band
// leaves above and below it; the band itself keeps these measures on every screen, because its
// current line is what the dancers must read first from across the hall.
namespace BandDesign {
inline constexpr int kHeight = 2640;
inline constexpr int kProgressHeight = 270;
inline constexpr int kHeadingLeft = 120;
inline constexpr int kHeadingTop = 420;
inline constexpr int kHeadingPointSize = 22;
inline constexpr int kCurrentTop = 300;
inline constexpr int kCurrentHeight = 1680;
inline constexpr int kCurrentPointSize = 72;
inline constexpr int kLowerTop = 1980;
inline constexpr int kLowerHeight = 620;
inline constexpr int kByLabelPointSize = 24;
inline constexpr int kByValuePointSize = 28;
inline constexpr int kClockPointSize = 32;
inline constexpr int kCustomizeTop = 15;
inline constexpr int kCustomizeHeight = 255;
inline constexpr int kCustomizePointSize = 10;
inline constexpr int kSeparatorWidth = 30;
inline constexpr int kLineThickness = 30;
// The texts the fixed labels are measured with.
inline const QString headingSample = QStringLiteral("Queuing\nPlaying:");
inline const QString byLabelSample = QStringLiteral("  From:");
inline const QString clockSample = QStringLiteral("12:34p");
inline const QString durationSample = QStringLiteral("88:88");
inline const QString customizeCaption = QStringLiteral("Customize");
} // namespace BandDesign

// The height the window loses to its frame in the rules below, unless the user enters another
// figure in the correction box.
inline constexpr int kDefaultCorrection = 800;
inline constexpr int kNoticePointSize = 16;
inline constexpr int kCorrectionPointSize = 12;

// The elements inside the band, in band coordinates.
struct BandLayout {
    TwipRect progress; // at its full length; the progress tick shortens it
    LabelPlace heading;
    LabelPlace current;
    LabelPlace byLabel;
    LabelPlace byValue;
    LabelPlace duration;
    LabelPlace clock;
    LabelPlace customize;
    std::array<LabelPlace, 2> separators; // left of the duration, left of the clock
    TwipRect lowerLine;
    bool operator==(const BandLayout&) const = default;
};

struct PrevRowsLayout {
    LabelPlace heading;
    std::array<LabelPlace, 5> rows; // 0 nearest the band
    int count = 0;
    bool operator==(const PrevRowsLayout&) const = default;
};

struct UpNextRowsLayout {
    LabelPlace heading;
    std::array<LabelPlace, 6> left;
    std::array<LabelPlace, 6> right;
    std::array<LabelPlace, 6> wide; // the overlay of a row that spans both columns
    int count = 0;
    bool operator==(const UpNextRowsLayout&) const = default;
};

struct LegendLayout {
    bool shown = false;
    std::array<LabelPlace, 8> boxes;
    bool operator==(const LegendLayout&) const = default;
};

// Everything the layout depends on.
struct LayoutInput {
    int width = 0;  // W, the window's inner width
    int height = 0; // H, the window's inner height
    int bandTop = 0;
    int bandHeight = BandDesign::kHeight;
    int danceCount = 0;                  // N: 0 automatic, 1..5
    int correction = kDefaultCorrection; // F
    bool correctionTyped = false;        // the correction box holds a number
    QSize picture;                       // natural size; empty while unknown
    bool legendHidden = false;
    QStringList legendCaptions; // the captions the legend boxes show, in order
    bool durationShown = false;
    QString clockText;
    QString customizeNotice;       // empty: the notice is hidden
    QString correctionExplanation; // empty: the correction box and its explanation are hidden
    QString correctionBoxText;
};

struct DisplayLayout {
    int width = 0;
    int height = 0;
    int bandTop = 0;
    int bandHeight = 0;
    BandLayout band;
    PrevRowsLayout previous;
    UpNextRowsLayout upNext;
    LegendLayout legend;
    LabelPlace picture;
    LabelPlace customizeNotice;
    LabelPlace correctionExplanation;
    LabelPlace correctionBox;
    bool operator==(const DisplayLayout&) const = default;
};

// The rules of the layout, each a pure function of what it is given; lengths in twips.
namespace DisplayLayoutRules {
// Keeps at least an eighth of the window above the band and below it.
int AdjustBarIfTooExtreme(int bandTop, int bandHeight, int windowHeight);
// The band's top when a window is created with the band's centre at `fraction` of its height.
int initialBandTop(double fraction, int bandHeight, int windowHeight);
// A stored band position outside (0, 1) stands for the middle.
double usableBandFraction(double stored);

PrevRowsLayout AdjustPrevLabels(int bandTop, int danceCount, const DisplayTextMeasure& measure);
// `bandTop` is the band's top after AdjustBarIfTooExtreme.
UpNextRowsLayout AdjustUpNextLabels(int bandTop, int bandHeight, int width, int height,
                                    int correction, int danceCount,
                                    const DisplayTextMeasure& measure);
LegendLayout AdjustLegendLabels(const LayoutInput& in, int bandTop,
                                const DisplayTextMeasure& measure);
// Hidden while the natural size is unknown or when the picture would come out lower than H/7.
LabelPlace AdjustImage(int bandTop, int width, int height, QSize natural);
BandLayout layOutBand(int width, int bandHeight, bool durationShown, const QString& clockText,
                      const DisplayTextMeasure& measure);

// The whole window: band clamped, rows above and below, legend, picture, notices, and the
// widths that follow from what stands beside the rows.
DisplayLayout layOut(const LayoutInput& in, const DisplayTextMeasure& measure);
} // namespace DisplayLayoutRules
