/*
 * Tests for the readers beneath the frequency count and the magic programmer. LogFileName reads
 * the weekday and date from a log's file name, and ProgramLogReader reads a log's lines and its
 * Programmer. FrequencyCount turns lines into tally names and counts each name once per file over
 * a date range and chosen weekdays. FrequencyList reads a saved count back, together with the
 * common end of the obscurity slider. A seeded damage test feeds flipped and cut bytes through all
 * of them.
 */
#include "history/frequencycount.h"
#include "history/frequencylist.h"
#include "history/logfilename.h"
#include "history/programlogreader.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace {

// weekdayOf gives 1 for Monday through 7 for Sunday, and 0 when no weekday name is matched as
// written. dateValue gives yyyymmdd, or nullopt when the date part is unreadable.
TEST(LogFileNames, WeekdayAndDateFromTheNameAlone) {
    const struct {
        const char* name;
        int weekday;
        std::optional<int> date;
    } cases[] = {
        {"Tuesday_2024_08_06.txt", 2, 20240806},
        {"Sunday_2023_12_31.txt", 7, 20231231},
        // The date is found from the end, so extra "_" parts before it do no harm.
        {"Saturday_extra_2023_01_02.txt", 6, 20230102},
        {"Monday_notes.txt", 1, std::nullopt},
        {"Monday_2024_x_06.txt", 1, std::nullopt},
        {"Monday_2024_ 8_06.txt", 1, std::nullopt},
        {"Friday_2024_01_01", 5, std::nullopt}, // no "."
        {"monday_2024_01_01.txt", 0, 20240101}, // weekday names are matched as written
        {"zzz-dummy-file.txt", 0, std::nullopt},
        {"Thu_2024_01_01.txt", 0, 20240101},
    };
    // Weekday and date are read independently, so a name can have one without the other:
    // "Thu_2024_01_01.txt" has a date but weekday 0.
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(LogFileName::weekdayOf(name), c.weekday) << c.name;
        EXPECT_EQ(LogFileName::dateValue(name), c.date) << c.name;
    }
}

TEST(ProgramLogReading, AnyLineEndAndCodePageAndDamagedLinesLeftOut) {
    TempFolder folder;
    // CR LF, a bare CR, a bare LF, a Windows-1252 letter, a NUL-damaged line and an endless one.
    QByteArray bytes = "Programmer: Ann\r\nHora\rCaf\xe9 Waltz\nBad\x01line\r\n";
    // The x line is one byte longer than kMaxLineLength, and "Last" has no line end at all.
    bytes += QByteArray(ProgramLogReader::kMaxLineLength + 1, 'x') + "\r\nLast";
    folder.write(QStringLiteral("Monday_2024_01_01.txt"), bytes);
    ProgramLogReader::Contents contents;
    ASSERT_TRUE(
        ProgramLogReader::read(folder.file(QStringLiteral("Monday_2024_01_01.txt")), contents));
    // The last line is kept even without a line end, and byte 0xE9 is read as é in Windows-1252.
    EXPECT_EQ(contents.lines,
              (QStringList{QStringLiteral("Programmer: Ann"), QStringLiteral("Hora"),
                           QString::fromUtf8("Caf\u00e9 Waltz"), QStringLiteral("Last")}));
    // The two damaged lines are the one holding byte 0x01 and the overlong run of x. Both are left
    // out of lines.
    EXPECT_EQ(contents.damagedLines, 2);
    // read() fails both for a missing file and for a folder.
    EXPECT_FALSE(ProgramLogReader::read(folder.file(QStringLiteral("missing.txt")), contents));
    EXPECT_FALSE(ProgramLogReader::read(folder.path(), contents)); // a folder
}

TEST(ProgramLogReading, ProgrammerFromTheFirstThreeLines) {
    const struct {
        QByteArray content;
        const char* programmer;
    } cases[] = {
        {"Program start time: 7:32:10 PM\r\nProgram database: international\r\n"
         "Programmer: Ann\r\nHora\r\n",
         "Ann"},
        {"Programmer: Bob\r\nHora\r\n", "Bob"},
        {"Hora\r\nProgrammer: Cy\r\n", "Cy"},
        // The third line is taken whatever it holds.
        {"Hora\r\nKolo\r\nThird line: Dee\r\n", "Dee"},
        {"Hora\r\nKolo\r\nProgrammer:\r\n", ""}, // shorter than 13 characters
        {"Hora\r\n", ""},
        {"", ""},
    };
    TempFolder folder;
    // The name is the text after the first 12 characters of the chosen line. "Programmer: Bob"
    // gives "Bob", and "Third line: Dee" gives "Dee" because its label is also 12 characters long.
    for (const auto& c : cases) {
        folder.write(QStringLiteral("log.txt"), c.content);
        EXPECT_EQ(ProgramLogReader::programmerOf(folder.file(QStringLiteral("log.txt"))),
                  QString::fromLatin1(c.programmer))
            << c.content.constData();
    }
    // A missing file gives an empty name rather than an error.
    EXPECT_EQ(ProgramLogReader::programmerOf(folder.file(QStringLiteral("none.txt"))), QString());
}

