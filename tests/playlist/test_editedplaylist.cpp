#include "playlistfixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QStringList names(std::initializer_list<int> numbers) {
    QStringList out;
    for (int i : numbers)
        out.append(FakePlaylistDances::name(i));
    return out;
}

TEST(EditedPlaylist, AppendsMarkChangesAndFollowTheEnd) {
    PlaylistFixture f;
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::New);
    f.fill(60);
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Changed);
    // The 42nd entry was out of sight: the view jumped to show the last ten, and the end has
    // stayed in sight since.
    EXPECT_EQ(f.playlist.offset(), 32);
    EXPECT_EQ(f.playlist.row(27).text, FakePlaylistDances::name(59));
    EXPECT_TRUE(f.playlist.row(28).isEmpty());
    f.playlist.clear();
    EXPECT_EQ(f.playlist.count(), 0);
    EXPECT_EQ(f.playlist.offset(), 0);
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::New);
}

TEST(EditedPlaylist, ScrollRangeGrowsOnlyForLongPlaylists) {
    struct Case {
        int count;
        int maximum;
    } cases[] = {{0, 42}, {82, 42}, {83, 43}, {228, 188}};
    for (const Case& c : cases) {
        PlaylistFixture f;
        f.fill(c.count);
        EXPECT_EQ(f.playlist.scrollMaximum(), c.maximum) << c.count;
    }
}

TEST(EditedPlaylist, DropsInsertAtTheRowOrAfterTheLastEntry) {
    PlaylistFixture f;
    f.fill(3);
    EXPECT_TRUE(f.playlist.dropNewEntry(1, QStringLiteral("D100"), 9));
    // A drop on an empty row far below moves up to follow the last entry.
    EXPECT_TRUE(f.playlist.dropNewEntry(30, QStringLiteral("D101"), 9));
    EXPECT_FALSE(f.playlist.dropNewEntry(0, QStringLiteral("   "), 9));
    EXPECT_EQ(f.playlist.texts(), names({0, 100, 1, 2, 101}));

    f.playlist.moveRow(0, 3); // down: the rows between move up
    EXPECT_EQ(f.playlist.texts(), names({100, 1, 2, 0, 101}));
    f.playlist.moveRow(4, 0); // up: the rows between move down
    EXPECT_EQ(f.playlist.texts(), names({101, 100, 1, 2, 0}));
}

TEST(EditedPlaylist, AFullPlaylistRefusesDropsWithTheMessage) {
    PlaylistFixture f;
    f.fill(EditedPlaylist::kMaxEntries);
    EXPECT_FALSE(f.playlist.AppendToPlaylist(QStringLiteral("D1"), 1));
    EXPECT_FALSE(f.playlist.dropNewEntry(0, QStringLiteral("D1"), 1));
    EXPECT_EQ(f.playlist.count(), EditedPlaylist::kMaxEntries);
    EXPECT_EQ(f.prompter.shown, QStringList{EditedPlaylist::fullMessage});
}

TEST(EditedPlaylist, MarkedEntriesMoveBeforeTheClickedEntry) {
    struct Case {
        std::vector<int> marked;
        int clicked;
        QStringList expected;
    } cases[] = {
        {{5, 9}, 2, names({0, 1, 5, 9, 2, 3, 4, 6, 7, 8, 10, 11})},
        {{1, 3}, 6, names({0, 2, 4, 5, 1, 3, 6, 7, 8, 9, 10, 11})},
        // The clicked entry's own mark is cleared: it stays where the others gather.
        {{2, 4, 7}, 4, names({0, 1, 3, 2, 7, 4, 5, 6, 8, 9, 10, 11})},
        // A click below the last entry gathers them at the end.
        {{0}, 30, names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0})},
    };
    for (const Case& c : cases) {
        PlaylistFixture f;
        f.fill(12);
        for (int m : c.marked)
            f.playlist.toggleMark(m);
        f.playlist.moveMarkedTo(c.clicked);
        EXPECT_EQ(f.playlist.texts(), c.expected) << c.clicked;
        for (const QueueEntry& e : f.playlist.entries())
            EXPECT_FALSE(e.marked);
    }
}

