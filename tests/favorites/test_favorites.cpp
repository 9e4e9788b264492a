/*
 * Tests Favorites: rows dropped from the selector, holder or table are saved per programmer in
 * favorites/<name>.txt, feedback comes through a timed bubble, and a favourites view narrows the
 * selector. The fixture builds a four-dance database, a selector model over it and a fake host
 * that gives the current programmer and menu captions. Favorites is wired to all of these over a
 * temporary folder, with a virtual clock so timing needs no waiting. The last test checks on its
 * own that FavoritesFile reads damaged bytes as clean names.
 */
#include "../selector/dances.h"
#include "../selector/fakeselectoractions.h"
#include "core/dancedatabase.h"
#include "core/settings.h"
#include "favorites/favorites.h"
#include "favorites/favoritesfile.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Menu entry i selects the programmer in captions[i], so My_Favs(1) means Bob. focusReturns counts
// each time focus goes back to the search box.
class FakeFavoritesHost : public FavoritesHost {
public:
    QString currentProgrammer() const override { return current; }
    std::array<QString, kMenuEntries> menuCaptions() const override { return captions; }
    void focusSearchBox() override { ++focusReturns; }

    QString current = QStringLiteral("Ann");
    std::array<QString, kMenuEntries> captions{QStringLiteral("Ann"), QStringLiteral("Bob"),
                                               QStringLiteral("Rock && Roll")};
    int focusReturns = 0;
};

DraggedRow selectorRow(const QString& text) {
    return DraggedRow{DragSource::Selector, 0, text, 0};
}

// Members are built in declaration order, and the later ones hold references to the earlier ones,
// so reordering them breaks construction. The constructor body runs last, once the selector
// exists, so the refresh lists all four dances.
class FavoritesTest : public ::testing::Test {
protected:
    FavoritesTest() {
        std::vector<DanceRecord> records;
        for (const char* name : {"Alunelul", "Hora", "Mayim", "Tsamikos"}) {
            DanceRecord d = dance(QString::fromLatin1(name));
            d.country = QStringLiteral("Romania");
            records.push_back(d);
        }
        // Tsamikos and Mayim get other countries so the country filter has something to drop.
        records[2].country = QStringLiteral("Israel");
        records[3].country = QStringLiteral("Greece");
        database.records() = records;
        selector.databaseOpened();
        selector.RefreshSelector();
    }
    QString fileOf(const QString& programmer) const {
        return QStringLiteral("favorites/") + programmer + QStringLiteral(".txt");
    }
    void writeFavorites(const QString& programmer, const QStringList& names) {
        ASSERT_TRUE(FavoritesFile::write(folder.file(fileOf(programmer)), names));
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock{QDateTime(QDate(2025, 3, 20), QTime(20, 0))};
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    FakeSelectorActions actions;
    SelectorModel selector{database, settings, clock, actions, notice};
    FakeFavoritesHost host;
    Favorites favorites{folder.path(), database, selector, host, clock, prompter, notice};
};

// A duplicate gets the sorry bubble and is not written again. Focus still returns on every drop:
// three drops, three returns.
TEST_F(FavoritesTest, TheSameDanceDroppedTwiceIsKeptOnce) {
    favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
    EXPECT_EQ(favorites.bubbleText(), Favorites::tastyBubble);
    favorites.AddFavorite(DraggedRow{DragSource::Holder, 3, QStringLiteral("Mayim"), 0});
    favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
    EXPECT_EQ(favorites.bubbleText(), Favorites::sorryBubble);
    // Lines are written in drop order with CRLF ends.
    EXPECT_EQ(folder.read(fileOf(QStringLiteral("Ann"))), QByteArray("Hora\r\nMayim\r\n"));
    EXPECT_EQ(host.focusReturns, 3);
}

TEST_F(FavoritesTest, TheBubbleGoesAfterFiveSecondsOrWhenThePointerCrossesIt) {
    favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
    // At 4.9 s the bubble is still up; at 5.1 s it is gone.
    clock.advance(std::chrono::milliseconds(4900));
    EXPECT_TRUE(favorites.bubbleShown());
    clock.advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(favorites.bubbleShown());

    favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
    favorites.hideBubble();
    EXPECT_FALSE(favorites.bubbleShown());
}

// Queue and playlist rows are refused, and so are holder and selector rows whose text is no dance
// name. The file is first created by the first accepted drop.
TEST_F(FavoritesTest, OnlyDanceRowsOfTheSelectorHolderAndTableAreTaken) {
    const DraggedRow refused[] = {
        {DragSource::Queue, 0, QStringLiteral("Hora"), 0},
        {DragSource::Playlist, 0, QStringLiteral("Hora"), 0},
        {DragSource::Holder, 28, QStringLiteral("    * * * * * * *"), 0},
        {DragSource::Selector, 5, QStringLiteral("  "), 0},
    };
    for (const DraggedRow& row : refused)
        favorites.AddFavorite(row);
    EXPECT_FALSE(folder.exists(fileOf(QStringLiteral("Ann"))));
    favorites.AddFavorite(DraggedRow{DragSource::Table, 0, QStringLiteral("Hora"), 0});
    EXPECT_TRUE(folder.exists(fileOf(QStringLiteral("Ann"))));
}

// Each bad name gives exactly one "Cannot write" prompt, and nothing is written outside the
// folder.
TEST_F(FavoritesTest, AProgrammerNameStaysInsideTheFavoritesFolder) {
    const QString names[] = {QStringLiteral("../../evil"), QStringLiteral("a/b")};
    for (const QString& name : names) {
        prompter.shown.clear();
        host.current = name;
        favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
        ASSERT_EQ(prompter.shown.size(), 1) << qPrintable(name);
        EXPECT_TRUE(prompter.shown[0].startsWith(QStringLiteral("Cannot write ")));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("../evil.txt"))));
    // A name that is merely odd is a file name like any other.
    host.current = QStringLiteral("..");
    favorites.AddFavorite(selectorRow(QStringLiteral("Hora")));
    // ".." plus ".txt" gives the file name "...txt" inside favorites/.
    EXPECT_TRUE(folder.exists(QStringLiteral("favorites/...txt")));
}

