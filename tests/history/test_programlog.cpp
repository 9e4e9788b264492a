/*
 * Tests log file naming, twelve-hour time text, and the blocks the recorder writes at shutdown.
 * The name and time tests are table-driven checks of pure functions. ProgramLogTest uses the
 * evening fixture: newRun gives a run that chooses a programmer, starts dances and shuts down into
 * the given log folders. log() reads a log file back as bytes. Each block holds the start time,
 * database, programmer, dances, a blank, the finish time and a closing blank, in Windows-1252 with
 * CRLF line ends.
 */
#include "eveningfixture.h"
#include "history/programlog.h"
#include "history/programtimetext.h"

#include <QFile>

namespace {

// Tests that never set the clock still expect this name and a 7:30:00 PM start, so the fixture
// clock begins on 6 August 2024.
const QString kTuesday = QStringLiteral("Tuesday_2024_08_06.txt");

TEST(ProgramLogName, WeekdayThenYearMonthDayWithLeadingZeros) {
    const struct {
        QDate day;
        const char* name;
    } cases[] = {
        {QDate(2024, 8, 6), "Tuesday_2024_08_06.txt"},   // month and day below 10
        {QDate(2024, 8, 4), "Sunday_2024_08_04.txt"},    // the first day of the week
        {QDate(2024, 8, 10), "Saturday_2024_08_10.txt"}, // the last
        {QDate(2025, 12, 31), "Wednesday_2025_12_31.txt"},
    };
    // 4 and 10 August 2024 are a Sunday and a Saturday, bounding the week.
    for (const auto& c : cases)
        EXPECT_EQ(ProgramLog::fileName(c.day), QString::fromLatin1(c.name)) << c.name;
}

TEST(ProgramTime, WrittenTwelveHourWithSecondsAndReadBackInEveryCommonForm) {
    const struct {
        QTime time;
        const char* written;
    } cases[] = {
        {QTime(19, 32, 10), "7:32:10 PM"},
        {QTime(0, 5, 0), "12:05:00 AM"},
        {QTime(12, 0, 0), "12:00:00 PM"},
    };
    // Each case round-trips: 0:05 is written "12:05:00 AM" and noon "12:00:00 PM", and parse reads
    // both back.
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramTimeText::longTime(c.time), QString::fromLatin1(c.written));
        EXPECT_EQ(ProgramTimeText::parse(QString::fromLatin1(c.written)), c.time);
    }
    // The finish form drops seconds and AM/PM, so 21:45 becomes "9:45" and 0:05 becomes "12:05".
    EXPECT_EQ(ProgramTimeText::finishTime(QTime(21, 45)), QStringLiteral("9:45"));
    EXPECT_EQ(ProgramTimeText::finishTime(QTime(0, 5)), QStringLiteral("12:05"));
    // Parse also takes lower-case pm, 24-hour text without seconds and an ISO date-time; other
    // text gives an invalid time. Normalise only trims.
    EXPECT_EQ(ProgramTimeText::parse(u"7:32:10 pm"), QTime(19, 32, 10));
    EXPECT_EQ(ProgramTimeText::parse(u"19:32"), QTime(19, 32));
    EXPECT_EQ(ProgramTimeText::parse(u"2024-08-06T19:32:10"), QTime(19, 32, 10));
    EXPECT_FALSE(ProgramTimeText::parse(u"about eight").isValid());
    EXPECT_EQ(ProgramTimeText::normalise(QStringLiteral("about eight ")),
              QStringLiteral("about eight"));
}

class ProgramLogTest : public EveningTest {};

