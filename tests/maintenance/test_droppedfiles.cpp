/*
 * Tests how a drop of URLs is split into usable music files and skipped items with their reasons,
 * and when a drop is refused for a target list. Each test builds files and folders in one
 * temporary directory. fromUrls keeps local music files in drop order and gives a reason for each
 * skipped item. refusal then weighs the usable count against the target's limit and free rows.
 */
#include "maintenance/droppedfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DroppedFilesTest : public ::testing::Test {
protected:
    // Parent folders are created first, and the file is left empty; only its name and kind matter
    // here.
    QString file(const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    QString folder(const QString& relative) {
        QDir().mkpath(dir.filePath(relative));
        return dir.filePath(relative);
    }
    static QList<QUrl> urls(const QStringList& paths) {
        QList<QUrl> list;
        for (const QString& p : paths)
            list << QUrl::fromLocalFile(p);
        return list;
    }
    QTemporaryDir dir;
};

// Five items go in: an upper-case extension is kept, a folder named like a music file is skipped
// as a folder, and a remote URL is skipped. Skipped items keep the drop order.
TEST_F(DroppedFilesTest, KeepsMusicFilesInDropOrderAndSaysWhyOthersWereLeftOut) {
    const QString sirba = file(QStringLiteral("a/Sirba.FLAC"));
    const QString notes = file(QStringLiteral("a/notes.txt"));
    const QString hora = file(QStringLiteral("b/Hora.mp3"));
    const QString albumFolder = folder(QStringLiteral("Album.mp3"));
    QList<QUrl> items = urls({sirba, notes, albumFolder, hora});
    items << QUrl(QStringLiteral("https://example.org/Tune.mp3"));

    const DroppedFiles drop = DroppedFiles::fromUrls(items);
    EXPECT_EQ(drop.itemCount(), 5);
    EXPECT_EQ(drop.paths(), (QStringList{sirba, hora}));
    EXPECT_EQ(drop.names(),
              (QStringList{QStringLiteral("Sirba.FLAC"), QStringLiteral("Hora.mp3")}));
    ASSERT_EQ(drop.skipped().size(), 3);
    EXPECT_EQ(drop.skipped()[0].item, notes);
    EXPECT_EQ(drop.skipped()[0].reason, QStringLiteral("not a music file type"));
    EXPECT_EQ(drop.skipped()[1].reason, QStringLiteral("a folder"));
    EXPECT_EQ(drop.skipped()[2].reason, QStringLiteral("not a file on this computer"));
    // The report line puts the reason in parentheses after two spaces.
    EXPECT_TRUE(drop.skippedReport().contains(notes + QStringLiteral("  (not a music file type)")));
    // Two usable files for the selector, with -1 free rows, are not refused.
    EXPECT_TRUE(drop.refusal(DroppedFiles::Target::Selector, -1).isEmpty());
}

TEST_F(DroppedFilesTest, RefusesADropWithoutAnyMusicFile) {
    // The cases are a folder alone, only non-music files, only a remote URL, and an empty drop;
    // each leaves nothing usable.
    const QList<QList<QUrl>> drops = {
        urls({folder(QStringLiteral("Balkan"))}),
        urls({file(QStringLiteral("readme.txt")), file(QStringLiteral("cover.jpg"))}),
        {QUrl(QStringLiteral("https://example.org/Tune.mp3"))},
        {},
    };
    for (const QList<QUrl>& items : drops) {
        const DroppedFiles drop = DroppedFiles::fromUrls(items);
        EXPECT_EQ(drop.refusal(DroppedFiles::Target::Holder, -1),
                  DroppedFiles::nothingUsableMessage);
    }
}

TEST_F(DroppedFilesTest, RefusesMoreItemsThanTheLimitOrThanTheListHasRoomFor) {
    const QString music = file(QStringLiteral("Hora.mp3"));
    // The same path repeated n times counts as n items.
    const auto dropOf = [&](int n) { return DroppedFiles::fromUrls(urls(QStringList(n, music))); };
    using T = DroppedFiles::Target;
    struct Case {
        int items;
        T target;
        int freeRows;
        QString message;
    };
    // The selector refuses more than 200 items whatever the free rows. The queue and the playlist
    // refuse a drop that exceeds their free rows, and the message names their maximums of 229 and
    // 300.
    const QList<Case> cases = {
        {200, T::Selector, -1, QString()},
        {201, T::Selector, -1,
         QStringLiteral(" 201 dances to be added is more than the limit of 200. No dances were "
                        "added")},
        {3, T::Queue, 3, QString()},
        {3, T::Queue, 2,
         QStringLiteral(" 3 dances would cause the queue to exceed its maximum size of 229. No "
                        "dances were added")},
        {4, T::Playlist, 0,
         QStringLiteral(" 4 dances would cause the playlist to exceed its maximum size of 300. No "
                        "dances were added")},
        {4, T::Playlist, 4, QString()},
        // The Holder has no size limit to keep.
        {150, T::Holder, 0, QString()},
    };
    for (const Case& c : cases) {
        // The trace names the item count of any failing case.
        SCOPED_TRACE(c.items);
        EXPECT_EQ(dropOf(c.items).refusal(c.target, c.freeRows), c.message);
    }
}

} // namespace
