/*
 * Tests the commands that carry drags between the selector, queue, holder, playlist, trash and
 * teaching zone, then the drag payload encoding and the heading captions. Each test fills the
 * fixture's lists, issues drops or commands and checks list texts, colours, prompts and notices
 * through the recording objects. FakePlaylistEditor counts the calls the commands forward to a
 * playlist editor and reports itself open through its open field.
 */
#include "queuefixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class CommandsTest : public ::testing::Test, public QueueFixture {};

// Records each forwarded call: deleteMarked and unmarkAll as counts, and removed rows in call
// order.
class FakePlaylistEditor : public PlaylistEditorLink {
public:
    bool isOpen() const override { return open; }
    void deleteMarked() override { ++deletes; }
    void unmarkAll() override { ++unmarks; }
    void removeRow(int row) override { removed.append(row); }
    bool open = true;
    int deletes = 0;
    int unmarks = 0;
    QList<int> removed;
};

TEST_F(CommandsTest, QueueAndHolderTradeEntries) {
    // Thirty-one entries fill visible rows 0 to 28 and leave D29 and D30 in the overflow.
    fillQueue(31);
    fillHolder(3);
    queue.MarkEntry(4, false);
    // Queue row 4 (D4) lands at holder row 1 with its colour but without its mark, and the queue
    // drops to 30 entries.
    commands.DropOnHolder(1, queueRow(4));
    EXPECT_EQ(holder.texts(), names({100, 4, 101, 102}));
    EXPECT_FALSE(holder.entries()[1].marked);
    EXPECT_EQ(holder.entries()[1].colour, FakeDances::colourOf(4));
    EXPECT_EQ(queue.count(), 30);
    EXPECT_EQ(queue.row(28).text, "D29"); // refilled from the overflow

    // After that insert the holder reads D100, D4, D101, D102, so holder row 2 is D101; it moves
    // to queue row 0 with its own colour.
    commands.DropOnQueue(0, holderRow(2));
    EXPECT_EQ(queue.row(0).text, "D101");
    EXPECT_EQ(queue.row(0).colour, FakeDances::colourOf(101));
    EXPECT_EQ(holder.texts(), names({100, 4, 102}));
}

TEST_F(CommandsTest, AFullQueueLeavesTheHolderEntryWhereItWas) {
    // 229 entries is the queue's limit, so the holder entry is refused, the full message is
    // prompted, and the holder keeps the entry.
    fillQueue(229);
    fillHolder(3);
    commands.DropOnQueue(0, holderRow(1));
    EXPECT_EQ(holder.texts(), names({100, 101, 102}));
    EXPECT_EQ(queue.row(0).text, "D0");
    EXPECT_TRUE(prompter.saw(ProgramQueue::fullMessage));
}

TEST_F(CommandsTest, TextsThatAreNeitherDancesNorSpecialAreRefused) {
    fillQueue(3);
    // The name is neither in the lookup nor a special entry, so the notice board shows the
    // not-contained text and the queue is unchanged.
    commands.DropOnQueue(0, from(DragSource::Selector, 0, QStringLiteral("Other DB dance")));
    EXPECT_EQ(queue.texts(), names({0, 1, 2}));
    EXPECT_EQ(notice.shown,
              QStringList({"Other DB dance not contained in database.\nTo play, add again to "
                           "database."}));
    // The same holds for an entry already in the queue, which then stays put.
    queue.restore({"D0", "Gone", "D1"});
    commands.DropOnQueue(0, queueRow(1));
    EXPECT_EQ(queue.texts(), QStringList({"D0", "Gone", "D1"}));
}

