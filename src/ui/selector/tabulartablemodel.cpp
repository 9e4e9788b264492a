/*
 * Presents TabularView as a Qt table model. Rows are the view's entries and columns come from
 * TabularColumn; each cell's text, font, colours, alignment and header are read from the view when
 * Qt asks for them. The view's signals become model notices: tableReset becomes a full reset,
 * entryChanged a dataChanged across one whole row, and stateChanged a header refresh of all
 * columns.
 */
#include "ui/selector/tabulartablemodel.h"

#include "selector/tabularview.h"

#include <QColor>
#include <QFont>

namespace {

// Red sits in the lowest byte, green in the next and blue in the third, and the top byte is
// ignored: 0x0000FF00 gives pure green.
QColor colourOf(quint32 c) {
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

} // namespace

TabularTableModel::TabularTableModel(TabularView& view, QObject* parent)
    : QAbstractTableModel(parent), view_(view) {
    // Nothing happens between begin and end because the data lives in the view; attached views
    // reread the row count afterward.
    connect(&view_, &TabularView::tableReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&view_, &TabularView::entryChanged, this, [this](int entry) {
        Q_EMIT dataChanged(index(entry, 0), index(entry, TabularColumn::Count - 1));
    });
    connect(&view_, &TabularView::stateChanged, this,
            [this] { Q_EMIT headerDataChanged(Qt::Horizontal, 0, TabularColumn::Count - 1); });
}

int TabularTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : view_.count();
}

int TabularTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TabularColumn::Count;
}

QVariant TabularTableModel::data(const QModelIndex& index, int role) const {
    // Rows at or past the view's count give nothing, so an index left over after the view shrank
    // reads no entry.
    if (!index.isValid() || index.row() >= view_.count())
        return {};
    const int entry = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    // The accessible text equals the displayed text, so each cell is named by its text.
    case Qt::AccessibleTextRole:
        return view_.cellText(entry, column);
    case Qt::FontRole:
        if (column == TabularColumn::Name && view_.nameBold(entry)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // Only Name cells are coloured, and only when the view gives a colour; otherwise the
        // table's default is used.
        if (column == TabularColumn::Name) {
            if (const auto colour = view_.nameColour(entry))
                return colourOf(*colour);
        }
        return {};
    case Qt::BackgroundRole: {
        // The year cell being set takes the colour of the editor's button.
        const TabularView::CellEditor& editor = view_.cellEditor();
        if (editor.kind == TabularView::EditorKind::Year && editor.entry == entry &&
            column == TabularColumn::Year)
            return QColor(Qt::lightGray);
        return {};
    }
    case Qt::TextAlignmentRole:
        if (TabularColumn::isRepertoire(column))
            return int(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}

// Vertical headers go to the base class. An empty tooltip gives an invalid QVariant, so no tooltip
// appears for that section.
QVariant TabularTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return view_.cells().header(section);
    case Qt::ToolTipRole: {
        const QString tip = view_.cells().headerTooltip(section);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}