TEST_F(ProgramLogTest, OneRunIsOneBlockInWindows1252WithCrLf) {
    auto run = newRun();
    run->choose(QStringLiteral("Anna"));
    // Set before the first start, so the block's start time is 7:32:10 PM.
    clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(19, 32, 10)));
    run->start(QStringLiteral("Hasapiko"));
    run->start(QString::fromUtf8("Caf\u00e9 Waltz"));
    // The user edited the list: an emptied row and a row of blanks are not logged; a name the
    // code page cannot hold is written with "?" for its foreign letters.
    run->recorder.playedList().insertEmptyAfter(1);
    run->recorder.playedList().AddToPlayedList(QStringLiteral("placeholder"));
    run->recorder.playedList().setEntry(4, QStringLiteral("   "));
    run->start(QString::fromUtf8("\u0141\u00f3d\u017a Polka"));

    ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("9:45")));
    // The Ł and ź have no Windows-1252 byte and become "?", while ó is written as 0xF3.
    EXPECT_EQ(log(kTuesday), QByteArray("Program start time: 7:32:10 PM\r\n"
                                        "Program database: international\r\n"
                                        "Programmer: Anna\r\n"
                                        "Hasapiko\r\n"
                                        "Caf\xe9 Waltz\r\n"
                                        "?\xf3"
                                        "d? Polka\r\n"
                                        "\r\n"
                                        "Program finish time: 9:45\r\n"
                                        "\r\n"));
    EXPECT_TRUE(run->prompter.shown.isEmpty());
}

TEST_F(ProgramLogTest, TwoRunsOnOneDayAppendTwoBlocksToOneFile) {
    auto first = newRun();
    first->choose(QStringLiteral("Anna"));
    first->start(QStringLiteral("Hasapiko"));
    ASSERT_TRUE(first->shutDown(logFolders, QStringLiteral("8:15")));

    // The first run kept the fixture's 7:30 PM start; the second starts at 9:00 PM and appends its
    // own block after the first one's closing blank.
    clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(21, 0)));
    auto second = newRun();
    second->choose(QStringLiteral("Ben"));
    second->start(QStringLiteral("Mayim"));
    ASSERT_TRUE(second->shutDown(logFolders, QStringLiteral("10:30")));

    const QByteArray bytes = log(kTuesday);
    EXPECT_EQ(bytes.count("Program start time: "), 2);
    EXPECT_TRUE(bytes.contains("Program finish time: 8:15\r\n\r\n"
                               "Program start time: 9:00:00 PM\r\n"
                               "Program database: international\r\n"
                               "Programmer: Ben\r\nMayim\r\n"));
    EXPECT_TRUE(bytes.startsWith("Program start time: 7:30:00 PM\r\n"));
}

// The music dropping out is noted under the block it happened in, as a line readers take for
// no dance; a block without dropouts has no such line.
TEST_F(ProgramLogTest, EachBlockNotesTheDropoutsOfItsOwnStretch) {
    auto run = newRun();
    run->choose(QStringLiteral("Anna"));
    run->start(QStringLiteral("Hasapiko"));
    // Dropout counts are cumulative over the run: 3, then 5, so the second block notes 5 - 3 = 2
    // and the third, still at 5, notes none.
    run->audioGaps = 3;
    ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("8:15")));
    run->start(QStringLiteral("Mayim"));
    run->audioGaps = 5;
    ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("9:00")));
    run->start(QStringLiteral("Zorba"));
    ASSERT_TRUE(run->shutDown(logFolders, QStringLiteral("9:30")));

    // Splitting on '\n' leaves each '\r' behind, which trimmed() removes.
    const QList<QByteArray> blocks = log(kTuesday).split('\n');
    QStringList notes;
    for (const QByteArray& line : blocks) {
        if (line.startsWith("Program finish time: ") || line.startsWith("Program audio"))
            notes << QString::fromLatin1(line.trimmed());
    }
    EXPECT_EQ(notes, QStringList({QStringLiteral("Program finish time: 8:15"),
                                  QStringLiteral("Program audio dropouts: 3"),
                                  QStringLiteral("Program finish time: 9:00"),
                                  QStringLiteral("Program audio dropouts: 2"),
                                  QStringLiteral("Program finish time: 9:30")}));
    EXPECT_TRUE(log(kTuesday).endsWith("Program finish time: 9:30\r\n\r\n"));
}