// Each case traces one cut. "Hora Medura - slow version", "(live)", ", again" and ".mp3" all tally
// as HORA MEDURA, while "_" ends the name, so "Hora_Medura" counts as HORA. Header, Programmer and
// control lines, blanks, and lines starting with "-" tally as empty.
TEST(FrequencyTally, NamesAreCutSoVariantsCountTogether) {
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"Hora Medura", "HORA MEDURA"},
        {"Hora Medura - slow version", "HORA MEDURA"},
        {"Hora Medura (live)", "HORA MEDURA"},
        {"Hora Medura, again", "HORA MEDURA"},
        {"Hora_Medura", "HORA"},
        {"Hora Medura.mp3", "HORA MEDURA"},
        {"Hora Medura  ", "HORA MEDURA "}, // one final space only
        {"Program start time: 7:32:10 PM", ""},
        {"PROGRAMMER: ANN", ""},
        {"STOP  ", ""},
        {"TEASER", ""},
        {"ANNOUNCEMENTS", ""},
        {"SHOW:Break for cake", ""},
        {"cd track 3", ""},
        {"   ", ""},
        {"- remark only", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrequencyCount::tallyName(QString::fromLatin1(c.line)),
                  QString::fromLatin1(c.name))
            << c.line;
    }
}

// Each box that is empty or holds a non-digit counts as 0. "2 0x06" reads as 2,0,0,0,0,6, which
// gives 20200006.
TEST(FrequencyTally, DateBoxesReadAsDigitsWithEmptyBoxesZero) {
    EXPECT_EQ(FrequencyCount::dateBoxesValue(QStringLiteral("240806")), 20240806);
    EXPECT_EQ(FrequencyCount::dateBoxesValue(QString()), 20000000);
    EXPECT_EQ(FrequencyCount::dateBoxesValue(QStringLiteral("2 0x06")), 20200006);
}

