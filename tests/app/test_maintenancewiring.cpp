/*
 * Runs the whole program over a temporary folder that holds an ini, two silent WAVs and a
 * two-dance database, and drives the maintenance entries as a user would. Each test finds actions
 * by caption anywhere in the main window, triggers them, then checks the database records, the
 * queue and the files on disk. Backup followed by restore must undo an in-memory edit and drop the
 * queue entry that used the edited name. Recheck must tag a moved file and write a problem report.
 * The editor's rename window must move the file and update the record while the display name
 * stays.
 */
#include "app/application.h"
#include "core/dancedatabase.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "maintenance/danceeditormodel.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "virtualclock.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Searches every QAction under the main window, not one menu. When no caption matches, it records
// a non-fatal failure naming the caption and returns nullptr.
QAction* entry(Application& app, const QString& caption) {
    for (QAction* a : app.mainWindow().findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    ADD_FAILURE() << "no menu entry " << caption.toStdString();
    return nullptr;
}

// One second of silence, 8 kHz mono 16-bit: a file the player opens and measures.
QByteArray silentWav() {
    // 8000 samples is one second at 8 kHz, and 2 bytes each gives 16000 data bytes, so the RIFF
    // size field is 36 + 16000.
    const quint32 samples = 8000;
    QByteArray wav;
    // Writes the lowest byte first, giving little-endian fields without QtEndian.
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    u32(36 + samples * 2);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    wav.append("data");
    u32(samples * 2);
    wav.append(QByteArray(int(samples * 2), '\0'));
    return wav;
}

// Builds one database line: the name gives the file "<name>.wav" and the last quoted field, the
// display name. For example line("Hora", "/x") starts "\"Hora.wav\",\"/x\"" and ends
// "\"Hora\"\r\n".
QByteArray line(const QString& name, const QString& folder) {
    return "\"" + name.toLatin1() + ".wav\",\"" + folder.toLatin1() +
           "\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,\"\",\"" +
           name.toLatin1() + "\"\r\n";
}

// The whole program over a database of two dances whose files lie in music/.
class MaintenanceMenus : public ::testing::Test {
protected:
    void SetUp() override {
        Settings s = miasSettings();
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        // music/ must exist before the WAV files can be written into it.
        QDir().mkpath(dir.file("music"));
        for (const char* name : {"Hora", "Mayim"})
            dir.write(QStringLiteral("music/%1.wav").arg(name), silentWav());
        dir.write("dance_data_int.txt",
                  line("Hora", dir.file("music")) + line("Mayim", dir.file("music")));
        ASSERT_TRUE(app.start());
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
        ASSERT_EQ(app.database().count(), 2);
    }

    // Display names in database order, so whole lists can be compared.
    QStringList names() {
        QStringList out;
        for (const DanceRecord& r : app.database().records())
            out << r.displayName;
        return out;
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app{
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true}};
};

TEST_F(MaintenanceMenus, BackupAndRestoreBringAWronglyEditedDanceBack) {
    // The backup is taken first, so it holds the original names. Record 1 is then renamed in
    // memory, and the edited name is queued.
    entry(app, "Backup Database (write to _bu)")->trigger();
    app.database()[1].displayName = "Mayim by mistake";
    QueueEntry queued;
    queued.text = "Mayim by mistake";
    app.queue().InsertQueueEntry(0, queued);

    // The restore replaces the in-memory records with the backup. The queued entry names a dance
    // the backup lacks and is dropped, and a backout copy of the replaced data is left beside the
    // database.
    entry(app, "Read Database From Backup Location (_bu)")->trigger();

    EXPECT_EQ(names(), (QStringList{"Hora", "Mayim"}));
    EXPECT_TRUE(app.queue().isEmpty()) << "the edited name is not in the backup";
    EXPECT_TRUE(dir.exists("dance_data_int--backout_bu.txt"));
}

TEST_F(MaintenanceMenus, RecheckTagsAMovedFileAndTheSearchFindsIt) {
    QDir().mkpath(dir.file("moved"));
    // The record still points at music/, so Recheck finds Mayim's file gone from there.
    ASSERT_TRUE(QFile::rename(dir.file("music/Mayim.wav"), dir.file("moved/Mayim.wav")));

    QAction* recheck = entry(app, "Recheck Dance Database");
    EXPECT_EQ(recheck->shortcut(), QKeySequence("Ctrl+R"));
    recheck->trigger();
    QElapsedTimer guard;
    guard.start();
    // Pumps events in 20 ms slices until the prompter has shown the summary, giving up after 20 s
    // so that a stall fails the checks below instead of hanging.
    while (!prompter.saw("There was 1 dance with database problems.") && guard.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The moved dance gets a suffix on its display name, and its file name goes into db_probs.txt.
    EXPECT_EQ(names(), (QStringList{"Hora", "Mayim_FileMoved??"}));
    EXPECT_TRUE(dir.read("db_probs.txt").contains("Mayim.wav"));

    EXPECT_EQ(entry(app, "Export Selected Dance List")->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_NE(entry(app, "Search for Lost Music"), nullptr);
    EXPECT_NE(entry(app, "Read Database+Ini file From Backup Location (_bu)"), nullptr);
}

TEST_F(MaintenanceMenus, TheEditorsButtonRenamesTheFileAndTheRecordFollows) {
    // The request mirrors the Selector as it stands: record 1, Mayim's place in the shown names,
    // the scroll position and the found count.
    DanceEditorRequest request;
    request.databaseIndex = 1;
    request.selectorNames = app.selector().selectorNames();
    request.selectorPosition = int(request.selectorNames.indexOf("Mayim"));
    request.scrollPosition = app.selector().scrollPosition();
    request.foundCount = app.selector().foundCount();
    ASSERT_TRUE(app.danceEditor()->openUpdate(request));
    // Processing events lets the editor's windows appear before the top-level widgets are
    // searched.
    QApplication::processEvents();

    QWidget* renameWindow = nullptr;
    QPushButton* change = nullptr;
    // The rename window is a top-level widget of its own, so every top-level window is scanned.
    // Only a visible "Change filename" button is taken.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == "Rename or move a dance on your computer")
            renameWindow = w;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->text().startsWith("&Change filename of music file") && b->isVisible())
                change = b;
        }
    }
    ASSERT_NE(renameWindow, nullptr);
    ASSERT_NE(change, nullptr) << "the editor offers the rename";
    change->click();
    ASSERT_TRUE(renameWindow->isVisible());
    auto* name = renameWindow->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Mayim.wav");
    // The new name contains a space, and the checks below follow it through the file on disk, the
    // record and the saved database.
    name->setText("Mayim Mayim.wav");
    for (QPushButton* b : renameWindow->findChildren<QPushButton*>()) {
        if (b->text() == "&Make this change")
            b->click();
    }

    // "Make this change" closes the rename window.
    EXPECT_FALSE(renameWindow->isVisible());
    EXPECT_TRUE(dir.exists("music/Mayim Mayim.wav"));
    EXPECT_FALSE(dir.exists("music/Mayim.wav"));
    EXPECT_EQ(app.database()[1].fileName, "Mayim Mayim.wav");
    EXPECT_EQ(app.database()[1].displayName, "Mayim") << "the name and the lists keep the dance";
    // The database file checked next still holds the new file name after the editor closes.
    EXPECT_TRUE(app.danceEditor()->closeButton());
    EXPECT_TRUE(dir.read("dance_data_int.txt").contains("\"Mayim Mayim.wav\""));
}

} // namespace
