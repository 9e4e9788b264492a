#include "app/application.h"
#include "app/commandline.h"
#include "core/dancedatabase.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/chooserwindow.h"
#include "ui/mainwindow.h"
#include "virtualclock.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPushButton* buttonNamed(QWidget* root, const QString& text) {
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

void writeDemoSettings(const TempFolder& dir) {
    Settings s;
    s.headerLine = QStringLiteral("Dunmo settings");
    s.databaseNicknames = {QStringLiteral("International"), QStringLiteral("Israeli")};
    s.programmerNames[0] = QStringLiteral("Mia");
    s.screenSaverMode = QStringLiteral("OFF");
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    dir.write(
        "dance_data_int.txt",
        "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,"
        "\"\",\"Hasapiko\"\r\n");
}

} // namespace

TEST(Application, ThroughTheChooserToAnOpenDatabaseAndOut) {
    TempFolder dir;
    writeDemoSettings(dir);
    dir.write("queue.txt", "x\r\n");
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app({dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR)});
    ASSERT_TRUE(app.start());

    ChooserWindow& chooser = app.chooser();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_FALSE(app.mainWindow().isVisible());
    QPushButton* mia = buttonNamed(&chooser, QStringLiteral("Mia"));
    ASSERT_NE(mia, nullptr);
    QTest::mouseClick(mia, Qt::LeftButton);

    QPushButton* intl = buttonNamed(&chooser, QStringLiteral("International"));
    ASSERT_NE(intl, nullptr);
    EXPECT_NE(buttonNamed(&chooser, QStringLiteral("Israeli")), nullptr);
    QTest::mouseClick(intl, Qt::LeftButton);

    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_EQ(app.database().count(), 1);
    EXPECT_TRUE(app.mainWindow().windowTitle().contains(QStringLiteral("The programmer is: Mia")));
    EXPECT_TRUE(
        app.mainWindow().windowTitle().endsWith(QStringLiteral("Database is: International")));

    // The exit button is reachable by its caption, and leaving removes the recovery files.
    QPushButton* exit = app.mainWindow().exitButton();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(exit)->text(QAccessible::Name),
              QStringLiteral("Exit"));
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(app.finished());
    EXPECT_FALSE(app.mainWindow().isVisible());
    EXPECT_FALSE(dir.exists("queue.txt"));
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join("|").toStdString();
}

TEST(CommandLine, Options) {
    auto c = CommandLine::parse({"dunmoplayer", "--data-dir", "/tmp/d"});
    EXPECT_EQ(c.dataDir, QStringLiteral("/tmp/d"));
    c = CommandLine::parse({"dunmoplayer", "--make-demo=/tmp/demo"});
    EXPECT_EQ(c.makeDemo, QStringLiteral("/tmp/demo"));
    EXPECT_TRUE(CommandLine::parse({"dunmoplayer", "--help"}).helpShown);
    EXPECT_TRUE(CommandLine::parse({"dunmoplayer", "--version"}).versionShown);
    EXPECT_FALSE(CommandLine::parse({"dunmoplayer", "--data-dir"}).error.isEmpty());
    EXPECT_FALSE(CommandLine::parse({"dunmoplayer", "--bogus"}).error.isEmpty());
}
