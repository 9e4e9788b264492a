/*
 * Starts the whole program against a temporary folder that holds a settings file, a one-dance
 * international database and a played-programs log with one evening. It then drives the history
 * utilities from the main window: the past-programs window, the frequency count saved to a file,
 * and the Magic Programmer toggled by its checkable menu entry. The fixture must write every file
 * before start() reads them, and it picks the programmer and database only after start. A helper
 * also requires an accessible name on each focusable control in these windows.
 */
#include "app/application.h"
#include "app/historywiring.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "history/programlog.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/history/frequencycountwindow.h"
#include "ui/history/magicprogrammerwindow.h"
#include "ui/history/pastprogramswindow.h"
#include "ui/main/mainwindow.h"
#include "virtualclock.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Returns the first action under the window whose text matches the caption exactly, mnemonic
// ampersands included, or nullptr when none does.
QAction* entry(QWidget* window, const QString& caption) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// Collects the class names of visible, focusable buttons, line edits, combo boxes and sliders that
// have no accessible name, so an empty list means every such control is named.
QStringList unnamed(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w);
        // Widgets whose parent is a combo box, such as its own line edit, are skipped because the
        // box itself carries the name.
        if (!control || !w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            out << QString::fromLatin1(w->metaObject()->className());
    }
    return out;
}

// The whole program with one past evening in the international log folder.
class HistoryApplication : public ::testing::Test {
protected:
    void SetUp() override {
        Settings s = miasSettings();
        s.wheelScrollAmount = QStringLiteral("2");
        // The log folder must exist before ProgramLog::append writes into it, and the Database1
        // played-log setting points the program at it.
        QDir(dir.path()).mkdir(QStringLiteral("logs"));
        s.playedLogFolder[Database1] = dir.file(QStringLiteral("logs"));
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        dir.write("dance_data_int.txt",
                  "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Hasapiko\"\r\n");
        ProgramLog::Block block;
        block.startTime = QStringLiteral("7:30:00 PM");
        block.finishTime = QStringLiteral("9:45");
        block.entries = {QStringLiteral("Programmer: Mia"), QStringLiteral("Hasapiko")};
        // The block is appended under the date that the past-programs window later shows in its
        // title.
        ASSERT_TRUE(ProgramLog::append(dir.file(QStringLiteral("logs")), QDate(2026, 3, 7), block));
        ASSERT_TRUE(app.start());
        // The programmer and database buttons are pressed only after start(), because the session
        // exists only then.
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
        ASSERT_NE(app.historyWiring(), nullptr);
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock; // a Saturday
    Application app{
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true}};
};

} // namespace

// Last Saturday's evening is opened from the main window, counted and saved, and the Magic
// Programmer opens and closes with its menu entry.
TEST_F(HistoryApplication, TheUtilitiesReachLastWeeksProgramTheCountAndTheMagicProgrammer) {
    HistoryWiring& history = *app.historyWiring();
    QPushButton* view = nullptr;
    // Every button is scanned and the last one with this caption wins.
    for (QPushButton* b : app.mainWindow().findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("&View a Past Program"))
            view = b;
    }
    ASSERT_NE(view, nullptr);
    view->click();
    PastProgramsWindow& past = history.pastProgramsWindow();
    ASSERT_TRUE(past.isVisible());
    EXPECT_EQ(past.windowTitle(),
              QStringLiteral("Past Programs                Saturday_2026_03_07"));
    EXPECT_TRUE(past.programList()->count() > 0);

    entry(&app.mainWindow(), QStringLiteral("Frequency Count"))->trigger();
    FrequencyCountWindow& count = history.frequencyCountWindow();
    ASSERT_TRUE(count.isVisible());
    // Go counts the logged dances and Save writes frequency_count.txt, so the single logged dance
    // appears once, in capitals.
    count.goButton()->click();
    count.saveButton()->click();
    EXPECT_EQ(dir.read(QStringLiteral("frequency_count.txt")), "1    HASAPIKO\r\n\r\n");

    QAction* magic = entry(&app.mainWindow(), QStringLiteral("Magic Programmer"));
    ASSERT_NE(magic, nullptr);
    // Triggering the entry both checks the action and opens the window, and the wiring's open flag
    // follows.
    magic->trigger();
    EXPECT_TRUE(magic->isChecked());
    EXPECT_TRUE(history.magicProgrammerWindow().isVisible());
    EXPECT_TRUE(history.magicProgrammerOpen());

    // Checked while all three windows exist, so each window's controls are covered.
    QStringList missing =
        unnamed(&past) + unnamed(&count) + unnamed(&history.magicProgrammerWindow());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u',').toStdString();

    // Closing the window itself unchecks the menu entry, so the action and the window stay in step
    // in both directions.
    history.magicProgrammerWindow().close();
    EXPECT_FALSE(magic->isChecked());
    EXPECT_FALSE(history.magicProgrammerOpen());
    // The first trigger opens the window again and the second closes it, so the window ends
    // hidden.
    magic->trigger();
    magic->trigger();
    EXPECT_FALSE(history.magicProgrammerWindow().isVisible());
}
