/*
 * Checks that QueueStateFiles writes the queue and the Holder to queue.txt and holder.txt in a
 * folder and reads them back in a later run. The fixture builds one QueueStateFiles over a
 * temporary folder, with a callback that reports whether a restore is under way. NextRun plays the
 * next program start by building a fresh fixture and a fresh QueueStateFiles over the same folder.
 * The tests cover round trips, the byte format, saves that wait for the event loop, the pause
 * while restoring, the restore limits and the removal of both files.
 */
#include "queue/queuestatefiles.h"
#include "queuefixture.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class StateFilesTest : public ::testing::Test, public QueueFixture {
protected:
    TempFolder folder;
    bool restoring = false;
    // Members are built in declaration order, so folder exists before files is built, and the
    // base's queue and holder exist before both. The lambda reads restoring on every call, so a
    // test can flip the flag between operations.
    QueueStateFiles files{folder.path(), queue, holder, [this] { return restoring; }};

    // A second program run over the same folder.
    struct NextRun : QueueFixture {
        // This uses the three-argument constructor with no restoring callback, and gets its own
        // empty queue and Holder from its QueueFixture.
        explicit NextRun(const QString& path) : files(path, queue, holder) {}
        QueueStateFiles files;
    };
};

// This is a round trip at the restore limits: the test expects 229 queue entries to split into 29
// filled rows and 200 overflow, with 228 in the Holder.
TEST_F(StateFilesTest, AQueueOf229EntriesSurvivesARestart) {
    fillQueue(229);
    fillHolder(228, 0);
    ASSERT_TRUE(files.SaveQueueState());

    NextRun next(folder.path());
    ASSERT_TRUE(next.files.RestoreQueue());
    ASSERT_TRUE(next.files.RestoreHolder());
    EXPECT_EQ(next.queue.texts(), queue.texts());
    EXPECT_EQ(next.queue.filledRows(), 29);
    EXPECT_EQ(next.queue.overflow().size(), 200);
    EXPECT_EQ(next.holder.texts(), holder.texts());
    // A restored row carries the colour FakeDances gives its entry, not just the text.
    EXPECT_EQ(next.queue.row(5).colour, FakeDances::colourOf(5));
}

TEST_F(StateFilesTest, FortyEntriesAreFortyLinesAndComeBackAs29RowsAnd11Overflow) {
    fillQueue(40);
    queue.move_up_queue(0); // saves through the queue's own request
    // The save is written only when events run, so the file reflects this insert too: 40 lines
    // starting D0, D1.
    queue.InsertQueueEntry(0, dance(0));
    QCoreApplication::processEvents();
    const QByteArray bytes = folder.read("queue.txt");
    // Each entry ends in CRLF, so the CRLF count is the line count.
    EXPECT_EQ(bytes.count("\r\n"), 40);
    EXPECT_TRUE(bytes.startsWith("D0\r\nD1\r\n"));

    NextRun next(folder.path());
    next.files.RestoreQueue();
    EXPECT_EQ(next.queue.filledRows(), 29);
    EXPECT_EQ(next.queue.overflow().size(), 11);
    // Overflow entries come back coloured, so they keep their colour when they move up.
    EXPECT_EQ(next.queue.overflow().first().colour, FakeDances::colourOf(29));
}

TEST_F(StateFilesTest, OneOperationWritesTheFilesOnce) {
    fillQueue(30);
    fillHolder(2);
    QSignalSpy saved(&files, &QueueStateFiles::saved);
    // The single drop makes several changes, yet nothing is on disk until the event loop runs.
    commands.DropOnQueue(0, holderRow(1)); // inserts, removes from the Holder, drops
    EXPECT_FALSE(folder.exists("queue.txt"));
    QCoreApplication::processEvents();
    EXPECT_EQ(saved.count(), 1);
    // The dropped Holder entry D101 now heads the queue, and only D100 stays in the Holder.
    EXPECT_TRUE(folder.read("queue.txt").startsWith("D101\r\nD0\r\n"));
    EXPECT_EQ(folder.read("holder.txt"), QByteArray("D100\r\n"));
}

TEST_F(StateFilesTest, FilesAreWindows1252WithCrLf) {
    const QString name = QString::fromUtf8("Caf\u00e9 \u20ac");
    dances.colours.insert(name, 9);
    queue.restore({name, "SHOW:Break"});
    holder.restore({name});
    files.SaveQueueState();
    // é and € each become one Windows-1252 byte, and a show entry is saved as plain text.
    EXPECT_EQ(folder.read("queue.txt"), QByteArray("Caf\xe9 \x80\r\nSHOW:Break\r\n"));
    EXPECT_EQ(folder.read("holder.txt"), QByteArray("Caf\xe9 \x80\r\n"));
}

TEST_F(StateFilesTest, NothingIsSavedWhileARunIsRestored) {
    restoring = true;
    fillQueue(3);
    // While the callback returns true, a requested save writes nothing.
    queue.move_up_queue(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(folder.exists("queue.txt"));
    restoring = false;
    queue.move_up_queue(0);
    QCoreApplication::processEvents();
    // After two moves out of three entries, only D2 is left to save.
    EXPECT_EQ(folder.read("queue.txt"), QByteArray("D2\r\n"));
}

TEST_F(StateFilesTest, MissingAndBadFilesLeaveTheListsAlone) {
    fillQueue(3);
    EXPECT_FALSE(files.RestoreQueue());
    EXPECT_FALSE(files.RestoreHolder());
    EXPECT_EQ(queue.count(), 3);

    // Blank lines are not entries; lines past the limits are dropped.
    QByteArray lines = "D1\r\n\r\n  \r\nD2\r\n";
    for (int i = 0; i < 300; ++i)
        lines += "D7\r\n";
    folder.write("queue.txt", lines);
    folder.write("holder.txt", lines);
    files.RestoreQueue();
    files.RestoreHolder();
    EXPECT_EQ(queue.count(), 229);
    EXPECT_EQ(queue.texts().mid(0, 3), QStringList({"D1", "D2", "D7"}));
    EXPECT_EQ(holder.count(), 228);

    // A folder that cannot be written is reported, and nothing breaks.
    QueueStateFiles nowhere(folder.file("missing/sub"), queue, holder);
    EXPECT_FALSE(nowhere.SaveQueueState());
}

TEST_F(StateFilesTest, ANormalExitRemovesBothFiles) {
    fillQueue(2);
    files.SaveQueueState();
    EXPECT_TRUE(files.filesExist());
    files.removeFiles();
    EXPECT_FALSE(folder.exists("queue.txt"));
    EXPECT_FALSE(folder.exists("holder.txt"));
}

} // namespace
