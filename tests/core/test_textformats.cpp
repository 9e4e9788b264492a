/*
 * Checks the text helpers the data files rest on: Cp1252 conversion of single bytes and whole
 * strings, TextLines splitting, joining and line-end repair, the comma-field RecordLineReader and
 * RecordLineWriter, and AtomicFile writing and appending. A RecordLineReader is a cursor over one
 * line: each read takes the next field, even when the read fails, so reads must come in field
 * order.
 */
#include "core/atomicfile.h"
#include "core/cp1252.h"
#include "core/recordline.h"
#include "core/textlines.h"
#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    // All 256 byte values, including the ones Cp1252 leaves unassigned, must decode to one
    // character each and encode back unchanged.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1252::encode(text), all);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        unsigned char byte;
        char16_t ch;
    } cases[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x93, 0x201C}, {0x9F, 0x0178},
                 {0xE9, 0x00E9}, {0x81, 0x0081}, {0x0F, 0x000F}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252::toUnicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(Cp1252::fromUnicode(c.ch), int(c.byte)) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Cyrillic, Hebrew, and one character outside the basic plane (a surrogate pair).
    const QString text = QString::fromUtf8("A\u0416\u05D0\U0001F600z");
    // Each character the code page lacks becomes one '?', and the surrogate pair counts as a
    // single character, so six UTF-16 units give five bytes.
    EXPECT_EQ(Cp1252::encode(text), QByteArray("A???z"));
    EXPECT_FALSE(Cp1252::canEncode(text));
    EXPECT_TRUE(Cp1252::canEncode(QString::fromUtf8("Caf\u00E9 \u20AC")));
}

TEST(TextLines, SplitsAtCrAndCrLfButNotBareLf) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"", {}},
        {"\r\n", {""}},
    };
    // A lone CR or a CRLF ends a line, and a bare LF stays inside it; a final terminator adds no
    // empty line, so "\r\n" alone gives one empty line and empty input gives none.
    for (const auto& c : cases)
        EXPECT_EQ(TextLines::split(c.bytes), c.lines) << c.bytes.toStdString();
    // join ends every line, the last one too, with CRLF and writes é as its single code-page byte.
    EXPECT_EQ(TextLines::join({"x", QString(QChar(0xE9))}), QByteArray("x\r\n\xe9\r\n"));
}

TEST(TextLines, RepairsBareLfFilesAndKeepsMixedOnes) {
    TempFolder dir;
    dir.write("lf.txt", "one\ntwo\nthree\n");
    EXPECT_TRUE(TextLines::repairLineEnds(dir.file("lf.txt")));
    EXPECT_EQ(dir.read("lf.txt"), QByteArray("one\r\ntwo\r\nthree\r\n"));
    // true means the file was rewritten; a second call finds CRLF already in place, leaves the
    // file alone and returns false.
    EXPECT_FALSE(TextLines::repairLineEnds(dir.file("lf.txt")));

    // LF pieces in the first line, then proper lines: nothing after the first CR is lost.
    dir.write("mixed.txt", "a\nb\r\nc\r\n");
    EXPECT_TRUE(TextLines::repairLineEnds(dir.file("mixed.txt")));
    EXPECT_EQ(dir.read("mixed.txt"), QByteArray("a\r\nb\r\nc\r\n"));
}

TEST(RecordLine, ReadsEveryKindOfValue) {
    RecordLineReader r(QStringLiteral(
        "\"Sample.mp3\",\"C:\\Music, Dances\",1.05,.95,-.5,#TRUE#,#FALSE#,#2024-05-12#,"
        "#2024-05-12 13:45:10#, word ,\" 800\",187"));
    EXPECT_EQ(r.readText(), QStringLiteral("Sample.mp3"));
    EXPECT_EQ(r.readText(), QStringLiteral("C:\\Music, Dances"));
    EXPECT_DOUBLE_EQ(*r.readNumber(), 1.05);
    EXPECT_DOUBLE_EQ(*r.readNumber(), 0.95);
    EXPECT_DOUBLE_EQ(*r.readNumber(), -0.5);
    EXPECT_EQ(r.readBool(), true);
    EXPECT_EQ(r.readBool(), false);
    EXPECT_EQ(r.readDate(), QDate(2024, 5, 12));
    EXPECT_EQ(r.readDateTime(), QDateTime(QDate(2024, 5, 12), QTime(13, 45, 10)));
    EXPECT_EQ(r.readText(), QStringLiteral("word"));
    // The quoted " 800" still reads as an integer, so quotes and blanks around a number do not
    // stop it.
    EXPECT_EQ(r.readInteger(-10, 1000), 800);
    EXPECT_FALSE(r.atEnd());
    // A value outside the given range yields nullopt but still uses up the field, which is why
    // atEnd is true just after.
    EXPECT_EQ(r.readInteger(0, 100), std::nullopt); // 187 is out of range
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readText(), std::nullopt);
}

