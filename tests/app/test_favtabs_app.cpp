// The favourites and the tab stops in the running program: their menu entries and keys, the
// favourites view in the Selector, Recently Taught, and the tabs of a dance that starts.
#include "app/application.h"
#include "app/favoriteswiring.h"
#include "app/tabstopwiring.h"
#include "core/dancedatabase.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "favorites/favorites.h"
#include "miassettings.h"
#include "qtprinters.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "selector/tabstopfile.h"
#include "selector/tabstops.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "virtualclock.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Ten seconds of silence, 8000 Hz mono, 16 bits.
QByteArray silentWav() {
    // Ten seconds of 16-bit mono at 8000 Hz is 8000 × 2 × 10 = 160000 data bytes.
    const quint32 dataBytes = 8000 * 2 * 10;
    QByteArray out("RIFF");
    // Every numeric header field is appended little-endian, as the RIFF layout requires.
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk, 8
    // of the data chunk header and the samples, so 36 + 160000.
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Byte rate is 8000 frames × 2 bytes, and the block align below is the 2 bytes of one mono
    // frame.
    u32(16000);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    out.append(QByteArray(int(dataBytes), '\0'));
    return out;
}

// Matches the caption exactly, including any "&" or trailing space, and returns nullptr when no
// entry of that menu carries it.
QAction* menuEntry(MainWindow& window, MainWindow::Menu menu, const QString& caption) {
    for (QAction* a : window.menu(menu)->actions()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// SetUp writes the ini, a playable WAV and a two-dance database into the temp folder, then starts
// the program and chooses programmer 0 and Database1, so every test begins with both dances
// loaded.
class FavTabsApplication : public ::testing::Test {
protected:
    void SetUp() override {
        Settings s = miasSettings();
        s.wheelScrollAmount = QStringLiteral("2");
        // The ampersand in this name is what the first test expects to see doubled in the
        // Favourites menu.
        s.programmerNames[1] = QStringLiteral("Rock & Roll");
        s.recentlyTaughtWeeks = 10;
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        dir.write("hora.wav", silentWav());
        const QByteArray folder = dir.path().toUtf8();
        // Hora's folder is the temp folder where hora.wav was just written. Only Hora's line has a
        // date other than 1900-01-01 in that column, and only Hora comes out of Recently Taught
        // below.
        dir.write("dance_data_int.txt",
                  "\"hora.wav\",\"" + folder +
                      "\",1,0,10,\"Romania\",1,1,1,#1900-01-01#,\"\",0,0,#2026-03-10#,0,0,"
                      "\"\",\"Hora\"\r\n"
                      "\"z.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                      "#1900-01-01#,0,0,\"\",\"Zorba\"\r\n");
        // A fatal assertion in SetUp makes gtest skip the test body.
        ASSERT_TRUE(app.start());
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
        ASSERT_EQ(app.database().count(), 2);
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    // The temp folder, prompter and clock are declared before the Application, so they are built
    // before it and destroyed after it.
    Application app{
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true}};
};

TEST_F(FavTabsApplication, TheMenusCarryTheEntriesWithTheirKeys) {
    using M = MainWindow::Menu;
    struct Case {
        M menu;
        const char* caption;
        const char* keys;
    };
    // Captions are compared exactly, which is why "Insert Tab " keeps its trailing space.
    const Case cases[] = {{M::Options, "Insert Tab ", "F9"},
                          {M::PlayerControl, "Next Tab", "F12"},
                          {M::PlayerControl, "First Tab", "Shift+F12"},
                          {M::Utilities, "Tab Editor", "Shift+F9"}};
    for (const Case& c : cases) {
        QAction* a = menuEntry(app.mainWindow(), c.menu, QString::fromLatin1(c.caption));
        ASSERT_NE(a, nullptr) << c.caption;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.caption;
    }
    // Entries built at different times stand where the menus place them.
    QStringList player;
    for (QAction* a : app.mainWindow().menu(M::PlayerControl)->actions())
        player << a->text();
    EXPECT_EQ(player, (QStringList{"Play", "Play after delay", "Pause", "Stop", "Previous Dance",
                                   "Next Dance", "Next Tab", "First Tab", "Tempo", "Volume"}));
    FavoritesWiring& favorites = app.favorites();
    // Emitting aboutToShow fills the favourites entries the way opening the menu does, so their
    // texts are read only after it.
    Q_EMIT app.mainWindow().menu(M::Favorites)->aboutToShow();
    EXPECT_EQ(favorites.menuEntry(0)->text(), QStringLiteral("Mia"));
    // A lone "&" is doubled so that the menu shows it.
    EXPECT_EQ(favorites.menuEntry(1)->text(), QStringLiteral("Rock && Roll"));
    // A third entry exists but stays hidden in this setup.
    EXPECT_FALSE(favorites.menuEntry(2)->isVisible());
}

TEST_F(FavTabsApplication, FavouritesShowInTheSelectorUntilAClearingCommand) {
    // Adding a favourite writes Mia's favourites file at once; triggering her menu entry then
    // limits the Selector to that list.
    app.favorites().favorites().AddFavorite({DragSource::Selector, 0, QStringLiteral("Zorba"), 0});
    EXPECT_TRUE(dir.exists(QStringLiteral("favorites/Mia.txt")));
    app.favorites().menuEntry(0)->trigger();
    EXPECT_EQ(app.selector().selectorNames(), QStringList{QStringLiteral("Zorba")});
    // A refresh keeps the view.
    app.selector().RefreshSelector();
    EXPECT_EQ(app.selector().selectorNames(), QStringList{QStringLiteral("Zorba")});
    app.selector().clearMajorSelections();
    // After clearing, the Selector finds both database records again.
    EXPECT_EQ(app.selector().foundCount(), 2);
}

TEST_F(FavTabsApplication, RecentlyTaughtFillsTheHolder) {
    // Clicking through QTest sends the button the same mouse events a user's click would.
    QTest::mouseClick(&app.favorites().recentlyTaughtButton(), Qt::LeftButton);
    EXPECT_EQ(app.holder().texts(), QStringList{QStringLiteral("Hora")});
    EXPECT_TRUE(app.holder().entries()[0].marked); // taught 4 days ago, within 2 weeks
}

TEST_F(FavTabsApplication, TheTabsOfADanceComeUpWhenItStarts) {
    ASSERT_NE(app.tabStops(), nullptr);
    // The tabs are written out of order (6 before 3). Starting the dance shows "a" first and
    // rewrites the file sorted by position.
    TabStopFile::write(dir.file(QStringLiteral("tabs/Hora.txt")),
                       {{6, QStringLiteral("b")}, {3, QStringLiteral("a")}});
    QueueEntry entry;
    entry.text = QStringLiteral("Hora");
    app.queue().InsertQueueEntry(0, entry);
    // Play starts the dance at the head of the queue, and its tab file is read at that point.
    app.sequencer()->Play();
    const TabStops& tabs = app.tabStops()->tabs();
    EXPECT_EQ(tabs.danceName(), QStringLiteral("Hora"));
    EXPECT_EQ(tabs.shownCount(), 2);
    EXPECT_EQ(tabs.marker(0).label, QStringLiteral("a"));
    EXPECT_EQ(dir.read(QStringLiteral("tabs/Hora.txt")), QByteArray("3,\"a\"\r\n6,\"b\"\r\n"));
    // Playback is stopped before the fixture is destroyed.
    app.sequencer()->Stop();
}

} // namespace
