/*
 * Starts the whole program with an international database of three dances from three countries and
 * exercises the tabular view, the name-click queueing and the country hierarchy window. The
 * tabular switch hides the Selector and criteria panels while the table shows. The table's edit
 * mode, its comment editor and the normal-view button lock one another. Edits made in the table
 * reach the database that the dance editor reads, and regions saved in the hierarchy window become
 * settings that the Selector can filter by.
 */
#include "app/application.h"
#include "app/tabularwiring.h"
#include "core/dancedatabase.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "maintenance/danceeditormodel.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "scriptedprompter.h"
#include "selector/countryhierarchy.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "selector/tabularview.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "ui/selector/hierarchywindow.h"
#include "ui/selector/selectorcriteriapanel.h"
#include "ui/selector/selectorpanel.h"
#include "ui/selector/tabularpanel.h"
#include "ui/selector/tabularswitch.h"
#include "virtualclock.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds one database line in which the name serves as both the file stem and the dance's caption,
// and the country fills its own field.
QString record(const QString& name, const QString& country) {
    return QStringLiteral("\"%1.mp3\",\"/music\",1,0,120,\"%2\",1,1,1,#1900-01-01#,\"\",0,0,"
                          "#1900-01-01#,0,0,\"\",\"%1\"\r\n")
        .arg(name, country);
}

// The whole program with Mia's International database of three dances open.
class TabularApplication : public ::testing::Test {
protected:
    // The three records are written in the order Hora, Kolo, Pravo, which is the table's row order
    // before any sort.
    void SetUp() override {
        Settings s = miasSettings();
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        dir.write("dance_data_int.txt", (record("Hora", "Romania") + record("Kolo", "Serbia") +
                                         record("Pravo", "Bulgaria"))
                                            .toLatin1());
        ASSERT_TRUE(app.start());
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
        ASSERT_EQ(app.database().count(), 3);
    }
    TabularWiring& tabular() { return app.tabular(); }
    // Reads the view's entries in their current display order, so it reflects any sort applied.
    QStringList tableCountries() {
        QStringList countries;
        for (const DanceRecord& d : tabular().view().entries())
            countries << d.country;
        return countries;
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app{
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true}};
};

} // namespace

// Into the table, sorted by country, a comment written in its cell, back to the list, and the
// dance editor shows the comment.
TEST_F(TabularApplication, ACommentEditedInTheTableReachesTheDanceEditor) {
    MainWindow& main = app.mainWindow();
    TabularSwitch& buttons = tabular().viewSwitch();
    TabularPanel& panel = tabular().panel();
    auto* selectorPanel = main.findChild<SelectorPanel*>();
    auto* criteria = main.findChild<SelectorCriteriaPanel*>();
    ASSERT_TRUE(buttons.tabularButton()->isVisible());
    ASSERT_FALSE(panel.isVisible());

    buttons.tabularButton()->click();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(selectorPanel->isVisible());
    EXPECT_FALSE(criteria->isVisible());
    EXPECT_FALSE(buttons.tabularButton()->isVisible());
    EXPECT_TRUE(buttons.normalButton()->isVisible());
    EXPECT_EQ(panel.countLabel()->text(), "3 Dances");
    EXPECT_EQ(panel.table()->model()->rowCount(), 3);

    // The header signal is emitted directly. Sorting by country gives Bulgaria, Romania, Serbia,
    // which puts the rows in the order Pravo, Hora, Kolo.
    Q_EMIT panel.table()->horizontalHeader()->sectionClicked(TabularColumn::Country);
    EXPECT_EQ(tableCountries(), QStringList({"Bulgaria", "Romania", "Serbia"}));

    // The comment column in place of choreographer, year and country.
    panel.showCommentButton()->click();
    EXPECT_FALSE(panel.table()->isColumnHidden(TabularColumn::Comment));
    EXPECT_TRUE(panel.table()->isColumnHidden(TabularColumn::Country));
    EXPECT_TRUE(panel.hideCommentButton()->isVisible());

    // In edit mode the button reads "lock", and the normal-view button is disabled until editing
    // is locked again.
    panel.editButton()->click();
    EXPECT_EQ(panel.editButton()->text(), "lock");
    EXPECT_FALSE(buttons.normalButton()->isEnabled());
    // Row 1 is Hora because the country sort put Pravo first.
    const QRect cell = panel.table()->visualRect(
        panel.table()->model()->index(1, TabularColumn::Comment)); // Hora, after the sort
    // A right press on a comment cell opens the comment box, and while it is open the edit button
    // is disabled.
    QTest::mousePress(panel.table()->viewport(), Qt::RightButton, {}, cell.center());
    ASSERT_TRUE(panel.commentBox()->isVisible());
    EXPECT_FALSE(panel.editButton()->isEnabled());
    panel.commentBox()->setText("starts slowly");
    panel.editorOkButton()->click();
    EXPECT_FALSE(panel.commentBox()->isVisible());
    EXPECT_EQ(panel.table()->model()->index(1, TabularColumn::Comment).data().toString(),
              "starts slowly");

    // Locking editing first re-enables the normal-view button, so the order of these two clicks
    // matters.
    panel.editButton()->click();
    buttons.normalButton()->click();
    EXPECT_TRUE(selectorPanel->isVisible());
    EXPECT_FALSE(panel.isVisible());

    // Opening the editor from the list shows the comment, so the table edit reached the record
    // itself and not only the view.
    app.selectorPanel().nameClicked(0); // Hora
    ASSERT_NE(app.danceEditor(), nullptr);
    EXPECT_EQ(app.danceEditor()->state().commentText, "starts slowly");
}

