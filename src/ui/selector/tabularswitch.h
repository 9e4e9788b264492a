#pragma once

#include <QWidget>

class QPushButton;
class TabularView;

// The buttons "Tabular View" and "&Normal View" of the main window: one of them shows at a
// time, and both are disabled while the table is in edit mode.
class TabularSwitch : public QWidget {
    Q_OBJECT
public:
    explicit TabularSwitch(TabularView& view, QWidget* parent = nullptr);

    QPushButton* tabularButton() const { return tabular_; }
    QPushButton* normalButton() const { return normal_; }

private:
    void refresh();

    TabularView& view_;
    QPushButton* tabular_;
    QPushButton* normal_;
};
