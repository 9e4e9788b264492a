#pragma once

#include <QAbstractTableModel>

class TabularView;

// The tabular view's table for Qt's item views: the rows are the view's entries, read where
// they lie, so a table of the whole database costs no widgets and scrolls smoothly.
class TabularTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabularTableModel(TabularView& view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TabularView& view_;
};
