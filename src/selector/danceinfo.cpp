/*
 * Builds the texts shown for a dance: the hover strip's labels and the dance information pop-up.
 * Both read a DanceRecord. The pop-up also takes the type, style and repertoire captions and a
 * locale for its dates. Its text is a set of tab-aligned lines joined by newlines, with a smaller
 * type size for long texts.
 */
#include "selector/danceinfo.h"

#include "core/queuetexts.h"

#include <QStringList>

namespace {

QString choreographerLabel(const QString& choreographer) {
    const QString trimmed = choreographer.trimmed();
    // A name starting with "choreo", in any case, counts as no name and shows a single blank.
    // Otherwise " Smith " becomes "Smith ".
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("choreo"), Qt::CaseInsensitive))
        return QStringLiteral(" ");
    // Leading blanks go; trailing ones are the dance's own.
    qsizetype start = 0;
    while (start < choreographer.size() && choreographer[start].isSpace())
        ++start;
    return choreographer.mid(start);
}

QString captionOf(const EightTexts& captions, int value) {
    // Codes 1 to 8 pick captions 0 to 7; any other code gives an empty caption.
    return value >= 1 && value <= 8 ? captions[value - 1] : QString();
}

} // namespace

HoverInfo ShowHoverInfo(const QString& displayName, const DanceRecord& dance,
                        bool showCountryWhilePlaying) {
    HoverInfo info;
    info.comment = dance.comment;
    info.commentVisible = !dance.comment.isEmpty();
    info.energy = energyText(dance.energy);
    info.complexity = complexityText(dance.complexity);
    info.choreographer = choreographerLabel(dance.choreographer);
    // When the country is not wanted, the place label repeats the choreographer label.
    info.countryOrChoreographer = showCountryWhilePlaying ? dance.country : info.choreographer;
    info.duration = durationText(dance.durationSeconds);
    // An empty row and an entry that names no dance show no labels.
    info.labelsVisible = !displayName.isEmpty() && !QueueTexts::isSpecialEntry(displayName);
    return info;
}

std::optional<DanceInfo> ShowDanceInfo(const DanceRecord& d, const DanceInfoCaptions& captions,
                                       const QLocale& locale) {
    if (d.displayName.isEmpty())
        return std::nullopt;
    const QString tab = QStringLiteral("\t");
    QStringList lines;
    lines << QStringLiteral("Dance:") + tab + d.displayName;
    lines << QStringLiteral("From:") + tab + tab + d.country;
    lines << QStringLiteral("Choreo/tchr:") + tab + d.choreographer;
    lines << QStringLiteral("Date:") + tab + tab + QString::number(d.yearReleased);
    // Type and style get a line only when they are non-zero.
    if (d.danceType != 0)
        lines << QStringLiteral("Type:") + tab + tab +
                     captionOf(captions.typeCaptions, d.danceType);
    if (d.complexity >= 1 && d.complexity <= 3)
        lines << QStringLiteral("Complexity: ") + tab + complexityText(d.complexity);
    if (d.style != 0)
        lines << QStringLiteral("Style:            ") + tab +
                     captionOf(captions.styleCaptions, d.style);
    // Energy 1 to 3 follows two tabs and energy 4 or 5 one tab; any other value gives no Energy
    // line.
    if (d.energy >= 1 && d.energy <= 3)
        lines << QStringLiteral("Energy:") + tab + tab + energyText(d.energy);
    else if (d.energy == 4 || d.energy == 5)
        lines << QStringLiteral("Energy:") + tab + energyText(d.energy);
    lines << QStringLiteral("Last Played:") + tab +
                 locale.toString(d.lastPlayed, QLocale::ShortFormat);
    // A dance never taught shows the label with no date.
    if (d.lastTaught == DanceRecord::neverDate())
        lines << QStringLiteral("Last Taught:");
    else
        lines << QStringLiteral("Last Taught:") + tab +
                     locale.toString(d.lastTaught, QLocale::ShortFormat);
    QString repertoire = QStringLiteral("Repertoire:") + tab;
    for (int bit = 0; bit < 8; ++bit) {
        // Each of the low eight bits that is set adds its caption with ", ", so bit 2 adds the
        // third caption and the line ends with a trailing separator.
        if (d.repertoireFlags & (1 << bit))
            repertoire += captions.repertoireCaptions[bit] + QStringLiteral(", ");
    }
    lines << repertoire;
    lines << QStringLiteral("Comment:") + tab + d.comment;

    DanceInfo info;
    info.text = lines.join(QLatin1Char('\n'));
    // A text of up to 500 characters is shown at 12 points, and one of 501 or more at 10.
    info.pointSize = info.text.size() < 501 ? 12 : 10;
    return info;
}