TEST_F(ProgramLogTest, ARunWithoutDancesWritesNoLog) {
    auto run = newRun();
    run->choose(QStringLiteral("Anna"));
    // Choosing and changing the programmer, plus a show message, add no dance, so no file is made
    // and no prompt shown.
    run->changeProgrammer(QStringLiteral("Ben"));
    // A show message reaches the played list but is not a dance.
    run->recorder.recordPlayed(QStringLiteral("Break     ."));
    EXPECT_FALSE(run->recorder.anyDancePlayed());
    EXPECT_FALSE(run->recorder.WriteProgramLog(logFolders, QStringLiteral("9:45")));
    EXPECT_TRUE(QDir(logFolders[Database1]).isEmpty());
    EXPECT_TRUE(run->prompter.shown.isEmpty());
}

TEST_F(ProgramLogTest, AnEveningPastMidnightIsLoggedUnderTheDateOfShutdown) {
    clock.setNow(QDateTime(QDate(2024, 8, 6), QTime(23, 50)));
    auto run = newRun();
    run->choose(QStringLiteral("Anna"));
    run->start(QStringLiteral("Hasapiko"));
    clock.setNow(QDateTime(QDate(2024, 8, 7), QTime(0, 20)));
    // No finish estimate was ever shown: the log takes the time of the shutdown.
    ASSERT_TRUE(run->shutDown(logFolders, QString()));
    const QByteArray bytes = log(QStringLiteral("Wednesday_2024_08_07.txt"));
    EXPECT_TRUE(bytes.startsWith("Program start time: 11:50:00 PM\r\n"));
    EXPECT_TRUE(bytes.endsWith("Program finish time: 12:20\r\n\r\n"));
    EXPECT_FALSE(folder.exists(QStringLiteral("logs1/") + kTuesday));
}

TEST_F(ProgramLogTest, TheLogGoesToTheFolderOfTheDatabaseOpenAtShutdown) {
    auto run = newRun();
    run->choose(QStringLiteral("Anna"), Database1);
    run->start(QStringLiteral("Hasapiko"));
    // After the switch the whole block goes to the second database's folder with its name in the
    // header.
    run->changeDatabase(Database2);
    run->start(QStringLiteral("Mayim"));
    ASSERT_TRUE(run->shutDown(logFolders));
    EXPECT_FALSE(folder.exists(QStringLiteral("logs1/") + kTuesday));
    EXPECT_TRUE(log(kTuesday, Database2).contains("Program database: israeli\r\n"));
}

TEST_F(ProgramLogTest, ALogThatCannotBeWrittenIsReportedOnceAndTheShutdownGoesOn) {
    TempFolder elsewhere;
    elsewhere.write(QStringLiteral("plain-file"), "x");
    // A folder at the log's own path makes the file impossible to open for writing.
    QDir().mkpath(elsewhere.file(QStringLiteral("blocked/") + kTuesday)); // the log is a folder
    const struct {
        const char* what;
        QString folder;
        QString named; // what the message names as the log
    } cases[] = {
        {"no folder set", QString(), kTuesday},
        {"folder missing", elsewhere.file("gone"), elsewhere.file("gone/") + kTuesday},
        {"folder is a file", elsewhere.file("plain-file"),
         elsewhere.file("plain-file/") + kTuesday},
        {"log not writable", elsewhere.file("blocked"), elsewhere.file("blocked/") + kTuesday},
    };
    for (const auto& c : cases) {
        auto run = newRun();
        run->choose(QStringLiteral("Anna"));
        run->start(QStringLiteral("Hasapiko"));
        // The run uses the first folder of the pair, so each bad entry there makes the shutdown
        // fail.
        EXPECT_FALSE(run->shutDown({c.folder, logFolders[Database2]})) << c.what;
        // Exactly one prompt, naming the path tried; with no folder set it names the bare file
        // name.
        ASSERT_EQ(run->prompter.shown.size(), 1) << c.what;
        EXPECT_TRUE(run->prompter.shown.first().startsWith(
            QStringLiteral("Tonight's program could not be written to the program log:\n") +
            c.named + QLatin1Char('\n')))
            << c.what << ": " << run->prompter.shown.first().toStdString();
        // A missing folder is reported, not created.
        EXPECT_FALSE(QFileInfo(elsewhere.file("gone")).exists());
    }
    EXPECT_FALSE(QFile::exists(kTuesday)); // nothing landed in the working directory
}

} // namespace
