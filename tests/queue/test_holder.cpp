/*
 * Tests the holder, a list of at most 228 entries shown through 29 rows and a scroll offset, with
 * a more marker in row 0 or row 28 where entries lie beyond the rows. The tests cover offset
 * limits, wheel steps, drops that insert or move entries, marks with shift ranges, deletion and
 * clearing through the command layer, and the colours given to restored entries.
 */
#include "queuefixture.h"

#include <gtest/gtest.h>

namespace {

class HolderTest : public ::testing::Test, public QueueFixture {
protected:
    QStringList holderRows() const {
        QStringList out;
        for (int r = 0; r < Holder::kRows; ++r)
            out.append(holder.row(r).text);
        return out;
    }
};

TEST_F(HolderTest, TheMoreMarkerShowsWhereEntriesLieBeyondTheRows) {
    // Twenty-nine entries fit rows 0 to 28 exactly, so no marker is shown.
    fillHolder(29, 0);
    EXPECT_FALSE(holder.row(0).marker);
    EXPECT_FALSE(holder.row(28).marker);
    EXPECT_EQ(holder.row(28).text, "D28");

    // A 30th entry lies beyond the rows, so row 28 becomes the marker and the last entry shown is
    // D27.
    fillHolder(30, 0);
    EXPECT_TRUE(holder.row(28).marker);
    EXPECT_EQ(holder.row(28).text, "    * * * * * * *");
    EXPECT_EQ(holder.row(27).text, "D27");

    // At offset 1 row 0 marks the hidden entry above, and row r shows entry offset + r, so row 28
    // shows entry 29, D29.
    holder.setOffset(1);
    EXPECT_TRUE(holder.row(0).marker);
    EXPECT_FALSE(holder.row(28).marker);
    EXPECT_EQ(holder.row(28).text, "D29");
}

TEST_F(HolderTest, OffsetIsPulledBackSoThatRowThreeIsFilled) {
    struct Case {
        int count;
        int requested;
        int offset;
    } cases[] = {
        {20, 5, 0}, // fewer than 29 entries: never scrolled
        {30, 30, 26}, {100, 50, 50}, {100, 100, 96}, {0, 10, 0},
    };
    for (const auto& c : cases) {
        fillHolder(c.count);
        holder.setOffset(c.requested);
        EXPECT_EQ(holder.offset(), c.offset) << c.count << " " << c.requested;
    }
    // Removing entries while scrolled to the end scrolls up with them.
    fillHolder(40);
    holder.setOffset(36);
    holder.RemoveHolderEntry(3);
    EXPECT_EQ(holder.offset(), 35);
    EXPECT_EQ(holder.row(3).text, "D138");
}

TEST_F(HolderTest, RemovingAnEntryAboveTheOffsetKeepsTheRowsInPlace) {
    fillHolder(60);
    holder.setOffset(10);
    const QString shownInRow5 = holder.row(5).text;
    // Entry 2 lies above offset 10, so the offset drops to 9 and each visible row keeps showing
    // the same entry.
    holder.removeEntryAt(2);
    EXPECT_EQ(holder.offset(), 9);
    EXPECT_EQ(holder.row(5).text, shownInRow5);
}

TEST_F(HolderTest, DropsFromOtherListsInsertAtTheRow) {
    fillHolder(5);
    commands.DropOnHolder(2, selector(1));
    // Row 20 lies past the seven entries, so the dance is appended at the end.
    commands.DropOnHolder(20, selector(2)); // beyond the end: closes up
    EXPECT_EQ(holder.texts(), names({100, 101, 1, 102, 103, 104, 2}));
    EXPECT_EQ(holder.entries()[2].colour, FakeDances::colourOf(1));

    // Row 0 showing the marker counts as row 1.
    fillHolder(50);
    // At offset 10 row 0 shows the marker, so a drop there acts as a drop on row 1 and inserts at
    // entry 11.
    holder.setOffset(10);
    commands.DropOnHolder(0, selector(3));
    EXPECT_EQ(holder.entries()[11].text, "D3");
    EXPECT_EQ(holder.row(1).text, "D3");
}

TEST_F(HolderTest, AFullHolderRefusesNewEntries) {
    fillQueue(3);
    // With 228 entries the holder is full; both drops below are refused with a prompt, and the
    // queue keeps its row.
    fillHolder(228, 0);
    commands.DropOnHolder(0, selector(250));
    commands.DropOnHolder(0, queueRow(1));
    EXPECT_EQ(holder.count(), 228);
    EXPECT_EQ(queue.texts(), names({0, 1, 2}));
    EXPECT_EQ(prompter.shown,
              QStringList({"Sorry the Holder is full", "Sorry the Holder is full"}));
    // Moves inside a full Holder still work.
    commands.DropOnHolder(0, holderRow(5));
    EXPECT_EQ(holder.row(0).text, "D5");
}

TEST_F(HolderTest, MovesKeepTheMarkOnlyUpwards) {
    struct Case {
        int from;
        int to;
        QStringList order;
        bool stillMarked;
    } cases[] = {
        {4, 1, names({100, 104, 101, 102, 103, 105}), true},
        {1, 4, names({100, 102, 103, 104, 101, 105}), false},
        {1, 20, names({100, 102, 103, 104, 105, 101}), false},
    };
    // Moving a marked entry up keeps its mark, while moving it down or past the end clears the
    // mark.
    for (const auto& c : cases) {
        fillHolder(6);
        holder.MarkEntry(c.from, false);
        const QString moved = holder.row(c.from).text;
        commands.DropOnHolder(c.to, holderRow(c.from));
        EXPECT_EQ(holder.texts(), c.order) << c.from << "->" << c.to;
        EXPECT_EQ(holder.entries()[holder.texts().indexOf(moved)].marked, c.stillMarked);
    }
}

TEST_F(HolderTest, ShiftMarkingAndDeleteWorkOnTheWholeList) {
    fillHolder(60);
    // Entry 2 is marked at offset 0; at offset 20, shift on row 3 (entry 23) marks entries 2 to
    // 23, which is 22 entries.
    holder.MarkEntry(2, false);
    holder.setOffset(20);
    holder.MarkEntry(3, true); // entry 23
    EXPECT_EQ(holder.markedCount(), 22);
    // A click on the marker row only unmarks what hides behind it.
    holder.MarkEntry(0, false);
    EXPECT_EQ(holder.markedCount(), 21);
    commands.DeleteMarkedEntries();
    EXPECT_EQ(holder.count(), 39);
    EXPECT_EQ(holder.texts().mid(0, 3), names({100, 101, 120}));
}

TEST_F(HolderTest, WheelStepsSlowDownNearTheEnds) {
    struct Case {
        int start;
        int direction;
        int expected;
    } cases[] = {
        {20, 1, 25}, {20, -1, 15}, {10, -1, 9}, {86, 1, 87}, {0, -1, 0}, {50, 1, 55},
    };
    // A wheel step moves 5 rows in the middle but 1 near either end: 10 down gives 9, 86 up gives
    // 87, and 0 down stays at 0.
    fillHolder(100);
    for (const auto& c : cases) {
        holder.setOffset(c.start);
        holder.MouseWheel(c.direction);
        EXPECT_EQ(holder.offset(), c.expected) << c.start << " " << c.direction;
    }
}

TEST_F(HolderTest, ClearingEmptiesTheListAndResetsTheOffset) {
    fillHolder(50);
    holder.setOffset(10);
    // A refused prompt leaves the holder as it was, and clearHolder returns false.
    prompter.answer(false);
    EXPECT_FALSE(commands.clearHolder());
    EXPECT_EQ(holder.count(), 50);
    prompter.answer(true);
    EXPECT_TRUE(commands.clearHolder());
    EXPECT_EQ(holder.count(), 0);
    EXPECT_EQ(holder.offset(), 0);
    EXPECT_EQ(prompter.shown.last(), "Are you sure you want to clear the holder?");
    EXPECT_TRUE(holder.row(0).isEmpty());
}

TEST_F(HolderTest, RestoredEntriesAreColouredByTheirDance) {
    // Restored texts take their colour from the lookup: Gone gets kUnknown, and STOP gets the
    // special colour.
    holder.restore({"D5", "Gone", "STOP"});
    EXPECT_EQ(holder.entries()[0].colour, FakeDances::colourOf(5));
    EXPECT_EQ(holder.entries()[1].colour, FakeDances::kUnknown);
    EXPECT_EQ(holder.entries()[2].colour, FakeDances::kSpecial);
}

} // namespace