TEST(EditedPlaylist, DeleteRemovesMarkedEntriesAndPullsTheViewBack) {
    PlaylistFixture f;
    f.fill(60);
    f.playlist.setOffset(20);
    f.playlist.setSavedState(EditedPlaylist::SavedState::Saved);
    EXPECT_FALSE(f.playlist.deleteMarked());
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Saved);
    f.playlist.toggleMark(0); // entry 20
    f.playlist.setOffset(0);
    f.playlist.toggleMark(3); // entry 3
    f.playlist.toggleMark(4); // entry 4
    f.playlist.setOffset(20);
    ASSERT_TRUE(f.playlist.deleteMarked());
    EXPECT_EQ(f.playlist.count(), 57);
    // Two deleted entries lay above the view: the row that showed entry 21 still does.
    EXPECT_EQ(f.playlist.offset(), 18);
    EXPECT_EQ(f.playlist.row(0).text, FakePlaylistDances::name(21));
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Changed);
}

TEST(EditedPlaylist, AShowMessageNeverFollowsAStop) {
    PlaylistFixture f;
    f.fill({QStringLiteral("D1"), QStringLiteral("STOP"), QStringLiteral("STOP")});
    EXPECT_TRUE(f.notice.shown.isEmpty());
    f.playlist.AppendToPlaylist(QStringLiteral("SHOW:ANNOUNCEMENTS"), 1);
    EXPECT_EQ(f.playlist.texts(), (QStringList{"D1", "SHOW:ANNOUNCEMENTS", "STOP", "STOP"}));
    EXPECT_EQ(f.notice.shown, QStringList{EditedPlaylist::showAfterStopNotice});
    EXPECT_TRUE(f.notice.visible);
    f.clock.advance(6s);
    EXPECT_FALSE(f.notice.visible);
}

TEST(EditedPlaylist, TimesCountDancesPausesAndTeasers) {
    PlaylistFixture f;
    // D0 lasts 60 s, D1 61 s; an unknown name and "STOP" add the pause only.
    f.fill({QStringLiteral("D0"), QStringLiteral("TEASER"), QStringLiteral("D1"),
            QStringLiteral("Lost"), QStringLiteral("STOP")});
    EXPECT_EQ(f.playlist.dancesQueued(), 3);
    f.playlist.setTimes({30, 20, 10});
    EXPECT_EQ(f.playlist.totalTimeText(), QStringLiteral("0:04")); // 121 + 5 * 30 = 271 s
    f.playlist.setTimes({1800, 20, 10});
    EXPECT_EQ(f.playlist.totalTimeText(), QStringLiteral("2:32")); // 121 + 9000 = 9121 s

    f.playlist.setTimes({30, 20, 10});
    // Up to the teaser: 60 + 30 + (20 + 10 + 30); the teaser is no dance.
    EXPECT_EQ(f.playlist.accumulatedText(1),
              QStringLiteral(" Accumulated Time = 0:02   |   # Dances: 1"));
    EXPECT_EQ(f.playlist.accumulatedText(4),
              QStringLiteral(" Accumulated Time = 0:05   |   # Dances: 3"));
    EXPECT_EQ(f.playlist.accumulatedText(5), QString());
}

TEST(EditedPlaylist, ALeadingStopOrShowIsTakenOut) {
    struct Case {
        QString first;
        bool removed;
    } cases[] = {{"STOP", true},         {"STOP  ", true},  {"ANNOUNCEMENTS", true},
                 {"SHOW:Welcome", true}, {"TEASER", false}, {"D1", false}};
    for (const Case& c : cases) {
        PlaylistFixture f;
        f.fill({c.first, QStringLiteral("D2")});
        EXPECT_EQ(f.playlist.dropLeadingStop(), c.removed) << c.first.toStdString();
        EXPECT_EQ(f.playlist.count(), c.removed ? 1 : 2);
    }
}

} // namespace