// The view follows the file's order, not the database's. It also sets inSelection on the database
// records it lists.
TEST_F(FavoritesTest, TheViewShowsFavouritesInFileOrderThatPassTheCriteria) {
    writeFavorites(QStringLiteral("Bob"), {QStringLiteral("Tsamikos"), QStringLiteral("Removed"),
                                           QStringLiteral("Hora"), QStringLiteral("Mayim")});
    favorites.My_Favs(1);
    EXPECT_TRUE(favorites.viewActive());
    // A favourite whose dance left the database is silently left out.
    EXPECT_EQ(
        selector.selectorNames(),
        (QStringList{QStringLiteral("Tsamikos"), QStringLiteral("Hora"), QStringLiteral("Mayim")}));
    EXPECT_FALSE(database[0].inSelection); // Alunelul is no favourite
    EXPECT_TRUE(database[1].inSelection);

    // The country box compares with case, as typed.
    selector.editCountryText(QStringLiteral("Romania, greece"));
    favorites.My_Favs(1);
    EXPECT_EQ(selector.selectorNames(), QStringList{QStringLiteral("Hora")});
}

TEST_F(FavoritesTest, ASearchNarrowsTheFavourites) {
    writeFavorites(QStringLiteral("Ann"), {QStringLiteral("Mayim"), QStringLiteral("Hora")});
    // The penguin opens the current programmer's (Ann's) view; the search is then run inside it.
    favorites.penguinClicked();
    selector.SearchSelector(QStringLiteral("MA"), SearchMode::Name);
    EXPECT_EQ(selector.selectorNames(), QStringList{QStringLiteral("Mayim")});
}

// The view is opened on Bob's entry, yet the refresh lists Ann's dances, since Ann is the current
// programmer. Once the view is left, the refresh no longer shows it.
TEST_F(FavoritesTest, ARefreshWhileTheViewIsOnShowsTheCurrentProgrammersFavourites) {
    writeFavorites(QStringLiteral("Ann"), {QStringLiteral("Mayim")});
    writeFavorites(QStringLiteral("Bob"), {QStringLiteral("Hora")});
    favorites.My_Favs(1);
    EXPECT_TRUE(favorites.showViewForRefresh());
    EXPECT_EQ(selector.selectorNames(), QStringList{QStringLiteral("Mayim")});
    favorites.leaveView();
    EXPECT_FALSE(favorites.showViewForRefresh());
}

