/*
 * Turns a snapshot of the monitor into the JSON object the page draws: texts with their CSS
 * colours, the band's colours, the rows before and after the band, the legend, the clock, and the
 * progress strip as a fraction. Every colour goes through cssColour, which reads a Colour with red
 * in the low byte.
 */
#include "hallpage/hallpagedocument.h"

#include "display/displaycontent.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// A text and its colour, the shape each previous row takes.
QJsonObject text(const DisplayText& t) {
    return {{QStringLiteral("text"), t.text},
            {QStringLiteral("colour"), HallPageDocument::cssColour(t.colour)}};
}

QJsonObject band(const BandLook& b) {
    using D = HallPageDocument;
    return {{QStringLiteral("back"), D::cssColour(b.back)},
            {QStringLiteral("text"), D::cssColour(b.text)},
            {QStringLiteral("duration"), D::cssColour(b.duration)},
            {QStringLiteral("durationBack"), D::cssColour(b.durationBack)},
            {QStringLiteral("progress"), D::cssColour(b.progressCaption)},
            {QStringLiteral("clockText"), D::cssColour(b.clockText)},
            {QStringLiteral("clockBack"), D::cssColour(b.clockBack)},
            {QStringLiteral("lines"), D::cssColour(b.lines)}};
}

} // namespace

QString HallPageDocument::cssColour(Colour colour) {
    // Only the low 24 bits count; a higher byte is dropped. Example: 0x0080FF gives red 0xFF,
    // green 0x80 and blue 0x00, so "#ff8000".
    const Colour rgb = colour & 0xFFFFFF;
    const int red = rgb & 0xFF;
    const int green = (rgb >> 8) & 0xFF;
    const int blue = (rgb >> 16) & 0xFF;
    // Each part is padded to two lowercase hex digits, so 5 becomes "05" and the string is always
    // seven characters.
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'));
}

QJsonObject HallPageDocument::build(const HallPageSnapshot& snapshot) {
    const DisplayContent& content = snapshot.content;
    // A marker outside 0..3900 is held at the nearest end; 1950 becomes 0.5.
    const double progress =
        std::clamp(snapshot.progressMarker, 0, kProgressScale) / double(kProgressScale);
    // The page lists the rows nearest the band first, as the monitor counts them.
    QJsonArray previous;
    for (const DisplayText& row : content.previous)
        previous.append(text(row));
    QJsonArray upNext;
    for (const UpNextRow& row : content.upNext) {
        upNext.append(QJsonObject{{QStringLiteral("text"), row.text},
                                  {QStringLiteral("colour"), cssColour(row.colour)},
                                  {QStringLiteral("right"), row.right},
                                  {QStringLiteral("spans"), row.spans}});
    }
    QJsonArray legend;
    // A hidden legend goes out as an empty list, not a missing key, so the page always finds
    // "legend".
    if (!content.legendHidden) {
        for (const LegendBox& box : content.legend) {
            legend.append(QJsonObject{{QStringLiteral("caption"), box.caption},
                                      {QStringLiteral("back"), cssColour(box.back)},
                                      {QStringLiteral("text"), cssColour(box.text)}});
        }
    }
    // The dance count sent is held to 0..5, so 9 goes out as 5, and the by-label loses its
    // surrounding blanks.
    return {{QStringLiteral("caption"), content.caption},
            {QStringLiteral("background"), cssColour(snapshot.background)},
            // The headings stand on the background itself: dark on a light one, light on a dark.
            {QStringLiteral("ink"),
             cssColour(EntryColours::IsLightColour(snapshot.background) ? 0x000000 : 0xFFFFFF)},
            {QStringLiteral("heading"), content.heading},
            {QStringLiteral("current"), content.currentLine},
            {QStringLiteral("byLabel"), content.byLabel.trimmed()},
            {QStringLiteral("byValue"), content.byValue},
            {QStringLiteral("duration"), content.duration},
            {QStringLiteral("clock"), snapshot.clockText},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("danceCount"), std::clamp(snapshot.danceCount, 0, 5)},
            {QStringLiteral("band"), band(content.band)},
            {QStringLiteral("previous"), previous},
            {QStringLiteral("upNext"), upNext},
            {QStringLiteral("legend"), legend}};
}
