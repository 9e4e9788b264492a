/*
 * Tests the program queue itself: 29 visible rows backed by an overflow list, a limit of 229
 * entries, special entries such as STOP, TEASER and SHOW messages, marks, strikes and save
 * requests. Rows fill from the top without gaps. An insert into full rows pushes row 28 to the
 * front of the overflow, and removing a row pulls the overflow's first entry back into row 28.
 * Tests drive the queue directly or through the fixture's commands, and watch saves through the
 * saveStateRequested signal.
 */
#include "queuefixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ProgramQueueTest : public ::testing::Test, public QueueFixture {};

TEST_F(ProgramQueueTest, SelectorDropsLandWithoutGaps) {
    struct Case {
        int filled;
        int dropRow;
        int landsAt;
    } cases[] = {
        {5, 20, 5}, // beyond the last entry: right after it
        {5, 3, 3},  {5, 0, 0}, {0, 28, 0}, {28, 28, 28},
    };
    for (const auto& c : cases) {
        fillQueue(c.filled);
        // A drop past the last entry lands right after it; with 28 entries, a drop on row 28 fills
        // the last row.
        commands.DropOnQueue(c.dropRow, selector(250));
        QStringList expected;
        for (int i = 0; i < c.filled; ++i)
            expected.append(FakeDances::name(i));
        expected.insert(c.landsAt, FakeDances::name(250));
        EXPECT_EQ(queue.texts(), expected) << c.filled << " " << c.dropRow;
        EXPECT_EQ(queue.row(c.landsAt).colour, FakeDances::colourOf(250));
    }
}

TEST_F(ProgramQueueTest, FullRowsSpillIntoTheOverflowAndComeBack) {
    fillQueue(29);
    // All 29 rows are filled, so inserting at row 3 pushes D28 into the overflow and row 28 now
    // shows D27.
    queue.InsertQueueEntry(3, dance(250));
    ASSERT_EQ(queue.overflow().size(), 1);
    EXPECT_EQ(queue.overflow().first().text, "D28");
    EXPECT_EQ(queue.row(3).text, "D250");
    EXPECT_EQ(queue.row(28).text, "D27");

    // Removing row 0 shifts the rows up and brings D28 back into row 28 with its own colour.
    queue.move_up_queue(0);
    EXPECT_TRUE(queue.overflow().isEmpty());
    EXPECT_EQ(queue.row(28).text, "D28");
    EXPECT_EQ(queue.row(28).colour, FakeDances::colourOf(28));
    EXPECT_EQ(queue.row(0).text, "D1");
}

TEST_F(ProgramQueueTest, OverflowKeepsOrderBehindRow28) {
    fillQueue(40);
    EXPECT_EQ(queue.filledRows(), 29);
    EXPECT_EQ(queue.overflow().size(), 11);
    // The insert makes row 10 hold D9; each removal of row 10 then takes D9 and then D10, and the
    // overflow refills row 28 each time.
    queue.InsertQueueEntry(0, dance(250));
    queue.move_up_queue(10);
    queue.move_up_queue(10);
    QStringList expected{"D250"};
    for (int i = 0; i < 40; ++i) {
        if (i != 9 && i != 10)
            expected.append(FakeDances::name(i));
    }
    EXPECT_EQ(queue.texts(), expected);
    EXPECT_EQ(queue.filledRows(), 29);
}

TEST_F(ProgramQueueTest, MovesWithinTheQueue) {
    struct Case {
        int from;
        int to;
        QStringList rows2to7;
    } cases[] = {
        {7, 2, names({7, 2, 3, 4, 5, 6})},
        {2, 7, names({3, 4, 5, 6, 7, 2})},
    };
    for (const auto& c : cases) {
        fillQueue(10);
        // A row moved down lands at the target, and the rows between shift up: 2 to 7 gives D3 to
        // D7, then D2.
        commands.DropOnQueue(c.to, queueRow(c.from));
        EXPECT_EQ(rowTexts(2, 7), c.rows2to7) << c.from << "->" << c.to;
        EXPECT_EQ(queue.count(), 10);
    }
    // Dropped below the last entry, a row moves to the end, leaving no gap.
    fillQueue(5);
    commands.DropOnQueue(20, queueRow(1));
    EXPECT_EQ(queue.texts(), names({0, 2, 3, 4, 1}));
}

TEST_F(ProgramQueueTest, AFullQueueRefusesEveryAddition) {
    fillQueue(229);
    const QStringList before = queue.texts();

    // 229 is the limit: the insert returns -1, the append returns false, and the drop is refused,
    // each prompting the full message once.
    EXPECT_EQ(queue.InsertQueueEntry(0, dance(250)), -1);
    EXPECT_FALSE(queue.AppendSpecialEntry(QueueTexts::stop));
    commands.DropOnQueue(5, selector(251));

    EXPECT_EQ(queue.texts(), before);
    EXPECT_EQ(prompter.shown.count(ProgramQueue::fullMessage), 3);
    EXPECT_EQ(prompter.shown.first(),
              "You have hit the maximum of 229 dances in the queue.  Please wait for some dances "
              "to be played before queuing any more");
    // Moving within a full queue is still allowed.
    commands.DropOnQueue(0, queueRow(5));
    EXPECT_EQ(queue.row(0).text, "D5");
}

