#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The grid of the Accented Characters window, in whatever unit its window measures (twips in
// the layout, pixels on screen). The rectangle is derived from the controls around it.
struct AccentGrid {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    static constexpr int kRows = 9;
    static constexpr int kColumns = 8;

    // left/right from the text area above the grid; top from the label "Available Accented
    // Characters:"; bottom from the label below the grid.
    static AccentGrid fromControls(double textAreaLeft, double textAreaWidth, double upperLabelTop,
                                   double upperLabelHeight, double lowerLabelTop,
                                   double lowerLabelHeight);

    double rowHeight() const { return (bottom - top) / kRows; }
    double columnWidth() const { return (right - left) / kColumns; }

    // The character under a mouse release. The point is shifted up and left by 40 % of a cell
    // first, so a click in the left or upper part of a cell belongs to the cell before it.
    std::optional<QChar> characterAt(double x, double y) const;
    // Above the grid, or below it by more than half a row, the pointer is the normal arrow.
    bool customPointerAt(double y) const { return y >= top && y <= bottom + rowHeight() / 2; }
};

QString accentedHelpTitle();
QString accentedHelpText();