TEST_F(FavoritesTest, WithoutAFileTheViewEndsWithANoticeAndANormalRefresh) {
    struct Case {
        const char* what;
        QString current;
        int entry; // -1: the penguin
        QString notice;
    };
    const Case cases[] = {
        {"menu entry without a file", QStringLiteral("Ann"), 1,
         QStringLiteral("Programmer (Bob) has no favorites yet")},
        {"penguin, no file", QStringLiteral("Ann"), -1,
         QStringLiteral("Programmer (Ann) has no favorites yet")},
        {"penguin, Programmer without an entry", QStringLiteral("Zoe"), -1,
         QStringLiteral("Programmer (Zoe) has no favorites yet")},
        {"a name with an ampersand", QStringLiteral("Rock & Roll"), -1,
         QStringLiteral("Programmer (Rock & Roll) has no favorites yet")},
    };
    // notice.shown is cleared each round so each case sees only its own notice.
    for (const Case& c : cases) {
        notice.shown.clear();
        host.current = c.current;
        if (c.entry < 0)
            favorites.penguinClicked();
        else
            favorites.My_Favs(c.entry);
        EXPECT_FALSE(favorites.viewActive()) << c.what;
        EXPECT_EQ(notice.shown, QStringList{c.notice}) << c.what;
        // All four dances are listed again: the normal refresh has run.
        EXPECT_EQ(selector.foundCount(), 4) << c.what;
        EXPECT_FALSE(notice.busy) << c.what;
    }
}

// Without a file, the frame stays closed and a notice is shown instead. Trailing blanks in the
// file are dropped from the list.
TEST_F(FavoritesTest, TheRemoveFrameEditsTheCurrentProgrammersList) {
    favorites.openRemoveFrame();
    EXPECT_FALSE(favorites.removeFrameShown());
    EXPECT_EQ(notice.shown, QStringList{Favorites::noFavoritesNotice(QStringLiteral("Ann"))});

    QDir(folder.path()).mkpath(QStringLiteral("favorites"));
    folder.write(QStringLiteral("favorites/Ann.txt"), "Hora   \r\nMayim\r\n");
    favorites.openRemoveFrame();
    ASSERT_TRUE(favorites.removeFrameShown());
    EXPECT_EQ(favorites.removeFrameCaption(), QStringLiteral("Ann's Favorites"));
    EXPECT_EQ(favorites.removeList(),
              (QStringList{QStringLiteral("Hora"), QStringLiteral("Mayim")}));

    // A drop on the list adds at once, to the file as well.
    favorites.AddFavorite(selectorRow(QStringLiteral("Tsamikos")));
    EXPECT_EQ(favorites.removeList().size(), 3);
    // Exiting after a removal leaves the file as it was; only saveRemoveList writes, and it also
    // closes the frame.
    favorites.removeSelected(0);
    favorites.exitRemoveFrame();
    EXPECT_EQ(folder.read(fileOf(QStringLiteral("Ann"))),
              QByteArray("Hora\r\nMayim\r\nTsamikos\r\n"));

    favorites.openRemoveFrame();
    favorites.removeSelected(0);
    EXPECT_TRUE(favorites.saveRemoveList());
    EXPECT_FALSE(favorites.removeFrameShown());
    EXPECT_EQ(folder.read(fileOf(QStringLiteral("Ann"))), QByteArray("Mayim\r\nTsamikos\r\n"));
}

// Whatever a favourites file holds, reading gives names without line ends or trailing blanks.
TEST(FavoritesFileDamage, DamagedFilesReadAsPlainNames) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("f.txt"));
    const QByteArray intact = "Hora\r\nMayim Mayim  \r\nTsamikos\r\n";
    // A fixed seed makes the 300 damaged variants the same on every run.
    std::mt19937 rng(44);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = intact;
        // Every third round cuts the bytes at a random length, which may leave them empty.
        if (round % 3 == 0)
            bytes.truncate(int(rng() % bytes.size()));
        // Up to five random bytes are overwritten. The isEmpty guard keeps the modulo from
        // dividing by zero.
        for (int flips = round % 6; flips > 0 && !bytes.isEmpty(); --flips)
            bytes[int(rng() % bytes.size())] = char(rng() & 0xFF);
        folder.write(QStringLiteral("f.txt"), bytes);
        const std::optional<QStringList> names = FavoritesFile::read(path);
        // Damage must never turn a readable file into a failed read.
        ASSERT_TRUE(names);
        for (const QString& name : *names) {
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains(u'\r'));
            EXPECT_FALSE(name.back().isSpace());
        }
    }
    // A directory named like a favourites file makes the read fail (nullopt).
    QDir(folder.path()).mkpath(QStringLiteral("dir.txt"));
    EXPECT_FALSE(FavoritesFile::read(folder.file(QStringLiteral("dir.txt"))));
}

} // namespace
