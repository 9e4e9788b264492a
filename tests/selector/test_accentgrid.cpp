#include "qtprinters.h"
#include "selector/accentgrid.h"

#include <gtest/gtest.h>

namespace {

// The window's own layout, in twips: 572 wide and 515 high cells.
AccentGrid layoutGrid() {
    return AccentGrid::fromControls(0, 4575, 1305, 405, 6570, 285);
}

// A point a little past the middle of a cell.
std::pair<double, double> inCell(const AccentGrid& g, int row, int column) {
    return {g.left + (column + 0.6) * g.columnWidth(), g.top + (row + 0.6) * g.rowHeight()};
}

} // namespace

TEST(AccentGrid, RectangleComesFromTheControls) {
    const AccentGrid g = layoutGrid();
    EXPECT_DOUBLE_EQ(g.left, 0);
    EXPECT_DOUBLE_EQ(g.right, 4576);
    EXPECT_DOUBLE_EQ(g.top, 1305 + 486 + 1);
    EXPECT_DOUBLE_EQ(g.bottom, 6427); // whole part of 6570 - 142.5
}

TEST(AccentGrid, ClicksPickTheCellAfterTheFortyPercentShift) {
    const AccentGrid g = layoutGrid();
    struct Case {
        double col;
        double row;
        std::optional<QChar> expected;
    } cases[] = {
        {0.6, 0.6, QChar(u'À')},  {7.6, 1.6, QChar(u'Ï')},
        {1.2, 0.6, QChar(u'À')},  // left 40 % of cell 1: the cell to its left
        {0.6, 2.3, QChar(u'È')},  // upper 40 % of row 2: the row above
        {0.2, 0.6, std::nullopt}, // left part of the first column
        {0.6, 0.3, std::nullopt}, // upper part of the first row
        {7.6, 0.6, std::nullopt}, // empty eighth cell of row 1
        {7.6, 3.6, std::nullopt}, // ... of row 4
        {7.6, 4.6, std::nullopt}, // ... of row 5
        {7.6, 8.6, QChar(u'þ')},  {4.5, 9.5, std::nullopt}, // below the grid
    };
    for (const auto& c : cases) {
        const double x = g.left + c.col * g.columnWidth();
        const double y = g.top + c.row * g.rowHeight();
        EXPECT_EQ(g.characterAt(x, y), c.expected) << c.col << "," << c.row;
    }
    const auto [x, y] = inCell(g, 8, 2);
    EXPECT_EQ(g.characterAt(x, y), QChar(u'Œ'));
}

TEST(AccentGrid, HelpTextParagraphsAreSeparatedByAnEmptyLine) {
    const QString text = accentedHelpText();
    EXPECT_EQ(text.count(QStringLiteral("\r\n\r\n")), 5);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Use this form to copy accented characters onto the "
                                               "clipboard,so that")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("accepting C-hacek means disallowing other accents")));
}