TEST_F(CommandsTest, TheMoreMarkerAndPlaylistRowsAreNotEntries) {
    fillQueue(3);
    fillHolder(40);
    // With 40 entries at offset 5, row 0 and row 28 both show the more marker, so the first three
    // drops below move marker rows and change nothing.
    holder.setOffset(5);
    commands.DropOnQueue(0, holderRow(0));
    commands.DropOnRemover(holderRow(28));
    commands.DropOnHolder(3, holderRow(0));
    // Playlist rows dropped on the queue or the holder add nothing.
    commands.DropOnQueue(0, from(DragSource::Playlist, 2, QStringLiteral("D7")));
    commands.DropOnHolder(0, from(DragSource::Playlist, 2, QStringLiteral("D7")));
    EXPECT_EQ(queue.texts(), names({0, 1, 2}));
    EXPECT_EQ(holder.count(), 40);
    EXPECT_EQ(holder.offset(), 5);
}

TEST_F(CommandsTest, TeachingZoneQueuesAStopAndTheDanceAfterRow26) {
    struct Case {
        int filled;
        // A function pointer lets each case build its drag after fillQueue has run, which queueRow
        // needs because it reads the current rows.
        DraggedRow (*dragged)(QueueFixture&);
        QStringList expected;
    } cases[] = {
        // A short queue: STOP and the dance at its end.
        {3, [](QueueFixture&) { return selector(250); }, {"D0", "D1", "D2", "STOP", "D250"}},
        // A queue row moves; it is not copied.
        {3, [](QueueFixture& f) { return f.queueRow(0); }, {"D1", "D2", "STOP", "D0"}},
    };
    for (const auto& c : cases) {
        fillQueue(c.filled);
        commands.DropOnTeachingZone(c.dragged(*this));
        EXPECT_EQ(queue.texts(), c.expected);
    }

    // A full queue: the former rows 27 and 28 follow the dance.
    fillQueue(31);
    commands.DropOnTeachingZone(selector(250));
    QStringList expected;
    for (int i = 0; i < 31; ++i)
        expected.append(FakeDances::name(i));
    expected.insert(27, QStringLiteral("STOP"));
    expected.insert(28, QStringLiteral("D250"));
    EXPECT_EQ(queue.texts(), expected);
    EXPECT_EQ(queue.row(27).colour, FakeDances::kSpecial);
    // Queuing through the teaching zone records today's date as the dance's last teaching date.
    EXPECT_EQ(dances.taught.value("D250"), clock.today());

    // From row 28 of a full queue the dance leaves its place first.
    fillQueue(31);
    // Row 28 holds D28, so it is taken out first; STOP then goes to row 27 and D28 to row 28, for
    // 32 entries.
    commands.DropOnTeachingZone(queueRow(28));
    expected.clear();
    for (int i = 0; i < 31; ++i) {
        if (i != 28)
            expected.append(FakeDances::name(i));
    }
    expected.insert(27, QStringLiteral("STOP"));
    expected.insert(28, QStringLiteral("D28"));
    EXPECT_EQ(queue.texts(), expected);
}

TEST_F(CommandsTest, TeachingZoneRefusesWhatItCannotTake) {
    fillQueue(228); // room for one more entry, not for a STOP and a dance
    commands.DropOnTeachingZone(selector(250));
    EXPECT_EQ(queue.count(), 228);
    EXPECT_TRUE(prompter.saw(ProgramQueue::fullMessage));
    EXPECT_TRUE(dances.taught.isEmpty());

    fillQueue(2);
    // The teaser is special and Unknown is not in the lookup; the teaching zone takes neither, and
    // the notice names the unknown dance.
    commands.DropOnTeachingZone(from(DragSource::Selector, 0, QueueTexts::teaser));
    commands.DropOnTeachingZone(from(DragSource::Selector, 0, QStringLiteral("Unknown")));
    EXPECT_EQ(queue.texts(), names({0, 1}));
    EXPECT_TRUE(notice.shown.last().startsWith("Unknown not contained in database."));
}

