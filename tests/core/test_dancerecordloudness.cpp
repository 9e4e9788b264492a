#include "core/dancerecordformat.h"
#include "test_dancedatabase_fixture.h"
#include "todaysrecordreader.h"

#include <random>

namespace {

DanceLoudness measured() {
    DanceLoudness l;
    l.integratedLufs = -17.35;
    l.truePeakDb = -0.42;
    l.musicStartMs = 4012;
    l.musicEndMs = 183950;
    return l;
}

DanceRecord withoutMeasurement(DanceRecord r) {
    r.loudness.reset();
    return r;
}

} // namespace

TEST(DanceRecordLoudness, RidesAfterTheLastQuoteAndReadsBack) {
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(danceLine(QStringLiteral("Sirba")), r));
    r.loudness = measured();
    const QByteArray line = DanceRecordFormat::format(r);
    EXPECT_TRUE(line.endsWith("\"Sirba\"|R128|-17.35|-0.42|4012|183950")) << line.toStdString();
    // Nothing a reader of the fields could take for a field or a text of its own.
    EXPECT_EQ(line.count('"'), 12);
    EXPECT_FALSE(line.mid(line.lastIndexOf('"')).contains(','));

    DanceRecord back;
    ASSERT_TRUE(DanceRecordFormat::parse(line, back));
    EXPECT_EQ(back, r);
}

TEST(DanceRecordLoudness, TodaysReaderLoadsMeasuredLinesWithEveryField) {
    // A database written with measurements, read by the reader of the release before them:
    // every line still loads, every field as written.
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(
        "\"a,b.mp3\",\"/m\",0.95,-3,201.5,\"Rom\xE2nia\",2,4,1,#2023-01-02#,\"T\",1999,3,"
        "#2020-02-03#,6,1,\"say \x0Fhi\x0F\",\"Caf\xE9\"",
        r));
    const DanceLoudness variants[] = {measured(), {-70.5, -60.25, 0, 0}, {0, 3.5, 0, 7}};
    for (const DanceLoudness& l : variants) {
        r.loudness = l;
        const QByteArray line = DanceRecordFormat::format(r);
        DanceRecord old;
        ASSERT_TRUE(todaysRecordReader(line, old)) << line.toStdString();
        EXPECT_EQ(old, withoutMeasurement(r)) << line.toStdString();
    }
}

TEST(DanceRecordLoudness, UnmeasuredDatabaseIsWrittenBackByteForByte) {
    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase db(folder.path(), prompter, notice, clock);
    const QByteArray file = crlf({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B")),
                                  danceLine(QStringLiteral("C"), QStringLiteral("c.ogg"))});
    folder.write("dance_data_int.txt", file);
    ASSERT_EQ(db.LoadDatabase(false), LoadResult::Loaded);
    for (const DanceRecord& r : db.records())
        EXPECT_FALSE(r.loudness.has_value());
    ASSERT_EQ(db.SaveDatabase(false), SaveResult::Saved);
    EXPECT_EQ(folder.read("dance_data_int.txt"), file);

    // One dance measured: only its line changes, and the reload gives back the measurement.
    db[1].loudness = measured();
    const std::vector<DanceRecord> before = db.records();
    ASSERT_EQ(db.SaveDatabase(false), SaveResult::Saved);
    const QList<QByteArray> lines = folder.read("dance_data_int.txt").split('\n');
    EXPECT_EQ(lines[0] + '\n', danceLine(QStringLiteral("A")) + "\r\n");
    EXPECT_EQ(lines[1], danceLine(QStringLiteral("B")) + "|R128|-17.35|-0.42|4012|183950\r");
    ASSERT_EQ(db.LoadDatabase(false), LoadResult::Loaded);
    EXPECT_EQ(db.records(), before);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(DanceRecordLoudness, ADamagedMeasurementLeavesTheDanceUnmeasuredButLoaded) {
    const QByteArray base = danceLine(QStringLiteral("X"));
    const char* tails[] = {
        "|R128|",
        "|R128|-18|-1|0",     // a part missing
        "|R128|-18|-1|0|5|6", // a part too many
        "|R128|nan|-1|0|5",   // not a number
        "|R128|-18|-1|5|4",   // music ends before it starts
        "|R128|-18|-1|-5|4",  // before the file
        "|R128|-18|-1|0.5|4", // not whole milliseconds
        "|R128|-500|-1|0|4",  // beyond any loudness
        "|R128|-18|-1|0|99999999999999",
        "|R129|-18|-1|0|4", // another kind of tail
        "junk",
    };
    for (const char* tail : tails) {
        DanceRecord r;
        ASSERT_TRUE(DanceRecordFormat::parse(base + tail, r)) << tail;
        EXPECT_FALSE(r.loudness.has_value()) << tail;
        EXPECT_EQ(r.displayName, "X");
    }
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(base + " |R128| -18 |-1|0|4 ", r));
    EXPECT_EQ(r.loudness, (DanceLoudness{-18, -1, 0, 4}));
}

TEST(DanceRecordLoudness, DamagedLinesReadAsTodaysReaderReadsThem) {
    // Random byte flips, insertions and truncations of measured lines: the reader never
    // crashes, takes or refuses a line exactly as the earlier reader did, reads the same 18
    // fields, and a measurement it keeps is a plausible one.
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(danceLine(QStringLiteral("Hora")), r));
    r.loudness = measured();
    const QByteArray good = DanceRecordFormat::format(r);
    const char alphabet[] = "|R128-.0123456789,\"# e";
    std::mt19937 random(20261213);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    constexpr int kRounds = 3000;
    int kept = 0;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray line = good;
        // Most damage lands in the measurement, some anywhere on the line.
        const int from = below(4) == 0 ? 0 : int(good.lastIndexOf('"'));
        for (int n = 1 + below(3); n > 0; --n) {
            if (line.size() <= from)
                break;
            const int at = from + below(int(line.size()) - from);
            switch (below(4)) {
            case 0:
                line[at] = char(below(256));
                break;
            case 1:
                line[at] = alphabet[below(sizeof(alphabet) - 1)];
                break;
            case 2:
                line.insert(at, alphabet[below(sizeof(alphabet) - 1)]);
                break;
            default:
                line.truncate(at);
                break;
            }
        }
        DanceRecord now, old;
        const bool read = DanceRecordFormat::parse(line, now);
        ASSERT_EQ(read, todaysRecordReader(line, old)) << round << ' ' << line.toStdString();
        if (!read)
            continue;
        EXPECT_EQ(withoutMeasurement(now), old) << round;
        if (now.loudness) {
            ++kept;
            EXPECT_TRUE(now.loudness->plausible()) << round;
            // The measurement read is written back and reads the same.
            DanceRecord again;
            ASSERT_TRUE(DanceRecordFormat::parse(DanceRecordFormat::format(now), again));
            EXPECT_EQ(again.loudness, now.loudness) << round;
        }
    }
    // The rounds reach both sides: measurements that survive and ones that do not.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRounds);
}
