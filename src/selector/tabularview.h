#pragma once

#include "core/dancerecord.h"
#include "core/settings.h"
#include "selector/tabularcells.h"
#include "selector/tabularorder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

class DanceDatabase;
class NoticeBoard;
class SelectorActions;
class SelectorModel;

// The tabular view: the whole database as a table in place of the Selector's list, sorted or
// grouped by its headers, searched through the search box and, in edit mode, edited cell by
// cell. The table is a copy of the database taken when the view opens and whenever it is put
// back into database order; an edit changes the copy and the dance in the database at once.
class TabularView : public QObject {
    Q_OBJECT
public:
    enum class EditorKind { None, Choices, NameList, Year, Comment };
    // The cell editor that is open, with what it shows.
    struct CellEditor {
        EditorKind kind = EditorKind::None;
        int entry = -1;
        int column = -1;
        // Choices: the dance's name, the parameter and its present value, then the choices.
        QStringList lines;
        // NameList: the entries of the drop-down list.
        QStringList items;
        QString text; // NameList and Comment: the box's text
        int year = 2000;
    };
    static constexpr int kChoiceHeaderLines = 3;
    static constexpr int kYearMinimum = 1600;
    static constexpr int kYearMaximum = 2100;

    TabularView(DanceDatabase& database, Settings& settings, SelectorModel& selector,
                SelectorActions& actions, NoticeBoard& notice, QObject* parent = nullptr);

    // ---- Showing ----------------------------------------------------------------------------
    bool showing() const { return showing_; }
    void open();  // "Tabular View"
    void close(); // "&Normal View"
    // "Tabular View" and "&Normal View" are disabled while in edit mode.
    bool viewButtonsEnabled() const { return !editMode_; }

    // ---- The table --------------------------------------------------------------------------
    int count() const { return int(table_.size()); }
    const DanceRecord& entry(int i) const { return table_[std::size_t(i)]; }
    // Every entry in the table's order, for the export of the list.
    const std::vector<DanceRecord>& entries() const { return table_; }
    TabularCells cells() const;
    // A cell's text; a year cell shows the year slider's value while its editor is open.
    QString cellText(int entry, int column) const;
    bool nameBold(int entry) const { return entry_(entry).preferred == 1; }
    std::optional<Colour> nameColour(int entry) const;
    QString countLabel() const { return countLabel_; }

    // The 24 rows show entries topRow .. topRow + 23.
    int topRow() const { return topRow_; }
    int scrollMaximum() const { return std::max(0, count() - kTabularRowCount); }
    bool scrollEnabled() const { return count() >= kTabularRowCount && !cellEditorOpen(); }
    void setTopRow(int row);

    // The arrow buttons: "---->" shows the comments in place of choreographer, year and
    // country; "<----" puts those back.
    bool commentShown() const { return commentShown_; }
    void setCommentShown(bool shown);
    bool arrowButtonsEnabled() const { return !cellEditorOpen(); }

    // ---- Headers, search and clicks ----------------------------------------------------------
    // Sorts or regroups by the column (normal mode only).
    void headerClicked(int column);
    // A search text beginning with "*" (names) or "?" (comments): the matches first.
    void match(const QString& text);
    // Database order, scrolled to the first dance at or after the text.
    void refreshAndScroll(const QString& text);
    // Enter: the first visible row whose upper-cased name contains upperTail, or the top row
    // when topRowIfNone, is clicked.
    void enter(const QString& upperTail, bool topRowIfNone);
    // A click on a name: queued in normal mode, preferred mark toggled in edit mode.
    void nameClicked(int entry);

    // ---- Edit mode --------------------------------------------------------------------------
    bool editMode() const { return editMode_; }
    void editButtonClicked(); // "edit" / "lock"
    QString editButtonCaption() const;
    bool editButtonEnabled() const { return !cellEditorOpen(); }
    QString hint() const;
    bool headersRed() const { return editMode_; }
    bool searchBoxEnabled() const { return !cellEditorOpen(); }

    // ---- Cell editors -----------------------------------------------------------------------
    const CellEditor& cellEditor() const { return editor_; }
    bool cellEditorOpen() const { return editor_.kind != EditorKind::None; }
    // A right-button press on a cell (edit mode only): opens its editor, or toggles a
    // repertoire mark at once.
    void cellRightPressed(int entry, int column);
    // The mouse released on a line of the choice list: a header line closes it unchanged.
    void choiceReleased(int line);
    // The name list's or comment box's text changed (typed or chosen).
    void editorTextChanged(const QString& text);
    void yearSliderMoved(int year);
    // "OK" of the name list, year and comment editors.
    void editorOk();

Q_SIGNALS:
    void showingChanged(bool showing);
    void tableReset();            // the whole table changed: entries, order or count
    void entryChanged(int entry); // one entry's cells changed
    void topRowChanged(int row);
    void stateChanged(); // labels, mode, headers, comment column, editors

private:
    const DanceRecord& entry_(int i) const { return table_[std::size_t(i)]; }
    bool validEntry(int i) const { return i >= 0 && i < count(); }
    // The database into the table, in database order or in the order given.
    void copyDatabase(const TabularOrder::Order* order = nullptr);
    void reorder(const TabularOrder::Order& order);
    void setCountLabel(int n, const QString& word);
    void afterRegroup(int placed);
    // Applies a change to a table entry and to its dance in the database.
    template <typename Change> void writeEntry(int entry, Change change);
    DanceRecord* databaseRecordOf(int entry);
    void openChoices(int entry, int column);
    void openNameList(int entry, int column);
    void closeEditor();
    void queueDance(const QString& name);

    DanceDatabase& database_;
    Settings& settings_;
    SelectorModel& selector_;
    SelectorActions& actions_;
    NoticeBoard& notice_;

    bool showing_ = false;
    std::vector<DanceRecord> table_;
    std::vector<int> source_; // each entry's index in the database it was copied from
    DatabaseIndex copiedFrom_ = Database1;
    int topRow_ = 0;
    QString countLabel_;
    bool commentShown_ = false;
    bool editMode_ = false;
    CellEditor editor_;
};
