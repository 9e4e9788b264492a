/*
 * Turns a DisplaySource snapshot of the main window and the display options into a DisplayContent:
 * the caption, the current line with its by-line and duration, six Up Next rows, five earlier
 * rows, the legend and the band colours. When a show message is set, build takes the current line
 * from it; otherwise it takes it from the now-playing label. upNextRow rewrites special queue
 * entries as cyan marker rows, and fillRightColumn then adds a complexity or country column to
 * each row. The builder keeps the last content it returned, and the next build reads colours from
 * it, so builds must go through one builder in order.
 */
#include "display/displaycontent.h"

#include "core/dancetexts.h"

#include <cmath>

const QString DisplayContentBuilder::windowTitle =
    QStringLiteral("DunmoPlayer Dance Hall Display - by Jorin Vask");
const QString DisplayContentBuilder::teachingMarker = QStringLiteral("v--- Teaching ---v");
const QString DisplayContentBuilder::teaserMarker = QStringLiteral("v--- Prepare for ---v");

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kYellow = EntryColours::rgb(255, 255, 0);

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The current label names no dance: its country or choreographer would mean nothing.
bool namesNoDance(const QString& label) {
    return label == QueueTexts::teaser || label == QueueTexts::stop ||
           label == QueueTexts::announcements || QueueTexts::isPlayingShowMessage(label);
}

// Teaching stops and teasers read as arrows pointing at the dance they announce.
UpNextRow upNextRow(const QueueEntry& entry) {
    // Ordinary entries keep their text and colour; announcements keep their text and only turn
    // cyan.
    UpNextRow row{entry.text, entry.colour, {}, false};
    if (QueueTexts::isStopEntry(entry.text)) {
        row.text = DisplayContentBuilder::teachingMarker;
        row.colour = DisplayContentBuilder::kCyan;
    } else if (entry.text == QueueTexts::teaser) {
        row.text = DisplayContentBuilder::teaserMarker;
        row.colour = DisplayContentBuilder::kCyan;
    } else if (entry.text == QueueTexts::announcements) {
        row.colour = DisplayContentBuilder::kCyan;
    }
    return row;
}

// The complexity option takes precedence: with it on, show and marker rows never span and get a
// complexity only if found. Otherwise, show rows and both markers (each begins with "v--- ") span,
// and other rows get the country if found.
void fillRightColumn(UpNextRow& row, const DisplayOptions& options, const DisplayDances& dances) {
    row.right.clear();
    row.spans = false;
    if (isBlank(row.text))
        return;
    if (options.showComplexity) {
        if (const auto facts = dances.find(row.text))
            row.right = complexityText(facts->complexity);
        return;
    }
    if (row.text.startsWith(QueueTexts::showPrefix) || row.text.startsWith(u"v--- ")) {
        row.spans = true;
        return;
    }
    if (const auto facts = dances.find(row.text))
        row.right = facts->country;
}

// From the newest row that is not the dance now playing upwards, the distinct dances played
// before it, never reaching back past a change of Programmer.
std::array<DisplayText, 5> previousRows(const QList<DisplayText>& played, const QString& current) {
    std::array<DisplayText, 5> rows;
    // Example: rows A, B, B, blank, C with C current; the walk skips C and the blank and starts at
    // the second B, skips the first B as a repeat, then places A, giving B, A.
    qsizetype start = played.size() - 1;
    while (start >= 0 && (isBlank(played[start].text) || played[start].text == current))
        --start;
    std::size_t placed = 0;
    for (qsizetype i = start; i >= 0 && placed < rows.size(); --i) {
        const DisplayText& row = played[i];
        // The Programmer row ends the walk and is not shown itself; the match ignores case.
        if (row.text.contains(QLatin1String("programmer:"), Qt::CaseInsensitive))
            break;
        if (isBlank(row.text))
            continue;
        // Only the last placed row is compared, so B, blank, B gives one B, but A, B, A gives all
        // three.
        if (placed > 0 && row.text == rows[placed - 1].text)
            continue;
        rows[placed++] = row;
    }
    return rows;
}

} // namespace

