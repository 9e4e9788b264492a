/*
 * Builds a fixed-position "Show in Histograms:" widget: two check boxes, and four groups of three
 * coloured bar labels, each group with a heading and axis names. Everything is placed by hand from
 * the twip positions in ProgramProfile. The check boxes write straight into ProgramProfile. Any
 * change of bars or checks there calls refresh(), which copies the checks back and resizes every
 * bar. Group and bar indices run 0..3 and 0..2, both in the label arrays and in ProfileBars.
 */
#include "ui/selector/selectorhistograms.h"

#include "selector/programprofile.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Converts twips at 15 per pixel with integer division, so 250 twips gives 16 px and anything
// under 15 gives 0.
constexpr int px(int twips) {
    return twips / 15;
}
constexpr int kBarWidthPx = 28;
constexpr int kBarGapPx = 10;
constexpr int kLeftPx = 8;

const char* const kHeadings[4] = {"Energy", "Type", "Complexity", "Age"};
const char* const kAxes[4][3] = {{"Slow", "Med", "Fast"},
                                 {"Single", "Couple", "Other"},
                                 {"Easy", "Med", "Hard"},
                                 {"Old", "Mid", "New"}};

} // namespace

SelectorHistograms::SelectorHistograms(ProgramProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile), queue_(new QCheckBox(QStringLiteral("Queue"), this)),
      played_(new QCheckBox(QStringLiteral("Played"), this)) {
    setObjectName(QStringLiteral("histograms"));
    setAccessibleName(QStringLiteral("Show in Histograms:"));
    auto* caption = new QLabel(QStringLiteral("Show in Histograms:"), this);
    caption->setGeometry(kLeftPx, 4, 160, 18);
    queue_->setGeometry(kLeftPx, 24, 80, 20);
    played_->setGeometry(kLeftPx + 80, 24, 80, 20);
    // One group of bars is 3 bars of 28 px plus 2 gaps of 10 px, which makes 104 px.
    const int width = 3 * kBarWidthPx + 2 * kBarGapPx;
    for (int g = 0; g < 4; ++g) {
        const int baseline = px(kProfileBaselinesTwips[std::size_t(g)]);
        // The heading stands beside its bars, the axis text under them.
        auto* heading = new QLabel(QString::fromLatin1(kHeadings[g]), this);
        // The heading's x is 8 + 104 + 8 = 120 px, just right of the third bar. Its 18 px height
        // is centred on the point half the tallest bar's height above the baseline.
        heading->setGeometry(kLeftPx + width + 8, baseline - px(kProfileTallestBarTwips) / 2 - 9,
                             90, 18);
        for (int b = 0; b < 3; ++b) {
            // Each bar's name is centred under it.
            auto* axis = new QLabel(QString::fromLatin1(kAxes[g][b]), this);
            axis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // Each axis label is 46 px wide and starts 8 px left of its bar. For bar 0 the label
            // spans 0 to 46 (centre 23) and the bar spans 8 to 36 (centre 22), so the name sits
            // centred within a pixel.
            axis->setGeometry(kLeftPx + b * (kBarWidthPx + kBarGapPx) - kBarGapPx / 2 - 3,
                              baseline + 1, kBarWidthPx + kBarGapPx + 8, 16);
            axes_[std::size_t(g)][std::size_t(b)] = axis;

            // Bars start empty and get their text and geometry only in refresh().
            auto* bar = new QLabel(this);
            bar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            bar->setAutoFillBackground(true);
            QPalette p = bar->palette();
            p.setColor(QPalette::Window, QColor(120, 160, 230));
            bar->setPalette(p);
            bars_[std::size_t(g)][std::size_t(b)] = bar;
        }
    }
    // Tall enough for the last row of axis names under the lowest baseline.
    setMinimumSize(width + 2 * kLeftPx + 100, px(kProfileBaselinesTwips[3]) + 18);
    // clicked fires only for user clicks, not for the setChecked calls made in refresh(), so
    // copying the profile's state back never writes it again.
    connect(queue_, &QCheckBox::clicked, &profile_, &ProgramProfile::setQueueChecked);
    connect(played_, &QCheckBox::clicked, &profile_, &ProgramProfile::setPlayedChecked);
    connect(&profile_, &ProgramProfile::barsChanged, this, &SelectorHistograms::refresh);
    connect(&profile_, &ProgramProfile::checksChanged, this, &SelectorHistograms::refresh);
    refresh();
}

void SelectorHistograms::setTypeCaptions(const QString& first, const QString& second) {
    const QString names[2] = {first, second};
    // Only the first two bars of the Type group (group 1) are renamed; the third keeps "Other".
    for (int b = 0; b < 2; ++b) {
        QLabel* axis = axes_[1][std::size_t(b)];
        // Text of spaces alone counts as empty, so "  " shows the default "Single" or "Couple".
        const QString name =
            names[b].trimmed().isEmpty() ? QString::fromLatin1(kAxes[1][b]) : names[b].trimmed();
        axis->setToolTip(name);
        // The name is cut with an ellipsis to the label's 46 px width, and the tooltip keeps the
        // full name.
        axis->setText(axis->fontMetrics().elidedText(name, Qt::ElideRight, axis->width()));
    }
}

void SelectorHistograms::refresh() {
    {
        // The blockers keep both boxes silent while the profile's state is copied in.
        const QSignalBlocker a(queue_);
        const QSignalBlocker b(played_);
        queue_->setChecked(profile_.queueChecked());
        played_->setChecked(profile_.playedChecked());
    }
    const ProfileBars& values = profile_.bars();
    for (int g = 0; g < 4; ++g) {
        for (int b = 0; b < 3; ++b) {
            const ProfileBar& v = values[std::size_t(g)][std::size_t(b)];
            QLabel* bar = bars_[std::size_t(g)][std::size_t(b)];
            bar->setText(v.caption);
            bar->setAccessibleName(
                QStringLiteral("%1 %2").arg(QString::fromLatin1(kHeadings[g]), v.caption));
            // A count of 0 has no bar at all; a short bar still has room for its count.
            const int height = v.value == 0 ? 0 : std::max(px(v.heightTwips), 14);
            // The bottom stays at the profile's top plus height, so a bar raised to the 14 px
            // minimum grows upward. For example, top 1500 twips and height 90 twips give 100 + 6 -
            // 14 = 92, so the bar spans 92 to 106 px.
            const int top = px(v.topTwips) + px(v.heightTwips) - height;
            bar->setGeometry(kLeftPx + b * (kBarWidthPx + kBarGapPx), top, kBarWidthPx, height);
        }
    }
}