TEST(RecordLine, RejectsValuesThatDoNotFit) {
    // Numbers must be plain decimals: nan, inf, hex, a doubled sign and a lone point are all
    // refused.
    for (const char* bad : {"abc", "", "1.2.3", "nan", "inf", "0x10", "--1", "."}) {
        RecordLineReader r(QString::fromLatin1(bad));
        EXPECT_EQ(r.readNumber(), std::nullopt) << bad;
    }
    // A date needs a # at both ends and a valid month, and one inside quotes is not taken as a
    // date.
    for (const char* bad : {"#2024-13-01#", "2024-01-01", "#x#", "\"#2024-01-01\""}) {
        RecordLineReader r(QString::fromLatin1(bad));
        EXPECT_EQ(r.readDate(), std::nullopt) << bad;
    }
    RecordLineReader unterminated(QStringLiteral("\"abc"));
    EXPECT_EQ(unterminated.readText(), std::nullopt);
    RecordLineReader empty(QStringLiteral("   "));
    EXPECT_EQ(empty.readText(), std::nullopt);
    RecordLineReader trailing(QStringLiteral("1,"));
    EXPECT_EQ(trailing.readNumber(), 1.0);
    // A trailing comma leaves an empty last field, which reads as an empty text rather than
    // nullopt.
    EXPECT_EQ(trailing.readText(), QString());
}

TEST(RecordLine, WriterRoundTripsThroughReader) {
    RecordLineWriter w;
    w.text("a,b")
        .number(1.05)
        .number(-0.5)
        .number(187.4)
        .number(1e-7)
        .integer(-3)
        .boolean(true)
        .date(QDate(1900, 1, 1));
    w.date(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    // Numbers are written in their short form, such as 1.05, and text holding a comma is quoted.
    EXPECT_TRUE(w.line().startsWith(QStringLiteral("\"a,b\",1.05,-0.5,187.4,")))
        << w.line().toStdString();
    RecordLineReader r(w.line());
    EXPECT_EQ(r.readText(), QStringLiteral("a,b"));
    EXPECT_DOUBLE_EQ(*r.readNumber(), 1.05);
    EXPECT_DOUBLE_EQ(*r.readNumber(), -0.5);
    EXPECT_DOUBLE_EQ(*r.readNumber(), 187.4);
    EXPECT_DOUBLE_EQ(*r.readNumber(), 1e-7);
    EXPECT_EQ(r.readInteger(-10, 10), -3);
    EXPECT_EQ(r.readBool(), true);
    EXPECT_EQ(r.readDate(), QDate(1900, 1, 1));
    EXPECT_EQ(r.readDateTime(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(w.line().endsWith(QStringLiteral("#1900-01-01#,#2025-01-02 03:04:05#")));
}

TEST(AtomicFile, ReplacesWholeOrNotAtAll) {
    TempFolder dir;
    dir.write("db.txt", "old");
    ASSERT_TRUE(AtomicFile::write(dir.file("db.txt"), "new content"));
    EXPECT_EQ(dir.read("db.txt"), QByteArray("new content"));

    // A folder that does not exist cannot take the file: reported, nothing half-written.
    QString error;
    EXPECT_FALSE(AtomicFile::write(dir.file("missing/db.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // append creates the file on its first use and adds to its end after that.
    ASSERT_TRUE(AtomicFile::append(dir.file("log.txt"), "a\r\n"));
    ASSERT_TRUE(AtomicFile::append(dir.file("log.txt"), "b\r\n"));
    EXPECT_EQ(dir.read("log.txt"), QByteArray("a\r\nb\r\n"));
}
