/*
 * Turns mouse positions in the Accented Characters window into letters of the accent grid, and
 * gives that window its help title and text. fromControls derives the grid rectangle from the
 * controls around it. characterAt then splits that rectangle into 9 rows and 8 columns and reads
 * the letter from accentGridRows().
 */
#include "selector/accentgrid.h"

#include "selector/accentfolding.h"

#include <QStringList>
#include <cmath>

AccentGrid AccentGrid::fromControls(double textAreaLeft, double textAreaWidth, double upperLabelTop,
                                    double upperLabelHeight, double lowerLabelTop,
                                    double lowerLabelHeight) {
    AccentGrid grid;
    grid.left = textAreaLeft;
    grid.right = textAreaLeft + textAreaWidth + 1;
    // The top lies 1.2 label heights below the upper label's top, plus one unit: a label at 100
    // with height 20 gives a top of 125.
    grid.top = upperLabelTop + 1.2 * upperLabelHeight + 1;
    // The bottom is rounded down: a lower label at 400 with height 30 gives 385.
    grid.bottom = std::floor(lowerLabelTop - lowerLabelHeight / 2);
    return grid;
}

std::optional<QChar> AccentGrid::characterAt(double x, double y) const {
    // Example: with left 0 and right 80, a column is 10 wide; x = 23 becomes 19 and falls in
    // column 1.
    const double cellX = x - 0.4 * columnWidth();
    const double cellY = y - 0.4 * rowHeight();
    if (cellX < left || cellX > right || cellY < top || cellY > bottom)
        return std::nullopt;
    const int row = int((cellY - top) / rowHeight());
    const int column = int((cellX - left) / columnWidth());
    const QStringList& rows = accentGridRows();
    // A click exactly on the right or bottom edge passes the test above but yields column 8 or row
    // 9, which this check rejects. So does an empty cell at the end of a short row: the first row
    // holds only 7 letters.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return std::nullopt;
    return rows[row][column];
}

QString accentedHelpTitle() {
    return QStringLiteral("DunmoPlayer -- Accented Character Entry");
}

QString accentedHelpText() {
    // The paragraphs are separated by blank lines, with Windows line ends.
    return QStringList{
        QStringLiteral("Use this form to copy accented characters onto the clipboard,so that you "
                       "can change a dance's display name or the name of the file in the music "
                       "directory."),
        QStringLiteral("For dances already added: Do not change the name in the File Explorer "
                       "outside the DunmoPlayer; the player will not find the file."),
        QStringLiteral("Instead, use the 'Change the filename' button on the 'Update a Dance' "
                       "screen."),
        QStringLiteral("Paste button is used to take an existing dance name from the clipboard "
                       "and paste it into the Text area at the top."),
        QStringLiteral("Copy button is used to copy what's in the Text area at the top onto the "
                       "clipboard."),
        QStringLiteral("C-hacek is not available due to character set limitations; accepting "
                       "C-hacek means disallowing other accents"),
    }
        .join(QStringLiteral("\r\n\r\n"));
}
