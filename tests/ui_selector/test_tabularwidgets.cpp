/*
 * Drives the tabular selector panel through real mouse and key events and checks both the widgets
 * and the model behind them. The fixture builds thirty dances over a database, selector model,
 * view and panel, shows the panel and puts the view into edit mode, so each test starts out
 * editing. Right-pressing a cell opens the editor that fits its column: a choice list for the
 * type, a country combo box, or a year slider. The hierarchy tests reuse the same fixture and add
 * a region window over the same settings and model.
 */
#include "../selector/fakeselectoractions.h"
#include "core/dancedatabase.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/countryhierarchy.h"
#include "selector/hoverstrip.h"
#include "selector/selectormodel.h"
#include "selector/tabularview.h"
#include "tempfolder.h"
#include "ui/selector/hierarchywindow.h"
#include "ui/selector/tabularpanel.h"
#include "virtualclock.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TabularWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        // Eight captions for the first database, offered by the choice list in this order, so the
        // third one, Couple, is what the type test picks.
        settings.typeCaptions[Database1] = {"Line",  "Circle", "Couple", "Set",
                                            "Mixer", "Trio",   "Solo",   "Other"};
        std::vector<DanceRecord> records;
        // Thirty dances named Dance 00 to Dance 29 with two-digit zero padding, so text order
        // equals index order. Odd indices are Romania and even ones Israel, and dance i was
        // released in 1980 + i, so dance 1 is 1981.
        for (int i = 0; i < 30; ++i) {
            DanceRecord d;
            d.displayName = QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0'));
            d.fileName = d.displayName + QStringLiteral(".mp3");
            d.country = i % 2 ? QStringLiteral("Romania") : QStringLiteral("Israel");
            d.yearReleased = std::int16_t(1980 + i);
            records.push_back(d);
        }
        database.records() = records;
        // Only these two countries are added, and the country test expects the combo box to hold
        // exactly two entries.
        database.addCountry(QStringLiteral("Israel"));
        database.addCountry(QStringLiteral("Romania"));
        model.databaseOpened();
        model.RefreshSelector();
        panel.resize(900, 520);
        // The panel is shown and waited on until exposed so that synthetic mouse events reach a
        // visible viewport.
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // Opening the view and then pressing its edit button leaves every test in edit mode; the
        // first test's hint text and its click on the edit button depend on this order.
        view.open();
        view.editButtonClicked();
    }
    void rightPress(int entry, int column) {
        // The cell's rectangle is in viewport coordinates, so the press is sent to the viewport
        // rather than to the table itself.
        const QRect cell = panel.table()->visualRect(panel.table()->model()->index(entry, column));
        QTest::mousePress(panel.table()->viewport(), Qt::RightButton, {}, cell.center());
    }

    // Members are built in declaration order and each later one takes references to earlier ones,
    // so the database, model, view and panel must stay below everything they use.
    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    FakeSelectorActions actions;
    SelectorModel model{database, settings, clock, actions, notice};
    HoverStrip hover{database, settings};
    TabularView view{database, settings, model, actions, notice};
    TabularPanel panel{view, hover};
};

} // namespace

TEST_F(TabularWidgets, TheTableShowsTheViewAndItsHeadersAndScrollBarFollowIt) {
    EXPECT_EQ(panel.hintLabel()->text(), "Click the 'lock' button to exit edit mode -->");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel.table())->text(QAccessible::Name),
              "Tabular View");
    EXPECT_EQ(panel.table()->model()->headerData(TabularColumn::Complexity, Qt::Horizontal),
              "Comp- lexity");
    EXPECT_FALSE(panel.table()->isColumnHidden(TabularColumn::Country));
    EXPECT_TRUE(panel.table()->isColumnHidden(TabularColumn::Comment));
    EXPECT_TRUE(panel.table()->verticalScrollBar()->isEnabled());
    panel.table()->verticalScrollBar()->setValue(4);
    EXPECT_EQ(view.topRow(), 4);

    panel.editButton()->click();
    EXPECT_EQ(panel.editButton()->text(), "edit");
    EXPECT_EQ(panel.hintLabel()->text(), "Click a column header to sort on that column");
    Q_EMIT panel.table()->horizontalHeader()->sectionClicked(TabularColumn::Name);
    // One click on the Name header is expected to reverse the name order, putting Dance 29 first,
    // and to scroll back to the top.
    EXPECT_EQ(view.entry(0).displayName, "Dance 29");
    EXPECT_EQ(panel.table()->verticalScrollBar()->value(), 0);

    panel.showCommentButton()->click();
    panel.hideCommentButton()->click();
    EXPECT_TRUE(panel.table()->isColumnHidden(TabularColumn::Comment));
    EXPECT_FALSE(panel.table()->isColumnHidden(TabularColumn::Year));
    EXPECT_TRUE(panel.showCommentButton()->isVisible());
}