// A click on a name in the table puts the dance on the Program queue.
TEST_F(TabularApplication, ANameClickedInTheTableIsQueued) {
    tabular().viewSwitch().tabularButton()->click();
    TabularPanel& panel = tabular().panel();
    // With no sort applied, row 2 is the third record written, Pravo.
    const QRect cell =
        panel.table()->visualRect(panel.table()->model()->index(2, TabularColumn::Name));
    QTest::mouseClick(panel.table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(app.queue().visibleTexts().contains("Pravo"));
}

// A region defined in the window filters the Selector once it is chosen in the country list.
TEST_F(TabularApplication, ARegionDefinedInTheWindowFiltersTheSelector) {
    QAction* entry = nullptr;
    for (QAction* a : app.mainWindow().findChildren<QAction*>()) {
        if (a->text() == "Country Hierarchy")
            entry = a;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+H"));
    entry->trigger();
    HierarchyWindow& window = tabular().hierarchyWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Define Country Hierarchy");
    // The drop-down label stays hidden until a region name box is clicked.
    EXPECT_FALSE(window.dropDownLabel()->isVisible());

    // The click on the name box brings up the country drop-down; setting the text alone is not
    // shown to do so.
    QTest::mouseClick(window.nameBox(0), Qt::LeftButton);
    window.nameBox(0)->setText("Balkans");
    ASSERT_TRUE(window.countryDropDown()->isVisible());
    // Each country picked is appended to the region's countries box followed by ", ".
    window.countryDropDown()->setCurrentIndex(window.countryDropDown()->findText("Bulgaria"));
    window.countryDropDown()->setCurrentIndex(window.countryDropDown()->findText("Serbia"));
    EXPECT_EQ(window.countriesBox(0)->text(), "Bulgaria, Serbia, ");
    window.saveButton()->click();
    EXPECT_FALSE(window.isVisible());
    // The stored region name keeps that list, trailing separator included, after a leading space
    // and the region's name.
    EXPECT_EQ(app.settings().regionNames[0], " Balkans (Bulgaria, Serbia, )");

    // Choosing the region keeps only the Serbian and Bulgarian dances, so Hora drops out, and no
    // prompt is shown along the way.
    app.selector().chooseCountry(app.settings().regionNames[0]);
    EXPECT_EQ(app.selector().selectorNames(), QStringList({"Kolo", "Pravo"}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}
