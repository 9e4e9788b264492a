#include "eveningfixture.h"

namespace {

class RestoreTest : public EveningTest {
protected:
    // Anna opens the evening with two dances, Ben takes over for one more; then the program dies.
    void crashedEvening() {
        auto run = newRun();
        run->choose(QStringLiteral("Anna"));
        clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(19, 32, 10)));
        run->start(QStringLiteral("Hasapiko"));
        run->start(QStringLiteral("Mayim"));
        run->changeProgrammer(QStringLiteral("Ben"));
        run->start(QStringLiteral("Zemer Atik"));
    }
    const QStringList crashedPlayedList{"Programmer: Anna", "Hasapiko", "Mayim", "Programmer: Ben",
                                        "Zemer Atik"};
};

TEST_F(RestoreTest, AKilledEveningComesBackAndItsLogHoldsEveryDance) {
    crashedEvening();
    clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(20, 10)));

    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_EQ(run->programmer, QStringLiteral("Ben")); // the last Programmer of the journal
    EXPECT_EQ(run->recorder.playedList().entries(), crashedPlayedList);
    EXPECT_TRUE(run->recorder.anyDancePlayed());
    EXPECT_EQ(run->recorder.programStartTime(), QStringLiteral("7:32:10 PM"));

    run->start(QStringLiteral("Debka Kurdi"));
    ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("10:05")));
    EXPECT_EQ(log(QStringLiteral("Tuesday_2024_08_06.txt")),
              QByteArray("Program start time: 7:32:10 PM\r\n"
                         "Program database: international\r\n"
                         "Programmer: Anna\r\nHasapiko\r\nMayim\r\nProgrammer: Ben\r\n"
                         "Zemer Atik\r\nDebka Kurdi\r\n"
                         "\r\nProgram finish time: 10:05\r\n\r\n"));
}

TEST_F(RestoreTest, AKillDuringTheReplayLosesNothing) {
    crashedEvening();
    const QByteArray before = journal();
    QByteArray duringReplay;
    {
        ProgramRun run(folder.path(), clock);
        const auto restored = run.recorder.RestoreFromJournal();
        ASSERT_TRUE(restored);
        run.recorder.replayJournal({{}, [&](const QString&) {
                                        if (duringReplay.isEmpty())
                                            duringReplay = journal();
                                    }});
    } // killed before the replay is done and before anything else
    EXPECT_EQ(duringReplay, before);

    auto next = newRun();
    ASSERT_TRUE(next->restore());
    EXPECT_EQ(next->recorder.playedList().entries(), crashedPlayedList);
}

// The journal is rewritten at every restore: a second crash must find the Programmer changes
// and the dances of both parts of the evening.
TEST_F(RestoreTest, ASecondKillAfterARestoreStillRestoresTheWholeEvening) {
    crashedEvening();
    {
        auto run = newRun();
        ASSERT_TRUE(run->restore());
        // A sequencer whose started list is empty again asks for a header: the journal stays.
        run->recorder.AppendJournalHeader();
        run->start(QStringLiteral("Debka Kurdi"));
    }
    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_EQ(run->programmer, QStringLiteral("Ben"));
    EXPECT_EQ(run->recorder.playedList().entries(), crashedPlayedList + QStringList{"Debka Kurdi"});
    EXPECT_EQ(journal(), QByteArray("Anna\r\ninternational\r\n7:32:10 PM\r\n"
                                    "Hasapiko\r\nMayim\r\nProgrammer: Ben\r\n"
                                    "Zemer Atik\r\nDebka Kurdi\r\n"));
}

TEST_F(RestoreTest, AKillBetweenHeaderAndFirstDanceGivesOneHeaderAfterTheRestore) {
    {
        auto run = newRun();
        run->choose(QStringLiteral("Anna"));
        run->recorder.AppendJournalHeader();
    }
    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_FALSE(run->recorder.anyDancePlayed());
    run->start(QStringLiteral("Hasapiko")); // the first start of this run asks for a header again
    EXPECT_EQ(journal(), QByteArray("Anna\r\ninternational\r\n7:30:00 PM\r\nHasapiko\r\n"));
}

