/*
 * Sets up a temporary data folder with settings and a one-dance database, writes three non-audio
 * files, and starts the application on that folder with a scripted prompter and a virtual clock.
 * It then sends a drag-enter and a drop carrying the files' URLs to the queue panel at row 0.
 * Finally it drives the dance editor's folder import by advancing the virtual clock, and checks
 * the queue order and the database size.
 */
#include "app/application.h"
#include "core/dancedatabase.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "maintenance/danceeditormodel.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queuewidgets.h"
#include "virtualclock.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Three music files dragged from a folder onto a queue row: the editor opens on them, and once
// they are imported they stand at that row.
TEST(ApplicationDrops, FilesDroppedOnTheQueueAreImportedAndQueuedAtTheRow) {
    TempFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    // Points the standard data location into the temporary folder, so anything the application
    // keeps there stays out of the real home folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    Settings s = miasSettings();
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    // One database row whose last field names the dance Hasapiko, the name queued below.
    dir.write("dance_data_int.txt",
              "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,"
              "0,0,\"\",\"Hasapiko\"\r\n");
    QDir(dir.path()).mkpath(QStringLiteral("new"));
    QList<QUrl> urls;
    for (const char* name : {"Kolo.mp3", "Alunelul.ogg", "Sirba.flac"}) {
        const QString relative = QStringLiteral("new/") + QLatin1String(name);
        // The contents are not audio; the expected queue texts are the file names without
        // extensions, such as Kolo from Kolo.mp3.
        dir.write(relative, "not really music");
        urls << QUrl::fromLocalFile(dir.file(relative));
    }
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app(
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
    ASSERT_TRUE(app.start());
    app.session().programmerButton(0);
    app.session().databaseButton(Database1);
    // Hasapiko sits at row 0 before the drop, so the imported dances must land ahead of it.
    app.queue().InsertQueueEntry(0, QueueEntry{QStringLiteral("Hasapiko"), 0});

    QueueProgramPanel* rows = app.queueWidgets().programPanel();
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint onRow0 = rows->rowLabel(0)->geometry().center();
    // Qt hands a drop only to the widget that took the drag on entering.
    QDragEnterEvent enter(onRow0, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &enter);
    QDropEvent drop(QPointF(onRow0), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &drop);
    EXPECT_TRUE(drop.isAccepted());

    DanceEditorModel* editor = app.danceEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->caption(), QStringLiteral("Import Multiple Selected"));
    editor->addFolderPressed();
    // At most 200 steps of 10 ms, two seconds of virtual time, stopping as soon as the folder run
    // reports it has finished.
    for (int i = 0; i < 200 && editor->state().folderRunActive; ++i)
        clock.advance(std::chrono::milliseconds(10));
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(app.queue().texts(),
              (QStringList{QStringLiteral("Sirba"), QStringLiteral("Kolo"),
                           QStringLiteral("Alunelul"), QStringLiteral("Hasapiko")}));
    // One dance from the database file plus the three imported ones.
    EXPECT_EQ(app.database().count(), 4);
}

} // namespace
