#pragma once

#include "core/dancerecord.h"
#include "core/settings.h"

#include <QString>
#include <array>
#include <optional>

inline constexpr int kSelectorRowCount = 23;
// Vertical distance of the Selector rows, in twips.
inline constexpr int kSelectorRowPitchTwips = 240;

inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kYellow = 0x00FFFF; // red 255 + 256 * green 255
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kWhite = 0xFFFFFF;

inline constexpr Colour rgbColour(int red, int green, int blue) {
    return Colour(red) + 256 * Colour(green) + 65536 * Colour(blue);
}
inline constexpr int redOf(Colour c) {
    return int(c & 0xFF);
}
inline constexpr int greenOf(Colour c) {
    return int((c >> 8) & 0xFF);
}
inline constexpr int blueOf(Colour c) {
    return int((c >> 16) & 0xFF);
}

// The text colour of a colour code, shared by every list that shows dances: 1..8 the type
// colours, 9 green, 10 yellow, 11 red, anything else white. Code 0 leaves the colour unchanged
// (no value).
std::optional<Colour> ApplyColourCode(int code, const std::array<Colour, 8>& typeColours);

// A dance's colour code: its type, or 8 + its complexity when the database colours by
// difficulty (so a dance without complexity takes the type-8 colour).
int colourCodeOf(const DanceRecord& dance, bool colourByDifficulty);

// How the open database wants rows drawn.
struct RowStyle {
    std::array<Colour, 8> typeColours{};
    bool colourByDifficulty = false;
    bool duplicateWarning = false;
    bool pathTooltips = false;
};

// One row of the Selector panel as the widget draws it.
struct SelectorRow {
    bool blank = true;
    int entry = -1; // index into the Selector list
    QString caption;
    int colourCode = 0;
    std::optional<Colour> colour;
    bool bold = false;
    bool struck = false;
    QString tooltip; // empty: none

    bool operator==(const SelectorRow&) const = default;
};

SelectorRow FormatSelectorRow(int entry, const DanceRecord& dance, const RowStyle& style);

inline const QString& selectorBoxTooltip() {
    static const QString tip = QStringLiteral(" L click: Put dance in Program Queue  |||  R click: "
                                              "Play snippet of dance & show its db data ");
    return tip;
}

// Scrolling of the 23 rows. With more entries than rows the position runs from -1 (first
// entry in the top row) to count - 2 (the last entry alone in the top row); row i shows entry
// i + position + 1.
struct SelectorScroll {
    static bool barShown(int count) { return count > kSelectorRowCount; }
    static int minimum() { return -1; }
    static int maximum(int count) { return count - 2; }
    // The entry shown in a row, or -1 when the row is blank.
    static int entryInRow(int row, int count, int position) {
        const int entry = barShown(count) ? row + position + 1 : row;
        return entry >= 0 && entry < count ? entry : -1;
    }
};
