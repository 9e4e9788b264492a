#pragma once

#include "core/dancerecord.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>

// The columns of the tabular view: the name, the four coded fields, choreographer, year,
// country, comment and one column for each of the eight repertoire lists.
namespace TabularColumn {
enum : int {
    Name = 0,
    Type,
    Energy,
    Complexity,
    Style,
    Choreographer,
    Year,
    Country,
    Comment,
    FirstRepertoire,
    Count = FirstRepertoire + 8,
};
inline bool isRepertoire(int column) {
    return column >= FirstRepertoire && column < Count;
}
} // namespace TabularColumn

// The rows the table shows at once; the scroll position runs from 0 to count - 24.
inline constexpr int kTabularRowCount = 24;

// What the table shows in its headers and cells, from the open database's captions.
class TabularCells {
public:
    TabularCells(const EightTexts& typeCaptions, const EightTexts& styleCaptions,
                 const EightTexts& repertoireCaptions)
        : types_(typeCaptions), styles_(styleCaptions), repertoire_(repertoireCaptions) {}

    // The fixed headers; a repertoire column shows the first four characters of its caption.
    QString header(int column) const;
    // The whole repertoire caption; empty for the other columns.
    QString headerTooltip(int column) const;
    QString text(const DanceRecord& dance, int column) const;

    // The choices of the list editor of a coded column (type, energy, complexity, style);
    // choice n sets the value n + 1. Empty for the other columns.
    QStringList choices(int column) const;
    // The parameter's name on the list editor's second line.
    static QString parameterName(int column);

    static QString energyCell(int energy);
    static QString complexityCell(int complexity);

private:
    EightTexts types_;
    EightTexts styles_;
    EightTexts repertoire_;
};