TEST_F(RestoreTest, ProgrammerEntriesAreTheOnesWithAColonAfterTheWord) {
    {
        auto run = newRun();
        run->choose(QStringLiteral("Anna"));
        run->start(QStringLiteral("Programmer's Waltz"));
    }
    std::vector<QString> replayedDances;
    ProgramRun run(folder.path(), clock);
    ASSERT_TRUE(run.recorder.RestoreFromJournal());
    run.recorder.replayJournal(
        {[&](const QString& name) { ADD_FAILURE() << "became Programmer " << name.toStdString(); },
         [&](const QString& name) { replayedDances.push_back(name); }});
    EXPECT_EQ(replayedDances, std::vector<QString>{QStringLiteral("Programmer's Waltz")});
}

TEST_F(RestoreTest, WithoutAReplayHandlerTheDancesStillReachThePlayedList) {
    crashedEvening();
    ProgramRun run(folder.path(), clock);
    ASSERT_TRUE(run.recorder.RestoreFromJournal());
    run.recorder.recordPlayed(QStringLiteral("Programmer: Anna"));
    run.recorder.replayJournal({});
    EXPECT_EQ(run.recorder.playedList().entries(), crashedPlayedList);
}

// The device-failure exit keeps the journal and writes the log: a restore of that evening shows
// every dance again but logs only what it plays itself, also after a kill during the restore.
TEST_F(RestoreTest, AnEveningLoggedAtAnExitThatKeptTheJournalIsNotLoggedAgain) {
    const QString day = QStringLiteral("Tuesday_2024_08_06.txt");
    crashedEvening();
    {
        auto run = newRun();
        ASSERT_TRUE(run->restore());
        ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("8:05"))); // the journal stays
    }
    const QList<QStringList> atExit = logBlocks(log(day));
    ASSERT_EQ(atExit, QList<QStringList>({crashedPlayedList}));

    {
        ProgramRun killed(folder.path(), clock);
        ASSERT_TRUE(killed.recorder.RestoreFromJournal());
        killed.recorder.replayJournal({{}, [](const QString&) {}});
    } // killed while it restores

    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_EQ(run->recorder.playedList().entries(), crashedPlayedList);
    EXPECT_FALSE(run->recorder.anyDancePlayed());
    EXPECT_FALSE(run->shutDown(logFolders));
    EXPECT_EQ(logBlocks(log(day)), atExit);

    run->start(QStringLiteral("Debka Kurdi"));
    ASSERT_TRUE(run->shutDown(logFolders));
    EXPECT_EQ(logBlocks(log(day)),
              atExit + QList<QStringList>({{"Programmer: Ben", "Debka Kurdi"}}));
    EXPECT_FALSE(run->shutDown(logFolders)) << "nothing new to log";
}

// The journal's mark is written before the block: when the block never reached the log (the
// folder was gone, or the program died between the two), the restore logs the whole evening.
TEST_F(RestoreTest, AMarkWhoseBlockNeverReachedTheLogCountsForNothing) {
    crashedEvening();
    QDir(logFolders[Database1]).removeRecursively();
    {
        auto run = newRun();
        ASSERT_TRUE(run->restore());
        EXPECT_FALSE(run->shutDown(logFolders));
    }
    ASSERT_TRUE(journal().contains("Program log written: "));
    QDir().mkpath(logFolders[Database1]);

    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_TRUE(run->recorder.anyDancePlayed());
    ASSERT_TRUE(run->shutDown(logFolders));
    EXPECT_EQ(logBlocks(log(QStringLiteral("Tuesday_2024_08_06.txt"))),
              QList<QStringList>({crashedPlayedList}));
}

TEST_F(RestoreTest, AfterAChangeOfDatabaseTheRestoreOpensTheDatabaseLastOpen) {
    {
        auto run = newRun();
        run->choose(QStringLiteral("Anna"), Database1);
        run->start(QStringLiteral("Hasapiko"));
        run->changeDatabase(Database2);
        run->start(QStringLiteral("Mayim"));
    }
    EXPECT_EQ(journal(), QByteArray("Anna\r\nisraeli\r\n7:30:00 PM\r\nHasapiko\r\nMayim\r\n"));
    auto run = newRun();
    ASSERT_TRUE(run->restore());
    EXPECT_EQ(run->database, Database2);
    ASSERT_TRUE(run->shutDown(logFolders));
    EXPECT_TRUE(log(QStringLiteral("Tuesday_2024_08_06.txt"), Database2)
                    .contains("Program database: israeli\r\nProgrammer: Anna\r\nHasapiko\r\n"));
}

} // namespace