DisplayOptions DisplayOptions::from(const Settings& s) {
    DisplayOptions o;
    o.showComplexity = s.displayShowsComplexity();
    o.showDuration = s.showDurationOnDisplay;
    o.higherContrast = s.higherContrast;
    o.legendHidden = s.hideLegend || s.coloursByDifficulty(s.openDatabase);
    o.typeCaptions = s.forOpenDatabase(s.typeCaptions);
    o.typeColours = s.forOpenDatabase(s.typeColours);
    return o;
}

BandLook BandLook::plain() {
    const Colour band = EntryColours::rgb(160, 160, 255);
    return {band, kBlack, kBlack, band, kBlack, kYellow, kBlack, kBlack};
}

BandLook BandLook::higherContrast() {
    const Colour band = EntryColours::rgb(0, 0, 100);
    return {band, kWhite, kYellow, band, kWhite, kYellow, band, EntryColours::rgb(100, 100, 255)};
}

DisplayContent DisplayContentBuilder::build(const DisplaySource& source,
                                            const DisplayOptions& options,
                                            const DisplayDances& dances) {
    DisplayContent c;
    c.caption = windowTitle;
    // The programmer part, after 41 spaces, is added only when a programmer is set.
    if (!source.programmer.isEmpty())
        c.caption += QString(41, u' ') + QStringLiteral("Programmer is: ") + source.programmer;

    const bool showing = !isBlank(source.showMessage);
    if (showing) {
        c.currentLine = source.showMessage;
        // Only one trailing full stop is dropped.
        if (c.currentLine.endsWith(u'.'))
            c.currentLine.chop(1);
    } else {
        c.currentLine = source.nowPlaying;
        c.heading = source.nowPlayingHeading;
        c.byLabel = QStringLiteral("  ") + source.infoHeading;
        // The by-label is always filled; the by-value stays empty for the teaser, stop,
        // announcements and a playing show message.
        if (!namesNoDance(source.nowPlaying))
            c.byValue = source.infoValue;
        // A duration appears only with the option on, a non-blank label that is not the teaser,
        // and a dance found by that name.
        if (options.showDuration && !isBlank(source.nowPlaying) &&
            source.nowPlaying != QueueTexts::teaser) {
            if (const auto facts = dances.find(source.nowPlaying))
                c.duration = durationText(facts->durationSeconds);
        }
    }

    // Behind a show message the dance loaded after it waits for Play: it leads the Up Next rows
    // in the colour its row had until now.
    std::size_t slot = 0;
    // The colour comes from row 1 of the previous build. Queue rows then start at row 1, so only
    // five queue entries fit. A heading starting with 'Q' skips this.
    if (showing && !source.nowPlayingHeading.startsWith(u'Q')) {
        c.upNext[0] = upNextRow({source.nowPlaying, last_.upNext[1].colour});
        slot = 1;
    }
    // Slots beyond the queue get an empty entry, which fillRightColumn leaves without a right
    // column.
    for (qsizetype q = 0; slot < c.upNext.size(); ++slot, ++q)
        c.upNext[slot] = upNextRow(q < source.queue.size() ? source.queue[q] : QueueEntry{});
    for (UpNextRow& row : c.upNext)
        fillRightColumn(row, options, dances);

    c.previous = previousRows(source.played, source.nowPlaying);

    for (std::size_t i = 0; i < options.typeCaptions.size(); ++i) {
        if (isBlank(options.typeCaptions[i]))
            continue;
        // Each captioned type gets black text on a light background and white text on a dark one;
        // blank captions give no legend box.
        const Colour back = options.typeColours[i];
        c.legend.append(
            {options.typeCaptions[i], back, EntryColours::IsLightColour(back) ? kBlack : kWhite});
    }
    c.legendHidden = options.legendHidden;
    c.band = options.higherContrast ? BandLook::higherContrast() : BandLook::plain();

    // Kept so that the next build can take the colour of the dance waiting behind a show message.
    last_ = c;
    return c;
}