TEST_F(CommandsTest, TheTrashRemovesFromTheListTheRowCameFrom) {
    FakePlaylistEditor editor;
    commands.setPlaylistEditor(&editor);
    fillQueue(30);
    fillHolder(3);
    // The spies count the signal from each of the four drops below.
    QSignalSpy focus(&commands, &ProgramQueueCommands::searchFocusRequested);
    QSignalSpy profile(&commands, &ProgramQueueCommands::profileRefreshRequested);

    commands.DropOnRemover(queueRow(0));
    commands.DropOnRemover(holderRow(1));
    commands.DropOnRemover(from(DragSource::Playlist, 6, QStringLiteral("D9")));
    commands.DropOnRemover(selector(5)); // the Selector's rows are not removed

    EXPECT_EQ(queue.count(), 29);
    EXPECT_EQ(queue.row(0).text, "D1");
    EXPECT_EQ(queue.row(28).text, "D29");
    EXPECT_EQ(holder.texts(), names({100, 102}));
    // The playlist row is passed to the editor by its row number, 6, and is not removed here.
    EXPECT_EQ(editor.removed, QList<int>({6}));
    // Every drop on the trash emits both signals once, the selector drop included: four each.
    EXPECT_EQ(focus.count(), 4);
    EXPECT_EQ(profile.count(), 4);
}

TEST_F(CommandsTest, DeleteAndEscapeGoToThePlaylistEditorWhileItIsOpen) {
    FakePlaylistEditor editor;
    commands.setPlaylistEditor(&editor);
    fillQueue(5);
    queue.MarkEntry(1, false);
    // While the editor is open, delete goes only to the editor and the queue keeps all five
    // entries.
    commands.DeleteMarkedEntries();
    EXPECT_EQ(editor.deletes, 1);
    EXPECT_EQ(queue.count(), 5);
    // unmarkAll is forwarded to the editor, and the queue's own mark is cleared as well.
    commands.unmarkAll();
    EXPECT_EQ(editor.unmarks, 1);
    EXPECT_EQ(queue.markedCount(), 0);

    // Once the editor reports closed, delete works on the queue's marks and the editor count stays
    // at 1.
    editor.open = false;
    queue.MarkEntry(1, false);
    commands.DeleteMarkedEntries();
    EXPECT_EQ(editor.deletes, 1);
    EXPECT_EQ(queue.texts(), names({0, 2, 3, 4}));
}

TEST_F(CommandsTest, SelectorClickDropsOnTheLastVisibleRow) {
    fillQueue(2);
    // With free rows, the dance takes the row after the last entry with its lookup colour, and the
    // call returns false.
    EXPECT_FALSE(commands.queueFromSelector(QStringLiteral("D7")));
    EXPECT_EQ(queue.row(2).text, "D7");
    EXPECT_EQ(queue.row(2).colour, FakeDances::colourOf(7));

    fillQueue(29);
    // With all 29 rows filled, the call returns true; the dance takes row 28 with the given colour
    // 42, and D28 moves to the front of the overflow.
    EXPECT_TRUE(commands.queueFromSelector(QStringLiteral("D250"), 42u));
    EXPECT_EQ(queue.row(28).text, "D250");
    EXPECT_EQ(queue.row(28).colour, 42u);
    EXPECT_EQ(queue.overflow().first().text, "D28");
}

