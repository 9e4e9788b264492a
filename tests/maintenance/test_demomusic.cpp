/*
 * Runs the dance editor with the real engine player on a null output over the demo folder. It
 * fills an emptied database from the demo music folder and checks each length read from the files
 * against the demo database's own record. It then corrects one dance, removes the next and rereads
 * the database file. The editor, selector and databases share one prompter, notice board and
 * clock, and the host is the list fake. The order matters: the folder run must finish and the
 * editor close before the selector is refreshed and the editor reopened on a dance.
 */
#include "audio/engineplayer.h"
#include "core/dancedatabase.h"
#include "demo/demofolder.h"
#include "editorfakes.h"
#include "maintenance/danceeditormodel.h"
#include "maintenance/musicfolderlisting.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

// The whole round with the real player: the demo's music folder goes into an empty database,
// every length is read from the files themselves, a dance is corrected and another removed, and
// the database file holds all of it afterwards.
TEST(DemoMusic, AddCorrectRemoveAndFindItAllInTheFile) {
    TempFolder dir;
    const QDate today(2025, 6, 1);
    QString error;
    ASSERT_TRUE(DemoFolder::make(dir.path(), today, &error)) << error.toStdString();
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock(QDateTime(today, QTime(20, 0)));
    Settings settings;
    settings.musicFolder[Database1] = DemoFolder::musicFolder(dir.path(), 0);

    // The demo's own database knows each tune's length.
    QHash<QString, double> expected;
    {
        // The demo database is read in its own scope and closed before its file is removed below.
        DanceDatabase demo(dir.path(), prompter, notice, clock);
        demo.LoadDatabase(false);
        for (const DanceRecord& r : demo.records())
            expected.insert(r.fileName, r.durationSeconds);
    }
    ASSERT_FALSE(expected.isEmpty());
    // Removing the data file leaves the next database empty, so every record must come from the
    // folder run.
    QFile::remove(dir.file(QStringLiteral("dance_data_int.txt")));

    DanceDatabase database(dir.path(), prompter, notice, clock);
    IdleSelectorActions actions;
    SelectorModel selector(database, settings, clock, actions, notice);
    AudioEngine::Options options;
    // The null output lets the engine read lengths without a sound device.
    options.output = AudioEngine::OutputMode::Null;
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    player.initialiseDevice();
    FakeEditorHost host;
    DanceEditorModel editor(database, settings, selector, player, prompter, clock, host,
                            dir.path());

    ASSERT_TRUE(editor.openAdding(EditorMode::AddFolder));
    editor.countryTyped(QStringLiteral("Demo"));
    editor.addFolderPressed();
    // The folder run must finish before the records are counted.
    editor.finishFolderRun();
    const QStringList files = MusicFolderListing::musicFiles(settings.musicFolder[Database1]);
    // There is one record for each music file the listing finds.
    ASSERT_EQ(database.count(), files.size());
    for (const DanceRecord& r : database.records()) {
        ASSERT_TRUE(expected.contains(r.fileName)) << r.fileName.toStdString();
        // A length read by the engine may differ from the demo database's value by up to 0.1
        // seconds.
        EXPECT_NEAR(r.durationSeconds, expected.value(r.fileName), 0.1) << r.fileName.toStdString();
    }
    ASSERT_TRUE(editor.closeButton());

    selector.RefreshSelector();
    const QStringList names = selector.selectorNames();
    DanceEditorRequest request;
    // The editor is opened on the first row of the refreshed selector.
    request.databaseIndex = database.FindDance(names[0]);
    request.selectorPosition = 0;
    request.foundCount = int(names.size());
    request.selectorNames = names;
    ASSERT_TRUE(editor.openUpdate(request));
    editor.commentChanged(QStringLiteral("corrected"));
    editor.chooseComplexity(3);
    // stepSelection(true) moves to the next dance, whose name is captured before it is removed.
    editor.stepSelection(true);
    const QString removed = editor.state().nameText;
    // This queues a yes for the confirmation that removeDance asks for.
    prompter.answer(true);
    editor.removeDance();
    // The editor stays open after a removal and must then be closed.
    ASSERT_TRUE(editor.isOpen());
    ASSERT_TRUE(editor.closeButton());

    DanceDatabase reread(dir.path(), prompter, notice, clock);
    reread.LoadDatabase(false);
    ASSERT_EQ(reread.count(), files.size() - 1);
    // FindDance returns count() for a name it does not find.
    EXPECT_EQ(reread.FindDance(removed), reread.count());
    const DanceRecord& corrected = reread[reread.FindDance(names[0])];
    EXPECT_EQ(corrected.comment, QStringLiteral("corrected"));
    EXPECT_EQ(corrected.complexity, 3);
    // The country typed during the folder run survives the later update.
    EXPECT_EQ(corrected.country, QStringLiteral("Demo"));
}

} // namespace