class FrequencyCountRun : public ::testing::Test {
protected:
    void log(const QString& name, const QStringList& lines) {
        folder.write(name,
                     (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // The defaults cover every date up to 20991231. An empty weekdays vector means every weekday
    // is taken.
    FrequencyCount::Result count(int from = 20000000, int to = 20991231,
                                 std::vector<int> weekdays = {}) {
        return FrequencyCount::run(folder.path(), FrequencyCount::filesOf(folder.path(), weekdays),
                                   from, to);
    }
    // One run's block: three header lines, the dances, an empty line, the finish time and a final
    // empty line.
    static QStringList block(const QStringList& dances) {
        return QStringList{QStringLiteral("Program start time: 7:00:00 PM"),
                           QStringLiteral("Program database: international"),
                           QStringLiteral("Programmer: Ann")} +
               dances + QStringList{QString(), QStringLiteral("Program finish time: 9:45"), {}};
    }
    TempFolder folder;
};

TEST_F(FrequencyCountRun, OnceAFileHighestFirstAndTiesByName) {
    // Two runs on one Monday play Hora twice: it counts once for that day.
    log(QStringLiteral("Monday_2024_01_01.txt"),
        block({QStringLiteral("Hora"), QStringLiteral("Kolo")}) +
            block({QStringLiteral("Hora - again"), QStringLiteral("STOP")}));
    log(QStringLiteral("Thursday_2024_01_04.txt"),
        block({QStringLiteral("Kolo"), QStringLiteral("Hora (live)"), QStringLiteral("Syrtos")}));
    log(QStringLiteral("Monday_2024_01_08.txt"), block({QStringLiteral("Syrtos")}));
    log(QStringLiteral("notes.txt"), {QStringLiteral("Hora")}); // no weekday: passed over
    // The placeholder file is not counted either, so three of the five files are evaluated.
    log(LogFileName::placeholder, {QString()});

    // Each file adds at most 1 per name. HORA is in Monday the 1st twice and in Thursday as "Hora
    // (live)", giving 2. KOLO is in the 1st and Thursday, and SYRTOS in Thursday and the 8th. Ties
    // are ordered by name.
    const auto all = count();
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all.filesEvaluated, 3);
    EXPECT_EQ(FrequencyCount::resultLines(all.tally),
              (QStringList{QStringLiteral("2    HORA"), QStringLiteral("2    KOLO"),
                           QStringLiteral("2    SYRTOS")}));

    // Mondays only.
    const auto mondays = count(20000000, 20991231, {1});
    // The two Mondays have each name once.
    EXPECT_EQ(mondays.filesEvaluated, 2);
    EXPECT_EQ(FrequencyCount::resultLines(mondays.tally),
              (QStringList{QStringLiteral("1    HORA"), QStringLiteral("1    KOLO"),
                           QStringLiteral("1    SYRTOS")}));

    // A period that holds only the Thursday, and one whose end lies before its start.
    EXPECT_EQ(count(20240102, 20240105).filesEvaluated, 1);
    const auto backwards = count(20240108, 20240101);
    EXPECT_TRUE(backwards.ok());
    EXPECT_EQ(backwards.filesEvaluated, 0);
    EXPECT_TRUE(backwards.tally.empty());
}

// A file with a weekday but no readable date sets failedFile. notes.txt, which has no weekday, was
// only passed over.
TEST_F(FrequencyCountRun, AWeekdayNameWithoutADateStopsTheRun) {
    log(QStringLiteral("Monday_2024_01_01.txt"), block({QStringLiteral("Hora")}));
    log(QStringLiteral("Monday_notes.txt"), {QStringLiteral("Hora")});
    const auto result = count();
    EXPECT_EQ(result.failedFile, QStringLiteral("Monday_notes.txt"));
    // A log that cannot be read stops it the same way.
    QDir(folder.path()).remove(QStringLiteral("Monday_notes.txt"));
    // A folder with a log's name is listed but cannot be read, so the run stops on it and names
    // it.
    QDir(folder.path()).mkdir(QStringLiteral("Tuesday_2024_01_02.txt"));
    EXPECT_EQ(FrequencyCount::run(folder.path(),
                                  {QStringLiteral("Monday_2024_01_01.txt"),
                                   QStringLiteral("Tuesday_2024_01_02.txt")},
                                  20000000, 20991231)
                  .failedFile,
              QStringLiteral("Tuesday_2024_01_02.txt"));
}

// A line is a count, four spaces and a name. "7" with no separator and "3    " with no name are
// items that are not usable, and the trailing empty line is no item. That makes 25 + 2 = 27 items.
TEST(FrequencyListFile, ItemsAndTheCommonEndOfTheSlider) {
    TempFolder folder;
    QByteArray text;
    for (int i = 0; i < 25; ++i)
        text += QByteArray::number(30 - i) + "    DANCE " + QByteArray::number(i) + "\r\n";
    text += "7\r\n3    \r\n\r\n"; // no separator; no name; the line break Save adds
    folder.write(QStringLiteral("f.txt"), text);
    std::vector<FrequencyList::Item> items;
    ASSERT_TRUE(FrequencyList::read(folder.file(QStringLiteral("f.txt")), items));
    ASSERT_EQ(items.size(), 27U);
    EXPECT_EQ(items[0].count, 30);
    EXPECT_EQ(items[0].name, QStringLiteral("DANCE 0"));
    EXPECT_TRUE(items[0].usable);
    EXPECT_EQ(items[25].count, 7);
    EXPECT_FALSE(items[25].usable);
    EXPECT_FALSE(items[26].usable);
    // Item 27 / 10 = 2 holds 28.
    EXPECT_EQ(FrequencyList::commonEnd(items), 28);
    // A missing file makes read() fail, and commonEnd then gives 0 for the items it left.
    EXPECT_FALSE(FrequencyList::read(folder.file(QStringLiteral("none.txt")), items));
    EXPECT_EQ(FrequencyList::commonEnd(items), 0);
}

// Seeded, with a fixed number of rounds: random byte flips and cuts of a real log never crash
// the readers, and whatever they count is a sane name.
TEST(ProgramLogDamage, FlippedAndCutLogsAreReadWithoutHarm) {
    TempFolder folder;
    QByteArray intact = "Program start time: 7:32:10 PM\r\nProgram database: international\r\n"
                        "Programmer: Ann\r\n";
    for (int i = 0; i < 40; ++i)
        intact += "Dance number " + QByteArray::number(i) + " - remark (x)\r\n";
    intact += "\r\nProgram finish time: 9:45\r\n\r\n";
    // A fixed seed makes every run take the same rounds, so a failing round can be replayed by its
    // number.
    std::mt19937 rng(17);
    const QString name = QStringLiteral("Monday_2024_01_01.txt");
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = intact;
        // Up to 19 random bytes are overwritten. In one round of three the file is also cut at a
        // random length, which may be zero.
        const int flips = int(rng() % 20);
        for (int i = 0; i < flips; ++i)
            bytes[qsizetype(rng() % quint32(bytes.size()))] = char(rng() % 256);
        if (rng() % 3 == 0)
            bytes.truncate(qsizetype(rng() % quint32(bytes.size())));
        folder.write(name, bytes);
        // One file yields each tally name at most once, so every count must be 1, and header lines
        // must never be tallied however damaged they are.
        const auto result = FrequencyCount::run(folder.path(), {name}, 20000000, 20991231);
        ASSERT_TRUE(result.ok()) << "round " << round;
        for (const auto& t : result.tally) {
            ASSERT_EQ(t.count, 1) << "round " << round;
            ASSERT_FALSE(t.name.isEmpty()) << "round " << round;
            ASSERT_FALSE(t.name.startsWith(QStringLiteral("PROGRAM"))) << "round " << round;
        }
        // The result is ignored: only that programmerOf returns on damaged bytes is checked.
        ProgramLogReader::programmerOf(folder.file(name));
        std::vector<FrequencyList::Item> items;
        ASSERT_TRUE(FrequencyList::read(folder.file(name), items)) << "round " << round;
        // Any CR or LF can start a new item, so items can never outnumber those bytes plus one.
        ASSERT_LE(items.size(), std::size_t(bytes.count('\r') + bytes.count('\n') + 1))
            << "round " << round;
    }
}

} // namespace
