#pragma once

#include "core/settings.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QToolButton;
class SetupColourPanel;
class SetupDatabaseArea;
class SetupOptionsPanel;
class SetupProgrammerNames;
class SetupScreenModel;

// The window "Setup Program Defaults". It renders the model's working copy and hands every
// edit to it; the model decides what the boxes show, what acts at once and what is saved.
class SetupScreen : public QWidget {
    Q_OBJECT
public:
    explicit SetupScreen(SetupScreenModel& model, QWidget* parent = nullptr);

    SetupDatabaseArea* databaseArea(DatabaseIndex db) const { return areas_[db]; }
    SetupProgrammerNames* programmerNames() const { return names_; }
    SetupOptionsPanel* options() const { return options_; }
    SetupColourPanel* colourPanel() const { return colours_; }
    QTabWidget* databaseTabs() const { return tabs_; }
    QPushButton* saveButton() const { return save_; }
    // A panel of another part of the program, shown as a tab above the Save and Quit row and
    // named there by its group box title.
    void addSection(QWidget* section);
    // The tabs of the added sections; null until the first is added.
    QTabWidget* sectionTabs() const { return sections_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildDragIcon();
    QWidget* buildBottomRow();
    void fill();
    void refreshHeading(DatabaseIndex db);
    void refreshColours();
    void showDragIcon(int index);
    void showOrHide(bool shown);

    SetupScreenModel& model_;
    SetupProgrammerNames* names_ = nullptr;
    SetupColourPanel* colours_ = nullptr;
    SetupOptionsPanel* options_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTabWidget* sections_ = nullptr;
    SetupDatabaseArea* areas_[2] = {nullptr, nullptr};
    QToolButton* dragIcon_ = nullptr;
    QCheckBox* autoTeaching_ = nullptr;
    QCheckBox* rememberRepertoire_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* quit_ = nullptr;
};
