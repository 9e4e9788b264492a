/*
 * Checks DanceExport, which turns dance records into a Text or CSV listing and writes it into a
 * folder. The pure parts come first: file-name endings, the Cp1252 Text body, CSV quoting and
 * fixed-column tabular lines. Then come the write() checks: a second export must replace the
 * first, and names that reach outside the folder must be refused.
 */
#include "core/cp1252.h"
#include "maintenance/danceexport.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Sets only the four fields the listings print; everything else keeps its default.
DanceRecord dance(const QString& name, const QString& country, const QString& choreographer,
                  const QString& file) {
    DanceRecord r;
    r.displayName = name;
    r.country = country;
    r.choreographer = choreographer;
    r.fileName = file;
    return r;
}

TEST(DanceExport, FileNameGetsItsEndingUnlessItHasIt) {
    using F = DanceExport::Format;
    const struct {
        QString box;
        F format;
        QString name;
    } cases[] = {
        {"list", F::Text, "list.txt"},        {"list.TXT", F::Text, "list.TXT"},
        {"list.tXt", F::Text, "list.tXt"},    {"list.txt.bak", F::Text, "list.txt.bak.txt"},
        {"list", F::Csv, "list.csv"},         {"list.CSV", F::Csv, "list.CSV"},
        {"list.txt", F::Csv, "list.txt.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DanceExport::fileName(c.box, c.format), c.name) << c.box.toStdString();
}

// Compared as bytes, so Čoček must appear Cp1252-encoded; an empty choreographer leaves two
// adjacent tabs, and an empty list still gives both heading lines with CR LF.
TEST(DanceExport, TextListHasTheHeadingAndOneTabbedLinePerDance) {
    const DanceRecord a = dance("Čoček", "Serbia", "", "cocek.mp3");
    const DanceRecord b = dance("Hora", "Israel", "Gurit Kadman", "hora.mp3");
    EXPECT_EQ(DanceExport::text({&a, &b}),
              "Files chosen by the Selector settings\r\n"
              "DisplayName\tCountry\tChoreographer\tFilename (tab separated)\r\n" +
                  Cp1252::encode(u"Čoček") +
                  "\tSerbia\t\tcocek.mp3\r\n"
                  "Hora\tIsrael\tGurit Kadman\thora.mp3\r\n");
    EXPECT_EQ(DanceExport::text({}), "Files chosen by the Selector settings\r\n"
                                     "DisplayName\tCountry\tChoreographer\tFilename (tab "
                                     "separated)\r\n");
}

// Only fields holding a quote, comma or line break are quoted, with inner quotes doubled; empty
// fields stay empty and the text is UTF-8.
TEST(DanceExport, CsvQuotesOnlyWhatNeedsIt) {
    const DanceRecord a = dance("Tino \"mori\"", "Macedonia, North", "", "tino.mp3");
    const DanceRecord b = dance("Ça", "France", "Yves", "ca.mp3");
    EXPECT_EQ(DanceExport::csv({&a, &b}), QString("DisplayName,Country,Choreographer,Filename\r\n"
                                                  "\"Tino \"\"mori\"\"\",\"Macedonia, North\",,"
                                                  "tino.mp3\r\n"
                                                  "Ça,France,Yves,ca.mp3\r\n")
                                              .toUtf8());
    EXPECT_EQ(DanceExport::csvField("two\nlines"), "\"two\nlines\"");
}

// Eight mark columns, then eight text fields; a 24-letter name puts the marks at indexes 24 to 31.
TEST(DanceExport, TabularLinesKeepTheirPrintColumns) {
    const QStringList rest = {"X",    "",     "",     "X",    "",   "",     "",       "",
                              "Line", "Fast", "Easy", "Trad", "Jo", "1988", "Israel", "ok"};
    const QString name24(24, u'n');
    const QString line = DanceExport::tabularLine(QStringList{name24} + rest);
    EXPECT_EQ(line.mid(24, 8), "X--X----") << "marks start at column 25";
    EXPECT_EQ(line.indexOf("Line"), 42) << "next print zone after column 32 starts at 43";
    EXPECT_EQ(line.indexOf("1988"), 119);
    EXPECT_EQ(line.indexOf("Israel"), 126);

    // A 25-letter name overflows: CR LF follows it at index 25, and 24 spaces (indexes 27 to 50)
    // bring the marks back to column 25 of the next line.
    const QString long25 = DanceExport::tabularLine(QStringList{QString(25, u'n')} + rest);
    EXPECT_EQ(long25.indexOf("\r\n"), 25);
    EXPECT_EQ(long25.mid(27, 24), QString(24, u' '));
    EXPECT_EQ(long25.mid(51, 8), "X--X----");
}

TEST(DanceExport, WritesAtomicallyAndRefusesNamesThatLeaveTheFolder) {
    TempFolder dir;
    const DanceRecord a = dance("Hora", "Israel", "", "hora.mp3");
    QString error;
    ASSERT_TRUE(DanceExport::write(dir.path(), "list", DanceExport::Format::Text, {&a}, &error));
    ASSERT_TRUE(DanceExport::write(dir.path(), "list", DanceExport::Format::Text, {}, &error));
    EXPECT_FALSE(dir.read("list.txt").contains("Hora")) << "the second export replaces the first";

    // Every name holding a separator or starting at the root must fail with an error starting
    // Cannot write.
    for (const QString bad : {"../out", "a/b", "/tmp/x"}) {
        EXPECT_FALSE(DanceExport::write(dir.path(), bad, DanceExport::Format::Text, {&a}, &error))
            << bad.toStdString();
        EXPECT_TRUE(error.startsWith("Cannot write ")) << error.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("../out.txt")));

    // A target folder that does not exist also fails, and the error names list.csv.
    EXPECT_FALSE(DanceExport::write(dir.file("no/such/folder"), "list", DanceExport::Format::Csv,
                                    {&a}, &error));
    EXPECT_TRUE(error.contains("list.csv")) << error.toStdString();
}

} // namespace
