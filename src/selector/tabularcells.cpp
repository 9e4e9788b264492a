/*
 * Turns dance records into the tabular view's header and cell texts, and supplies the list-editor
 * choices of the coded columns. Type and style come from the eight captions of the open database,
 * energy and complexity from fixed name lists, and any code with no name shows as its number. The
 * repertoire columns map, in order, to bits 0 to 7 of repertoireFlags and to the eight repertoire
 * captions.
 */
#include "selector/tabularcells.h"

namespace {

// Energy codes 1 to 5 read Slow, Medium, Fast, Med-Slow, Med-Fast in this order rather than by
// speed, because named maps each code to its place in the list.
const QStringList& energyNames() {
    static const QStringList names{QStringLiteral("Slow"), QStringLiteral("Medium"),
                                   QStringLiteral("Fast"), QStringLiteral("Med-Slow"),
                                   QStringLiteral("Med-Fast")};
    return names;
}

const QStringList& complexityNames() {
    static const QStringList names{QStringLiteral("Easy"), QStringLiteral("Medium"),
                                   QStringLiteral("Difficult")};
    return names;
}

// Code 1 is the first name; a code outside the list reads as its number.
QString named(const QStringList& names, int code) {
    // For example, energy 3 gives "Fast", while 0 or 6 gives "0" or "6".
    if (code >= 1 && code <= names.size())
        return names[code - 1];
    return QString::number(code);
}

// The same rule holds for the eight captions: codes 1 to 8 take a caption and any other code shows
// its number.
QString captioned(const EightTexts& captions, int code) {
    if (code >= 1 && code <= 8)
        return captions[std::size_t(code - 1)];
    return QString::number(code);
}

QStringList listOf(const EightTexts& captions) {
    return QStringList(captions.begin(), captions.end());
}

} // namespace

QString TabularCells::energyCell(int energy) {
    return named(energyNames(), energy);
}

QString TabularCells::complexityCell(int complexity) {
    return named(complexityNames(), complexity);
}

QString TabularCells::header(int column) const {
    switch (column) {
    case TabularColumn::Name:
        return QStringLiteral("Dance Name");
    case TabularColumn::Type:
        return QStringLiteral("Type");
    case TabularColumn::Energy:
        return QStringLiteral("Energy");
    case TabularColumn::Complexity:
        return QStringLiteral("Comp- lexity");
    case TabularColumn::Style:
        return QStringLiteral("Style");
    case TabularColumn::Choreographer:
        return QStringLiteral("Choreographer");
    case TabularColumn::Year:
        return QStringLiteral("Year");
    case TabularColumn::Country:
        return QStringLiteral("Country");
    case TabularColumn::Comment:
        return QStringLiteral("Comment");
    default:
        if (TabularColumn::isRepertoire(column))
            return repertoire_[std::size_t(column - TabularColumn::FirstRepertoire)].left(4);
        return {};
    }
}

QString TabularCells::headerTooltip(int column) const {
    if (TabularColumn::isRepertoire(column))
        return repertoire_[std::size_t(column - TabularColumn::FirstRepertoire)];
    return {};
}

QString TabularCells::text(const DanceRecord& dance, int column) const {
    switch (column) {
    case TabularColumn::Name:
        return dance.displayName;
    case TabularColumn::Type:
        return captioned(types_, dance.danceType);
    case TabularColumn::Energy:
        return energyCell(dance.energy);
    case TabularColumn::Complexity:
        return complexityCell(dance.complexity);
    case TabularColumn::Style:
        // Style 0 shows an empty cell, unlike type, where 0 shows as "0".
        return dance.style == 0 ? QString() : captioned(styles_, dance.style);
    case TabularColumn::Choreographer:
        return dance.choreographer;
    case TabularColumn::Year:
        // The year always shows as a number, so 0 shows as "0".
        return QString::number(dance.yearReleased);
    case TabularColumn::Country:
        return dance.country;
    case TabularColumn::Comment:
        return dance.comment;
    default:
        if (TabularColumn::isRepertoire(column)) {
            const int bit = column - TabularColumn::FirstRepertoire;
            // Column FirstRepertoire + k shows X when bit k of repertoireFlags is set; for
            // example, flags 5 marks lists 0 and 2.
            return (dance.repertoireFlags >> bit) & 1 ? QStringLiteral("X") : QString();
        }
        return {};
    }
}

QStringList TabularCells::choices(int column) const {
    switch (column) {
    case TabularColumn::Type:
        return listOf(types_);
    case TabularColumn::Energy:
        // Energy and complexity return the same lists the cells use, so the text of a choice is
        // the text its code shows in a cell.
        return energyNames();
    case TabularColumn::Complexity:
        return complexityNames();
    case TabularColumn::Style:
        return listOf(styles_);
    default:
        return {};
    }
}

QString TabularCells::parameterName(int column) {
    switch (column) {
    case TabularColumn::Type:
        return QStringLiteral("Type");
    case TabularColumn::Energy:
        return QStringLiteral("Energy");
    case TabularColumn::Complexity:
        return QStringLiteral("Complexity");
    case TabularColumn::Style:
        return QStringLiteral("Style");
    default:
        return {};
    }
}
