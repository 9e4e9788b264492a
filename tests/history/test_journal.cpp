#include "eveningfixture.h"
#include "history/sessionjournal.h"

namespace {

TEST(JournalRead, OnlyAJournalWithAFirstLineNamesARun) {
    const QStringList hasapiko{QStringLiteral("Hasapiko"), QStringLiteral("Mayim")};
    const JournalContents anna{QStringLiteral("Anna"), Database1, QStringLiteral("7:32:10 PM"),
                               hasapiko};
    const struct {
        const char* what;
        const char* bytes; // nullptr: no file
        std::optional<JournalContents> expected;
    } cases[] = {
        {"missing", nullptr, std::nullopt},
        {"empty file", "", std::nullopt},
        {"empty first line", "\r\nAnna\r\ninternational\r\n", std::nullopt},
        {"CR LF", "Anna\r\ninternational\r\n7:32:10 PM\r\nHasapiko\r\nMayim\r\n", anna},
        {"bare LF", "Anna\ninternational\n7:32:10 PM\nHasapiko\nMayim\n", anna},
        {"bare CR, no end", "Anna\rinternational\r7:32:10 PM\rHasapiko\rMayim", anna},
        {"replay stops at the first empty line",
         "Anna\r\ninternational\r\n7:32:10 PM\r\nHasapiko\r\nMayim\r\n\r\nLost\r\n", anna},
        {"24-hour start time, other database", "Ben\r\nisraeli\r\n19:05\r\n",
         JournalContents{QStringLiteral("Ben"), Database2, QStringLiteral("7:05:00 PM"), {}}},
        {"header only, unreadable time, unknown database", "Ben\r\nsomewhere\r\nlate\r\n",
         JournalContents{QStringLiteral("Ben"), Database1, QStringLiteral("late"), {}}},
        {"Programmer alone", "Ben",
         JournalContents{QStringLiteral("Ben"), Database1, QString(), {}}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.bytes)
            folder.write(QStringLiteral("temp.txt"), c.bytes);
        const std::optional<JournalContents> read = SessionJournal(folder.path()).read();
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.what;
        if (read) {
            EXPECT_EQ(read->programmer, c.expected->programmer) << c.what;
            EXPECT_EQ(read->database, c.expected->database) << c.what;
            EXPECT_EQ(read->startTime, c.expected->startTime) << c.what;
            EXPECT_EQ(read->entries, c.expected->entries) << c.what;
        }
    }
}

class JournalTest : public EveningTest {};

// A kill can come between any two calls: each line must be in the file when its call returns.
TEST_F(JournalTest, EveryLineIsInTheFileWhenItsCallReturns) {
    auto run = newRun();
    run->choose(QStringLiteral("Anna"));
    // Before the first dance there is no journal: a Programmer change alone is not journaled,
    // the header names whoever is in charge when the first dance starts.
    run->changeProgrammer(QStringLiteral("Ben"));
    EXPECT_FALSE(folder.exists(QStringLiteral("temp.txt")));

    clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(19, 32, 10)));
    QByteArray expected = "Ben\r\ninternational\r\n7:32:10 PM\r\n";
    run->recorder.AppendJournalHeader();
    EXPECT_EQ(journal(), expected);

    run->start(QStringLiteral("Hasapiko"));
    expected += "Hasapiko\r\n";
    EXPECT_EQ(journal(), expected);

    run->changeProgrammer(QString::fromUtf8("Zo\u00eb"));
    expected += "Programmer: Zo\xeb\r\n";
    EXPECT_EQ(journal(), expected);

    run->start(QStringLiteral("Mayim"));
    run->recorder.AppendJournalHeader(); // a second header in one run would be read as dances
    expected += "Mayim\r\n";
    EXPECT_EQ(journal(), expected);
}

TEST_F(JournalTest, TheFirstDanceStartsAFreshJournalOverALeftoverOne) {
    // Start-up ignores a journal whose first line is empty; the evening's lines must not be
    // appended behind it, where no restore would ever read them.
    folder.write(QStringLiteral("temp.txt"), "\r\nOld\r\ninternational\r\nStale dance\r\n");
    auto run = newRun();
    EXPECT_FALSE(run->restore());
    run->choose(QStringLiteral("Anna"));
    run->start(QStringLiteral("Hasapiko"));
    EXPECT_EQ(journal(), QByteArray("Anna\r\ninternational\r\n7:30:00 PM\r\nHasapiko\r\n"));
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsNoticedOnceAndTheEveningGoesOn) {
    // A program folder that cannot hold files (a file stands where the folder should be).
    folder.write(QStringLiteral("not-a-folder"), "x");
    ProgramRun run(folder.file("not-a-folder"), clock);
    run.choose(QStringLiteral("Anna"));
    run.start(QStringLiteral("Hasapiko"));
    run.changeProgrammer(QStringLiteral("Ben"));
    run.start(QStringLiteral("Mayim"));

    ASSERT_EQ(run.notice.shown.size(), 1);
    EXPECT_TRUE(run.notice.shown.first().startsWith(
        QStringLiteral("Cannot write temp.txt in the program folder: ")));
    EXPECT_EQ(run.recorder.playedList().entries(),
              QStringList({"Programmer: Anna", "Hasapiko", "Programmer: Ben", "Mayim"}));
    EXPECT_TRUE(run.shutDown(logFolders));
    EXPECT_TRUE(log(QStringLiteral("Tuesday_2024_08_06.txt")).contains("Mayim\r\n"));
}

} // namespace
