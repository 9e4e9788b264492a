/*
 * Checks PlaylistAutoplay, which copies the edited playlist into a play queue. RecordingTarget
 * keeps the queue it is given, its notices and its play count; a temporary folder receives the
 * file listing missing dances. Each test builds the playlist, calls AutoplayPlaylist, then
 * inspects the target, the prompter and that folder.
 */
#include "playlist/playlistautoplay.h"
#include "playlistfixture.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Reports an empty queue only when nothing has been handed over; starting decides whether a
// leading stop is checked.
class RecordingTarget : public AutoplayTarget {
public:
    bool queueIsEmpty() const override { return queued.isEmpty(); }
    bool playedListStarting() const override { return starting; }
    void replaceQueue(const QList<QueueEntry>& entries) override { queued = entries; }
    void showNotice(const QString& text) override { notices.append(text); }
    void play() override { ++plays; }

    QList<QueueEntry> queued;
    bool starting = true;
    QStringList notices;
    int plays = 0;
};

struct AutoplayFixture : PlaylistFixture {
    TempFolder dir;
    RecordingTarget target;
    PlaylistAutoplay autoplay{playlist, dances, prompter, target, dir.path()};
};

// Thirty-seven dances plus three unknown names make 40 entries; the unknown ones are dropped from
// the queue, gathered into one notice joined by ", ", and written to the folder with CR LF line
// ends.
TEST(PlaylistAutoplay, MissingDancesAreLeftOutListedAndWrittenDown) {
    AutoplayFixture f;
    f.fill(37);
    f.playlist.dropNewEntry(3, QStringLiteral("Lost A"), 1);
    f.playlist.dropNewEntry(10, QStringLiteral("Lost B"), 1);
    f.playlist.AppendToPlaylist(QStringLiteral("Lost C"), 1);
    ASSERT_EQ(f.playlist.count(), 40);

    EXPECT_TRUE(f.autoplay.AutoplayPlaylist());
    ASSERT_EQ(f.target.queued.size(), 37); // 29 rows and 8 in the overflow
    EXPECT_EQ(f.target.queued.at(5).text, FakePlaylistDances::name(5));
    // The queued entry keeps the colour fill gave it, here 5.
    EXPECT_EQ(f.target.queued.at(5).colour, 5u);
    EXPECT_EQ(f.target.plays, 1);
    const QString heading = PlaylistAutoplay::missingHeading;
    EXPECT_EQ(f.target.notices, QStringList{heading + "\tLost A, \tLost B, \tLost C\n" +
                                            PlaylistAutoplay::missingFileNote});
    EXPECT_EQ(f.dir.read(PlaylistAutoplay::missingFileName),
              (heading + "\r\nLost A, \r\nLost B, \r\nLost C\r\n").toLatin1());
}

// An empty playlist returns false without a question.
TEST(PlaylistAutoplay, AsksBeforeReplacingTheQueueAndGuardsTheFirstEntry) {
    AutoplayFixture f;
    EXPECT_FALSE(f.autoplay.AutoplayPlaylist()); // empty: nothing happens
    EXPECT_TRUE(f.prompter.shown.isEmpty());

    f.fill({QStringLiteral("STOP"), QStringLiteral("D1")});
    f.target.queued = {{QStringLiteral("D7"), 1}};
    // Refusing to replace a non-empty queue leaves it and starts nothing.
    f.prompter.answer(false);
    EXPECT_FALSE(f.autoplay.AutoplayPlaylist());
    EXPECT_EQ(f.target.queued.first().text, QStringLiteral("D7"));
    EXPECT_EQ(f.target.plays, 0);

    // Well into the evening a stop may open the playlist.
    f.target.starting = false;
    f.prompter.shown.clear();
    // With no scripted answer the overwrite question is shown and the queue is replaced, leading
    // stop kept: 2 entries.
    EXPECT_TRUE(f.autoplay.AutoplayPlaylist());
    EXPECT_EQ(f.prompter.shown, QStringList{PlaylistAutoplay::overwriteQuestion});
    EXPECT_EQ(f.target.queued.size(), 2);

    f.target.starting = true;
    f.target.queued.clear();
    f.prompter.shown.clear();
    // An empty queue asks nothing, and at the start of the list the leading stop is removed,
    // leaving 1 entry.
    EXPECT_TRUE(f.autoplay.AutoplayPlaylist());
    EXPECT_EQ(f.prompter.shown, QStringList{PlaylistAutoplay::leadingStopRemoved});
    EXPECT_EQ(f.target.queued.size(), 1);
    // No missing dances means no missing-dance file is written.
    EXPECT_FALSE(f.dir.exists(PlaylistAutoplay::missingFileName));
}

// Of 260 entries only 229 reach the queue, its size limit.
TEST(PlaylistAutoplay, ALongFileFillsTheQueueOnlyToItsSize) {
    AutoplayFixture f;
    QList<QueueEntry> entries;
    for (int i = 0; i < 260; ++i)
        entries.append({FakePlaylistDances::name(i), 1});
    f.playlist.replaceEntries(entries);
    EXPECT_TRUE(f.autoplay.AutoplayPlaylist());
    EXPECT_EQ(f.target.queued.size(), 229);
}

} // namespace
