/*
 * Checks PlaylistFile's reading and writing of the playlist file format: a quoted header line
 * naming the database identity, then one quoted text and colour number per line. parse works on
 * bytes, read and write on a path; parse reports Read, BadLine with the line's number, and every
 * entry before it. The tests cover a hand-written fixture, byte-exact encoding, malformed lines,
 * non-regular files and randomly damaged input.
 */
#include "playlist/playlistfile.h"

#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// EXPECT rather than ASSERT: a missing fixture reports a failure and parsing goes on with empty
// bytes.
QByteArray fixtureBytes() {
    QFile f(QStringLiteral(DUNMO_FIXTURES "/playlists/friday.ppl"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fixture is written by hand from the file format: CR LF, Windows-1252, code 15 for a quote.
TEST(PlaylistFile, ReadsAFileOfTheEarlierProgram) {
    const PlaylistFile::Contents c = PlaylistFile::parse(fixtureBytes());
    EXPECT_EQ(c.status, PlaylistFile::Status::Read);
    EXPECT_EQ(c.databaseIdentity, QStringLiteral("international"));
    // The colours expected are the numbers stored in the fixture; a negative one is read back as
    // 0xFFFFFF.
    const QList<QueueEntry> expected = {
        {QStringLiteral("Hora Medura"), 255},
        {QStringLiteral("TEASER"), 65280},
        {QStringLiteral("Café Šapka"), 16711680},
        {QStringLiteral("SHOW:Sam says \"hi\""), 32768},
        // the blank entry is dropped; a negative colour is no colour of ours
        {QStringLiteral("Zemer Atik"), 0xFFFFFF},
    };
    EXPECT_EQ(c.entries, expected);
}

TEST(PlaylistFile, WritesTheSameBytesTheEarlierProgramWrote) {
    const QList<QueueEntry> entries = {{QStringLiteral("Café \"Šapka\""), 255},
                                       {QStringLiteral("STOP"), 0}};
    // Quotes inside the text are written as a code byte rather than doubled, and the accented
    // letters as single bytes, matching the earlier program's files.
    const QByteArray expected = "\"Program Database: israeli\",0\r\n"
                                "\"Caf\xe9 \x0f\x8a"
                                "apka\x0f\",255\r\n"
                                "\"STOP\",0\r\n";
    EXPECT_EQ(PlaylistFile::encode(QStringLiteral("israeli"), entries), expected);

    TempFolder dir;
    ASSERT_TRUE(
        PlaylistFile::write(dir.file(QStringLiteral("a.ppl")), QStringLiteral("israeli"), entries));
    // Reading back restores the original quotes and letters, and the identity.
    const PlaylistFile::Contents back = PlaylistFile::read(dir.file(QStringLiteral("a.ppl")));
    EXPECT_EQ(back.entries, entries);
    EXPECT_EQ(back.databaseIdentity, QStringLiteral("israeli"));
}

TEST(PlaylistFile, StopsAtALineThatIsNoRecordAndKeepsWhatCameBefore) {
    struct Case {
        const char* line;
    } cases[] = {
        {"\"Hora\""},             // no number
        {"\"Hora\",abc"},         // number is no number
        {"\"Hora\",1,2"},         // a field too many
        {"\"Hora\",99999999999"}, // beyond 32 bits
        {"\"Hora\",#TRUE#"},      // a truth where the number belongs
    };
    // The bad line always sits third, after the header and D1, so badLine is 3 and only D1 is
    // kept.
    for (const Case& c : cases) {
        const QByteArray bytes = QByteArray("\"Program Database: israeli\",0\r\n\"D1\",3\r\n") +
                                 c.line + "\r\n\"D2\",4\r\n";
        const PlaylistFile::Contents r = PlaylistFile::parse(bytes);
        EXPECT_EQ(r.status, PlaylistFile::Status::BadLine) << c.line;
        EXPECT_EQ(r.badLine, 3) << c.line;
        ASSERT_EQ(r.entries.size(), 1) << c.line;
        EXPECT_EQ(r.entries.first().text, QStringLiteral("D1"));
    }
}

TEST(PlaylistFile, OnlyARegularFileIsRead) {
    TempFolder dir;
    EXPECT_EQ(PlaylistFile::read(dir.file(QStringLiteral("none.ppl"))).status,
              PlaylistFile::Status::Missing);
    // A folder and a FIFO both read as Missing, just as an absent file does.
    EXPECT_EQ(PlaylistFile::read(dir.path()).status, PlaylistFile::Status::Missing);
    const QString fifo = dir.file(QStringLiteral("fifo.ppl"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(PlaylistFile::read(fifo).status, PlaylistFile::Status::Missing);
}

// Flipped bytes and cut files never crash the reader, and what it returns holds together.
TEST(PlaylistFile, SurvivesDamagedFiles) {
    // A fixed seed makes the 500 damaged inputs the same on every run.
    std::mt19937 rng(1234);
    const QByteArray intact = fixtureBytes();
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes = intact;
        const int flips = std::uniform_int_distribution<int>(0, 6)(rng);
        for (int i = 0; i < flips && !bytes.isEmpty(); ++i) {
            const int at = std::uniform_int_distribution<int>(0, int(bytes.size()) - 1)(rng);
            bytes[at] = char(std::uniform_int_distribution<int>(0, 255)(rng));
        }
        // Every third round also cuts the bytes short, possibly to nothing.
        if (round % 3 == 0)
            bytes.truncate(std::uniform_int_distribution<int>(0, int(bytes.size()))(rng));
        const PlaylistFile::Contents c = PlaylistFile::parse(bytes);
        // Counting CR and LF separately gives a loose upper bound on the lines, enough for
        // checking badLine and the entry count.
        const int lines = int(bytes.count('\r') + bytes.count('\n')) + 1;
        if (c.status == PlaylistFile::Status::BadLine) {
            EXPECT_GE(c.badLine, 1);
            EXPECT_LE(c.badLine, lines);
        } else {
            EXPECT_EQ(c.status, PlaylistFile::Status::Read);
        }
        EXPECT_LE(c.entries.size(), lines);
        for (const QueueEntry& e : c.entries) {
            EXPECT_FALSE(e.isBlank());
            // Each entry kept must have text and a colour of at most 24 bits.
            EXPECT_LE(e.colour, 0xFFFFFFu);
        }
    }
}

} // namespace
