/*
 * Starts the program with a one-record database, changes two fields of the loaded record only in
 * memory, and then saves the Setup screen, which opens the database again. Reading the file back
 * and parsing its first record checks that those changes were written before the reload. The
 * reloaded database must still show the new speed factor.
 */
#include "app/application.h"
#include "core/dancedatabase.h"
#include "core/dancerecordformat.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "miassettings.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "virtualclock.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Saving the Setup screen opens the database again: what the evening changed in it reaches the
// file first.
TEST(Application, SavingTheSetupScreenKeepsTonightsChangesInTheDatabaseFile) {
    TempFolder dir;
    Settings s = miasSettings();
    s.queueBackColour = 0xFFFFFF;
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    dir.write(
        "dance_data_int.txt",
        "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,"
        "\"\",\"Hasapiko\"\r\n");
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app(
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
    ASSERT_TRUE(app.start());
    app.session().programmerButton(0);
    app.session().databaseButton(Database1);
    ASSERT_EQ(app.database().count(), 1);
    // The file on disk still holds the original values at this point, so only a write before the
    // reload can make the later checks pass.
    app.database()[0].lastPlayed = QDate(2026, 12, 13);
    app.database()[0].speedFactor = 1.25;

    QAction* setup = nullptr;
    for (QAction* a : app.mainWindow().findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Setup Screen"))
            setup = a;
    }
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    QPushButton* save = nullptr;
    // The Setup screen is a separate top-level window, found by its title among the visible ones
    // only.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != QStringLiteral("Setup Program Defaults"))
            continue;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("&Save these settings"))
                save = b;
        }
    }
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    // If the window stays open, the message lists every prompt shown, since an unexpected question
    // can stop the save.
    ASSERT_FALSE(save->window()->isVisible()) << prompter.shown.join(u'|').toStdString();

    const QByteArray bytes = dir.read(QStringLiteral("dance_data_int.txt"));
    DanceRecord onDisk;
    // Records end in CR LF, so the bytes up to the first CR are exactly the first record.
    ASSERT_TRUE(DanceRecordFormat::parse(QByteArrayView(bytes).first(bytes.indexOf('\r')), onDisk));
    EXPECT_EQ(onDisk.lastPlayed, QDate(2026, 12, 13));
    EXPECT_EQ(onDisk.speedFactor, 1.25);
    ASSERT_EQ(app.database().count(), 1);
    EXPECT_EQ(app.database()[0].speedFactor, 1.25);
}