TEST_F(TabularWidgets, TheChoiceListSetsTheTypeUnderTheCell) {
    rightPress(2, TabularColumn::Type);
    QListWidget* list = panel.choiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->item(0)->text(), "Dance 02");
    EXPECT_EQ(list->item(1)->text(), "Type");
    EXPECT_FALSE(panel.editButton()->isEnabled());
    EXPECT_FALSE(panel.table()->verticalScrollBar()->isEnabled());
    // The list starts with kChoiceHeaderLines header lines (the dance name and the column title),
    // so caption index 2, Couple, sits after them; the test expects the stored type to read 3
    // afterwards.
    const QRect couple = list->visualItemRect(list->item(TabularView::kChoiceHeaderLines + 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, couple.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(database[2].danceType, 3);
    EXPECT_EQ(panel.table()->model()->index(2, TabularColumn::Type).data().toString(), "Couple");
    EXPECT_TRUE(panel.editButton()->isEnabled());
}

TEST_F(TabularWidgets, TheCountryListWritesAsItIsChosen) {
    rightPress(0, TabularColumn::Country);
    QComboBox* box = panel.nameListBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText(), "Israel");
    EXPECT_EQ(box->count(), 2);
    box->setCurrentIndex(box->findText("Romania"));
    EXPECT_EQ(database[0].country, "Romania");
    EXPECT_TRUE(panel.editBoxFocused());
    panel.editorOkButton()->click();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(TabularWidgets, TheYearSliderShowsTheYearInTheCellUntilOk) {
    rightPress(1, TabularColumn::Year);
    QSlider* slider = panel.yearSlider();
    ASSERT_TRUE(slider->isVisible());
    EXPECT_EQ(slider->value(), 1981);
    slider->setValue(1999);
    EXPECT_EQ(panel.table()->model()->index(1, TabularColumn::Year).data().toString(), "1999");
    EXPECT_EQ(database[1].yearReleased, 1981);
    panel.editorOkButton()->click();
    EXPECT_EQ(database[1].yearReleased, 1999);
    EXPECT_FALSE(slider->isVisible());
}

namespace {

class HierarchyWidgets : public TabularWidgets {
protected:
    CountryHierarchy hierarchy{settings, model, prompter};
    HierarchyWindow window{hierarchy};
};

} // namespace

TEST_F(HierarchyWidgets, TheWindowShowsTheStoredRegionsAndTellsWhatItRefuses) {
    // A region is stored as a leading space, the name, then its countries in parentheses; the
    // window splits this into its name box and countries box.
    settings.regionNames[1] = " Balkans (Romania, )";
    window.show();
    EXPECT_EQ(window.nameBox(1)->text(), "Balkans");
    EXPECT_EQ(window.countriesBox(1)->text(), "Romania, ");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window.countryDropDown())->text(QAccessible::Name),
        "Add countries to list");

    // A row without a name takes no country.
    QTest::mouseClick(window.countriesBox(3), Qt::LeftButton);
    ASSERT_TRUE(window.countryDropDown()->isVisibleTo(&window));
    window.countryDropDown()->setCurrentIndex(0);
    EXPECT_EQ(prompter.shown, QStringList({CountryHierarchy::blankRegionMessage}));
    EXPECT_EQ(window.countriesBox(3)->text(), "");

    QTest::keyClicks(window.nameBox(3), "Near(");
    EXPECT_EQ(prompter.shown.last(), CountryHierarchy::parenthesisMessage);
    window.saveButton()->click();
    EXPECT_EQ(settings.regionNames[3], "");

    window.nameBox(3)->setText("Levant");
    window.countriesBox(3)->setText("Israel, ");
    window.saveButton()->click();
    EXPECT_EQ(settings.regionNames[3], " Levant (Israel, )");
    EXPECT_EQ(actions.hierarchyCloses, 1);
}