TEST_F(ProgramQueueTest, SpecialEntriesGoAfterTheLastFilledRow) {
    // On an empty queue the STOP takes row 0 with the special colour.
    queue.AppendSpecialEntry(QueueTexts::stop);
    EXPECT_EQ(queue.row(0).text, "STOP");
    EXPECT_EQ(queue.row(0).colour, FakeDances::kSpecial);

    fillQueue(3);
    queue.AppendSpecialEntry(QueueTexts::showAnnouncements);
    EXPECT_EQ(queue.row(3).text, "SHOW:ANNOUNCEMENTS");
    EXPECT_EQ(queue.row(3).colour, FakeDances::kSpecial);

    // With all rows filled the entry takes row 28 and pushes the dance there behind it.
    fillQueue(35);
    queue.AppendSpecialEntry(QueueTexts::teaser);
    EXPECT_EQ(queue.row(28).text, "TEASER");
    EXPECT_EQ(queue.row(28).colour, FakeDances::colourOf(28)); // the teaser keeps the row's colour
    EXPECT_EQ(queue.overflow().first().text, "D28");
    EXPECT_EQ(queue.count(), 36);
}

TEST_F(ProgramQueueTest, EntriesPulledFromTheOverflowTakeTheirAppendColours) {
    fillQueue(29);
    // Each push goes to the front, so the overflow reads SHOW:Break, TEASER, STOP; the three pulls
    // bring them up in that order, and the colours 1 to 3 are replaced on the way.
    queue.PushToOverflow({QueueTexts::stop, 1});
    queue.PushToOverflow({QueueTexts::teaser, 2});
    queue.PushToOverflow({QStringLiteral("SHOW:Break"), 3});
    queue.move_up_queue(0);
    queue.move_up_queue(0);
    queue.move_up_queue(0);
    EXPECT_EQ(queue.row(26).text, "SHOW:Break");
    EXPECT_EQ(queue.row(26).colour, FakeDances::kSpecial);
    EXPECT_EQ(queue.row(27).text, "TEASER");
    EXPECT_EQ(queue.row(28).text, "STOP");
    EXPECT_EQ(queue.row(28).colour, FakeDances::kSpecial);
}

TEST_F(ProgramQueueTest, AShowMessageNeverFollowsAStop) {
    fillQueue(2);
    queue.AppendSpecialEntry(QueueTexts::stop);
    // Dropped behind the STOP in row 2, the show message is moved above it, and a notice is shown.
    commands.DropOnQueue(3, from(DragSource::Selector, 0, QStringLiteral("SHOW:Break")));
    EXPECT_EQ(queue.texts(), QStringList({"D0", "D1", "SHOW:Break", "STOP"}));
    EXPECT_EQ(queue.row(2).colour, FakeDances::kSpecial);
    ASSERT_EQ(notice.shown.size(), 1);
    EXPECT_EQ(notice.shown.first(), "SHOW msg can't follow STOP; \nmoved your SHOW msg up");
    EXPECT_TRUE(notice.visible);
    // The notice is still visible at 5.9 seconds and hidden by 6.1 seconds.
    clock.advance(5900ms);
    EXPECT_TRUE(notice.visible);
    clock.advance(200ms);
    EXPECT_FALSE(notice.visible);

    // A run of show messages behind a stop (trailing blanks ignored) all move up.
    queue.restore({"STOP  ", "SHOW:a", "SHOW:b", "D1"});
    EXPECT_EQ(queue.texts(), QStringList({"SHOW:a", "SHOW:b", "STOP  ", "D1"}));
}

TEST_F(ProgramQueueTest, APlayingShowMessageIsRemovedAtOnce) {
    fillQueue(29);
    queue.PushToOverflow(dance(250));
    // Inserting this text at row 4 leaves the queue unchanged: row 4 is still D4, and there are 30
    // entries with D250 last.
    queue.InsertQueueEntry(4, {QStringLiteral("Break     ."), 0});
    EXPECT_EQ(queue.count(), 30);
    EXPECT_EQ(queue.row(4).text, "D4");
    EXPECT_EQ(queue.texts().last(), "D250");
}

TEST_F(ProgramQueueTest, StrikeFollowsPlayedDancesAndTheWarningSetting) {
    // STOP is listed as played, but STOP rows are never struck.
    dances.played = {"D1", "STOP"};
    fillQueue(3);
    queue.AppendSpecialEntry(QueueTexts::stop);
    EXPECT_FALSE(queue.row(0).struck);
    EXPECT_TRUE(queue.row(1).struck);
    EXPECT_FALSE(queue.row(3).struck); // STOP rows are never struck
    dances.duplicateWarning = false;
    // Changing the setting does not alter the rows until refreshStrikes re-evaluates them.
    queue.refreshStrikes();
    EXPECT_FALSE(queue.row(1).struck);
}

