#include "app/application.h"
#include "core/sessioncontroller.h"
#include "core/sessionhost.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "ui/playlist/playlisteditorframe.h"
#include "virtualclock.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QAction* menuEntry(QWidget* window, const QString& caption) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// A playlist built from the Selector, saved, cleared, opened again from the Recent list and
// played: the evening starts with it, and the frame closes.
TEST(ApplicationPlaylist, BuildSaveReopenAndAutoplayAnEvening) {
    TempFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    Settings s = miasSettings();
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    dir.write("dance_data_int.txt",
              "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,"
              "0,0,\"\",\"Hasapiko\"\r\n");
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app(
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
    ASSERT_TRUE(app.start());
    app.session().programmerButton(0);
    app.session().databaseButton(Database1);

    QAction* entry = menuEntry(&app.mainWindow(), QStringLiteral("PlayList Editor"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    auto* frame = app.mainWindow().findChild<PlaylistEditorFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    entry->trigger();
    ASSERT_TRUE(frame->isVisible());
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) || qobject_cast<QListWidget*>(w);
        if (!control || !w->isVisibleTo(frame))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_TRUE(a && !a->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className();
    }

    // The Selector's box appends to the playlist while the editor is open, not to the queue.
    app.selector().queueRow(0);
    app.selector().queueRow(0);
    EXPECT_TRUE(app.queue().isEmpty());
    EXPECT_EQ(frame->dancesQueued()->text(), QStringLiteral("2"));
    EXPECT_TRUE(app.sessionHost().playlistHasUnsavedEdits());

    QTest::keyClicks(frame->nameBox(), QStringLiteral("Friday"));
    frame->saveButton()->click();
    EXPECT_TRUE(dir.exists(QStringLiteral("Friday.ppl")));
    EXPECT_FALSE(app.sessionHost().playlistHasUnsavedEdits());
    frame->clearButton()->click();
    frame->showRecentBox()->setChecked(true);
    ASSERT_EQ(frame->recentList()->count(), 1);
    Q_EMIT frame->recentList()->itemClicked(frame->recentList()->item(0));
    EXPECT_EQ(frame->dancesQueued()->text(), QStringLiteral("2"));

    frame->autoplayButton()->click();
    EXPECT_FALSE(frame->isVisible());
    // The music file is missing: the sequencer says so and goes on to the second entry.
    EXPECT_EQ(app.sequencer()->nowPlaying().text(), QStringLiteral("Hasapiko"));

    // The menu entry quits an open editor, asking first about unsaved edits.
    entry->trigger();
    app.selector().queueRow(0);
    entry->trigger(); // Quit: the default Yes keeps the editor open
    EXPECT_TRUE(frame->isVisible());
    prompter.answer(false);
    entry->trigger();
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