TEST_F(CommandsTest, TheSelectorsQueueActions) {
    // On an empty queue the show message is refused and the call returns false.
    EXPECT_FALSE(commands.appendShowMessage(QStringLiteral("SHOW:Welcome")));
    fillQueue(2);
    EXPECT_TRUE(commands.appendShowMessage(QStringLiteral("SHOW:Break")));
    EXPECT_EQ(queue.visibleTexts().mid(0, 4), QStringList({"D0", "D1", "SHOW:Break", ""}));
    // visibleTexts always lists all 29 rows, with blank rows as empty strings.
    EXPECT_EQ(queue.visibleTexts().size(), 29);

    fillHolder(40);
    holder.setOffset(5);
    // Saved now because the removals shift the rows, and the later calls must pass the text that
    // row 1 showed before them.
    const QString holderRowOne = holder.row(1).text;
    // Each remove call names a row and the text expected there, and removes the entry only when
    // that text is still shown.
    commands.removeQueueRow(0, QStringLiteral("D0"));
    commands.removeQueueRow(20, QString());          // an empty row: nothing
    commands.removeHolderRow(0, holder.row(0).text); // the marker: nothing
    commands.removeHolderRow(1, holderRowOne);
    EXPECT_EQ(queue.texts(), QStringList({"D1", "SHOW:Break"}));
    EXPECT_EQ(holder.count(), 39);
    EXPECT_FALSE(holder.texts().contains(holderRowOne));

    // The lists moved while the rows were dragged: the rows now show other dances, which stay.
    commands.removeQueueRow(0, QStringLiteral("D0"));
    commands.removeHolderRow(1, holderRowOne);
    EXPECT_EQ(queue.texts(), QStringList({"D1", "SHOW:Break"}));
    EXPECT_EQ(holder.count(), 39);
}

TEST_F(CommandsTest, ClearingTheQueueAsksFirst) {
    fillQueue(40);
    // The mark is checked below: clearing removes marks along with the entries.
    queue.MarkEntry(3, false);
    prompter.answer(false);
    commands.clearQueue();
    EXPECT_EQ(queue.count(), 40);
    prompter.answer(true);
    commands.clearQueue();
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(queue.markedCount(), 0);
    EXPECT_EQ(prompter.shown.last(), "Are you sure you want to clear the program list?");
}

TEST(QueueEntryDrag, RoundTripsAndRejectsForeignPayloads) {
    // Holder rows can carry the marker text, non-ASCII text and quotes; 0xFFFFFF is accepted while
    // 16777216 (0x1000000) below is refused, so colours are limited to 24 bits.
    const QList<DraggedRow> rows{{DragSource::Holder, 28, QueueTexts::moreMarker, 0xFFFFFF},
                                 {DragSource::Holder, 3, QString::fromUtf8("Caf\u00e9 \"x\""), 5}};
    EXPECT_EQ(QueueEntryDrag::decode(QueueEntryDrag::encode(rows)), rows);
    // Each source name maps back to the same source.
    for (DragSource s : {DragSource::Selector, DragSource::Table, DragSource::Queue,
                         DragSource::Holder, DragSource::Playlist}) {
        EXPECT_EQ(QueueEntryDrag::sourceFromName(QueueEntryDrag::sourceName(s)), s);
    }
    // Refused payloads: empty, not JSON, an array instead of an object, an unknown source, a row
    // lacking text and colour, and a colour over 24 bits.
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"source":"desktop","rows":[]})",
        R"({"source":"queue","rows":[{"row":1}]})",
        R"({"source":"queue","rows":[{"row":1,"text":"a","colour":16777216}]})",
    };
    for (const char* payload : bad)
        EXPECT_FALSE(QueueEntryDrag::decode(payload).has_value()) << payload;
}

} // namespace

#include "queue/queueheadings.h"

namespace {

TEST(QueueHeadings, OfferToClearUnderThePointerUntilARowIsTouched) {
    QueueHeadings headings;
    headings.pointerOverProgramHeading();
    // A Look compares the caption and both colours; hovering swaps in the clear caption, and reset
    // restores the plain captions.
    EXPECT_EQ(headings.program(), (QueueHeadings::Look{"Clr Prog", 0x80FFFF, 0x6464FF}));
    EXPECT_EQ(headings.holder().caption, "Holder");
    headings.pointerOverHolderHeading();
    EXPECT_EQ(headings.holder().caption, " Clr Holder");
    headings.reset();
    EXPECT_EQ(headings.program(), (QueueHeadings::Look{"Program", 18, 0xE8A2A2}));
    EXPECT_EQ(headings.holder().caption, "Holder");
}

} // namespace