TEST_F(ProgramQueueTest, ShiftMarksARangeAndDeleteRemovesIt) {
    struct Case {
        int first;
        int second;
    } cases[] = {{10, 4}, {4, 10}};
    for (const auto& c : cases) {
        fillQueue(35);
        queue.MarkEntry(c.first, false);
        queue.MarkEntry(c.second, true);
        EXPECT_EQ(queue.markedCount(), 7);
        commands.DeleteMarkedEntries();
        QStringList expected;
        for (int i = 0; i < 35; ++i) {
            if (i < 4 || i > 10)
                expected.append(FakeDances::name(i));
        }
        EXPECT_EQ(queue.texts(), expected);
        EXPECT_EQ(queue.filledRows(), 28);
        EXPECT_EQ(queue.markedCount(), 0);
    }
    // Deletion shows this notice and leaves it hidden when done.
    EXPECT_EQ(notice.shown.last(), "... Thinking ... thinking ...");
    EXPECT_FALSE(notice.visible);
}

TEST_F(ProgramQueueTest, MarkingRules) {
    fillQueue(20);
    // Shift without exactly one earlier mark marks only the clicked row.
    queue.MarkEntry(2, true);
    EXPECT_EQ(queue.markedCount(), 1);
    // With rows 2 and 5 marked there are two earlier marks, so shift on row 9 marks only row 9,
    // for three marks.
    queue.MarkEntry(5, false);
    queue.MarkEntry(9, true);
    EXPECT_EQ(queue.markedCount(), 3);
    // A marked row is unmarked by a click; blank rows cannot be marked.
    queue.MarkEntry(5, false);
    EXPECT_FALSE(queue.row(5).marked);
    // Row 25 is blank in a 20-entry queue, so the marks stay at rows 2 and 9.
    queue.MarkEntry(25, false);
    EXPECT_EQ(queue.markedCount(), 2);
    // Marks move with their rows.
    queue.move_up_queue(0);
    EXPECT_TRUE(queue.row(1).marked);
    commands.unmarkAll();
    EXPECT_EQ(queue.markedCount(), 0);
}

TEST_F(ProgramQueueTest, SavesComeAfterTheOverflowHasMovedUp) {
    // The state file lists the overflow only behind a filled row 28: a save between emptying
    // row 28 and refilling it would drop the overflow from the file.
    fillQueue(31);
    QString row28AtSave;
    // The handler reads row 28 when the save is requested, which must come after D29 has moved up
    // from the overflow.
    QObject::connect(&queue, &ProgramQueue::saveStateRequested,
                     [&] { row28AtSave = queue.row(28).text; });
    queue.move_up_queue(0);
    EXPECT_EQ(row28AtSave, "D29");
}

TEST_F(ProgramQueueTest, OnlyTheNamedOperationsRequestASave) {
    QSignalSpy saves(&queue, &ProgramQueue::saveStateRequested);
    fillQueue(5);
    queue.AppendSpecialEntry(QueueTexts::teaser);
    queue.MarkEntry(1, false);
    commands.DeleteMarkedEntries();
    prompter.answer(true);
    commands.clearQueue();
    // Direct queue calls and these commands request no save; a drop through the commands requests
    // at least one.
    EXPECT_EQ(saves.count(), 0);
    commands.DropOnQueue(0, selector(1));
    EXPECT_GE(saves.count(), 1);
}

// A playlist put into the queue keeps its own colours, skips blanks, fills the rows and then
// the overflow, and stops at the queue's size.
TEST_F(ProgramQueueTest, FillKeepsColoursAndStopsAtTheQueuesSize) {
    fillQueue(5);
    QList<QueueEntry> entries;
    for (int i = 0; i < 240; ++i) {
        // 240 dances, each coloured 7000 plus its number, with a blank entry after D2.
        entries.append({FakeDances::name(i), quint32(7000 + i)});
        if (i == 2)
            entries.append({QStringLiteral("  "), 1});
    }
    QSignalSpy saves(&queue, &ProgramQueue::saveStateRequested);
    // fill replaces the five earlier entries and requests one save: D3 in row 3 has colour 7003,
    // not 103.
    queue.fill(entries);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(queue.count(), ProgramQueue::kMaxEntries);
    EXPECT_EQ(queue.row(3).text, FakeDances::name(3));
    EXPECT_EQ(queue.row(3).colour, 7003u);
    EXPECT_EQ(queue.overflow().first().text, FakeDances::name(29));
    // The blank is skipped, so the 229 entries are D0 to D228: rows hold D0 to D28, the overflow
    // holds D29 to D228, and D229 onward is dropped.
    EXPECT_EQ(queue.overflow().last().text, FakeDances::name(228));
}

} // namespace
