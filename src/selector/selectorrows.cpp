/*
 * Turns a dance record and the open database's row style into the SelectorRow a widget draws, and
 * maps colour codes to text colours.
 */
#include "selector/selectorrows.h"

std::optional<Colour> ApplyColourCode(int code, const std::array<Colour, 8>& typeColours) {
    switch (code) {
    case 0:
        return std::nullopt;
    case 9:
        return kGreen;
    case 10:
        return kYellow;
    case 11:
        return kRed;
    default:
        if (code >= 1 && code <= 8)
            return typeColours[code - 1];
        return kWhite;
    }
}

int colourCodeOf(const DanceRecord& dance, bool colourByDifficulty) {
    if (colourByDifficulty)
        return dance.complexity + 8;
    return dance.danceType;
}

SelectorRow FormatSelectorRow(int entry, const DanceRecord& dance, const RowStyle& style) {
    SelectorRow row;
    row.blank = false;
    row.entry = entry;
    row.caption = dance.displayName;
    row.colourCode = colourCodeOf(dance, style.colourByDifficulty);
    row.colour = ApplyColourCode(row.colourCode, style.typeColours);
    row.bold = dance.preferred == 1;
    // A row is struck only when the dance was played this session and the warning is on.
    row.struck = dance.playedThisSession && style.duplicateWarning;
    if (style.pathTooltips)
        row.tooltip = dance.folder;
    return row;
}
