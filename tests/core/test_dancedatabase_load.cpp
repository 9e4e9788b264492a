/*
 * Tests DanceDatabase::LoadDatabase end to end on files written into a temporary folder. The tests
 * cover repair of line endings, removal and reporting of lines with the wrong number of quotes,
 * and records without a file. They also cover naming nameless records, numbering equal names, the
 * order check and its question, field clean-up, session marks kept across reloads, the size
 * notices and the record limit. The scripted prompter answers the prompts, and their texts are
 * compared word for word. The problem report and the saved copy of a corrupt file are read back
 * from the folder.
 */
#include "core/problemreport.h"
#include "test_dancedatabase_fixture.h"

#include <QDir>

namespace {

// The escaped double quotes are part of the message as shown to the user.
const QString kInvalidQuotes = QStringLiteral(
    "Some dance records had invalid quotes--see db_probs.txt.\"The line has been removed from the "
    "database.\"The corrupt file has been saved as dance_data.txt");
// The expected text of the question asked when names are out of order outside adding mode.
const QString kOrderQuestion = QStringLiteral(
    "Database is not in alphabetic order.  Would you like to fix that now?  If you have a large "
    "db, may take a while to start [you could fix it later via the Cntl-R/Recheck Database]");

} // namespace

TEST_F(DanceDatabaseTest, LoadsAnOrderedFileAsItStands) {
    const QStringList ordered{QStringLiteral("Alunelul"), QString::fromUtf8("\u00c9cossaise"),
                              QStringLiteral("hora"), QStringLiteral("Hora#01"),
                              QStringLiteral("Zorba")};
    QList<QByteArray> lines;
    for (const QString& name : ordered)
        lines.append(danceLine(name));
    writeDb(lines);
    ASSERT_EQ(load(), LoadResult::Loaded);
    // "hora" before "Hora#01" already counts as in order, so the records keep their places and
    // nothing is asked.
    EXPECT_EQ(names(), ordered);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join(u'|').toStdString();
    // No problem report file is written when every line is good.
    EXPECT_FALSE(folder.exists(ProblemReport::kFileName));
    EXPECT_FALSE(notice.busy);
}

TEST_F(DanceDatabaseTest, RewritesBareLfFilesWithCrLfAndLoadsThem) {
    const QByteArray lines =
        danceLine(QStringLiteral("A")) + "\n" + danceLine(QStringLiteral("B")) + "\n";
    folder.write(kDb, lines);
    load();
    // Bare LF endings still split the file into records, and the file is rewritten with CRLF
    // endings without any prompt.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(folder.read(kDb),
              crlf({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DanceDatabaseTest, RemovesAndReportsLinesWithWrongQuoteCounts) {
    // The last field lacks its closing quote, which leaves 11 quotes.
    const QByteArray eleven =
        "\"x.mp3\",\"/m\",1,0,1,\"C\",1,1,1,#2024-01-01#,\"T\",0,0,#1900-01-01#,0,0,\"c\",\"N";
    // danceLine does not turn the quote in the name into 0x0F, so this line carries 13 quotes.
    const QByteArray thirteen = danceLine(QStringLiteral("Odd\"one"));
    // The empty line holds no quotes at all, so it is removed and reported together with the other
    // two bad lines.
    const QByteArray original = crlf(
        {danceLine(QStringLiteral("A")), eleven, "", danceLine(QStringLiteral("B")), thirteen});
    folder.write(kDb, original);
    folder.write("dance_data.txt", "an older copy");

    load();

    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(prompter.shown, QStringList{kInvalidQuotes});
    // The unchanged original overwrites the older dance_data.txt, and the database file is then
    // rewritten with only the good lines.
    EXPECT_EQ(folder.read("dance_data.txt"), original);
    EXPECT_EQ(folder.read(kDb),
              crlf({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))}));

    const QStringList report =
        Cp1252::decode(folder.read(ProblemReport::kFileName)).split(QStringLiteral("\r\n"));
    ASSERT_GE(report.size(), 9);
    // The first report line ends in a rule of 50 dashes; the explanation and a blank line follow
    // before the entries.
    EXPECT_TRUE(report[0].endsWith(QString(50, u'-')));
    EXPECT_EQ(report[1], "The following lines have been removed from the database");
    EXPECT_EQ(report[2], "   as the number of double quotes is not 12.");
    EXPECT_EQ(report[3], "");
    // Padded to the next 14-column print zone: 73 characters become 84, 0 become 14.
    ASSERT_EQ(eleven.size(), 73);
    EXPECT_EQ(report[4],
              QString::fromLatin1(eleven) + QString(11, u' ') + " should have 12 double quotes.");
    EXPECT_EQ(report[5], "");
    EXPECT_EQ(report[6], QString(14, u' ') + " should have 12 double quotes.");
    // The same padding rule is applied to the 13-quote line: its length rounded down to a multiple
    // of 14, plus 14. A length that already falls on a multiple therefore still gains a full zone.
    // report[7] is the blank line before this entry.
    EXPECT_EQ(report[8], Cp1252::decode(thirteen).leftJustified(thirteen.size() / 14 * 14 + 14) +
                             " should have 12 double quotes.");
}

TEST_F(DanceDatabaseTest, KeepsTheWholeFileWhenItsCopyCannotBeMade) {
    // A folder in the copy's place: dance_data.txt cannot be written.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("dance_data.txt")));
    const QByteArray original = crlf({danceLine(QStringLiteral("A")), "bad line"});
    folder.write(kDb, original);
    load();
    // The bad line is still left out of memory, even though the file on disk keeps it.
    EXPECT_EQ(names(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(folder.read(kDb), original);
    EXPECT_EQ(prompter.shown,
              QStringList{"Some dance records had invalid quotes--see db_probs.txt.\"The line has "
                          "been removed from the database.\"The corrupt file could not be saved as "
                          "dance_data.txt, so the database file has been left as it was"});
}

TEST_F(DanceDatabaseTest, FileOfOnlyBadLinesIsUnusableExceptWhenAdding) {
    // Both lines fail the quote count, so nothing loads. The no-dances question follows the quote
    // message, and it is answered no.
    writeDb({"", "garbage"});
    prompter.answer(false);
    load();
    EXPECT_EQ(db.count(), 0);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0], kInvalidQuotes);
    EXPECT_TRUE(prompter.shown[1].startsWith("It looks like your database has no dances in it."));

    prompter.shown.clear();
    writeDb({"garbage"});
    // In adding mode an empty result brings only the quote message, not the backup question.
    load(true);
    EXPECT_EQ(db.count(), 0);
    EXPECT_EQ(prompter.shown, QStringList{kInvalidQuotes});
}

TEST_F(DanceDatabaseTest, NumbersRunsOfEqualNamesAndConvertsOldTags) {
    struct Case {
        QStringList file;
        QStringList loaded;
    } cases[] = {
        {{"Hora", "Hora#05", "Hora"}, {"Hora", "Hora#01", "Hora#02"}},
        {{"Alunelul", "Polka_%"}, {"Alunelul", "Polka#02"}},
        {{"Polka_%_%", "Polka  "}, {"Polka#03", "Polka#04"}},
        {{"Sirba#98", "Sirba", "Sirba", "Sirba#99#01"},
         {"Sirba#98", "Sirba#99", "Sirba#99#01", "Sirba#99#02"}},
    };
    // A later equal name takes the next two-digit tag, and an old tag such as "#05" is renumbered
    // into the run. One "_%" suffix becomes "#02" and two become "#03". Trailing blanks are
    // dropped before names are compared. Once "#99" is used, the run goes on under "Sirba#99".
    for (const Case& c : cases) {
        QList<QByteArray> lines;
        for (const QString& name : c.file)
            lines.append(danceLine(name));
        writeDb(lines);
        load(true);
        EXPECT_EQ(names(), c.loaded) << c.file.join(u'|').toStdString();
    }
}

TEST_F(DanceDatabaseTest, DropsRecordsWithoutFileAndReportsNamedOnes) {
    // The first two records have no file and no usable name, so they are dropped with no report
    // entry. X#03 and Y have names, so they are listed. Z has a file but no folder and still
    // loads.
    writeDb({danceLine(QString(), "", ""), danceLine(QStringLiteral("#04#00"), "", ""),
             danceLine(QStringLiteral("A")), danceLine(QStringLiteral("X#03"), "", ""),
             danceLine(QStringLiteral("Y"), "", ""), danceLine(QStringLiteral("Z"), "z.mp3", "")});
    load();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("Z")}));
    const ProblemReport report(folder.path(), clock);
    EXPECT_EQ(
        prompter.shown,
        QStringList{"2 dances with no file name were found and not loaded. \r  Check the file: " +
                    report.path() + "\r for a list of the dances to fix in the database"});
    // Each listed record is preceded by an empty line and paired with " no file given".
    EXPECT_EQ(folder.read(ProblemReport::kFileName),
              "\r\n\"X#03\",\" no file given\"\r\n\r\n\"Y\",\" no file given\"\r\n");
}

TEST_F(DanceDatabaseTest, NamesNamelessRecordsFromTheirFileInOrder) {
    struct Case {
        QStringList existing;
        QString expected;
    } cases[] = {
        {{"Alunelul", "Zorba"}, "Sirba"},
        {{"Alunelul", "Sirba", "Zorba"}, "Sirba#01"},
        {{"Alunelul", "Sirba", "Sirba#01", "Zorba"}, "Sirba#02"},
    };
    for (const Case& c : cases) {
        // An empty name, a name of only blanks and a lone '#' all count as no name.
        for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("#")}) {
            QList<QByteArray> lines;
            for (const QString& name : c.existing)
                lines.append(danceLine(name));
            // The nameless record stands first, so it has to travel.
            lines.prepend(danceLine(blank, QStringLiteral("Sirba.mp3 ")));
            writeDb(lines);
            // The named record ends up in collation order even though any order question is
            // answered no.
            prompter.answer(false);
            load();
            QStringList expected = c.existing;
            expected.append(c.expected);
            std::sort(expected.begin(), expected.end(), [this](const QString& a, const QString& b) {
                return db.collation().lessThan(a, b);
            });
            EXPECT_EQ(names(), expected) << c.expected.toStdString();
            // The file name keeps its trailing blank. Only the display name is taken from it,
            // without the extension.
            EXPECT_EQ(db[db.FindDance(c.expected)].fileName, "Sirba.mp3 ");
        }
    }
}

TEST_F(DanceDatabaseTest, NamelessRecordWithoutBaseNameCountsOnFromABareTag) {
    // A file named ".mp3" gives an empty name, taken by the record itself; "#01" is taken too.
    writeDb({danceLine(QString(), QStringLiteral(".mp3")), danceLine(QStringLiteral("#01"))});
    load(true);
    // "#01" keeps its name, and the nameless record takes the next tag and ends up after it.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("#01"), QStringLiteral("#02")}));
}

TEST_F(DanceDatabaseTest, NamelessRecordWithAHundredDuplicatesIsSkipped) {
    QList<QByteArray> lines{danceLine(QString(), QStringLiteral("Hora.mp3")),
                            danceLine(QStringLiteral("Hora"))};
    // "Hora" and "Hora#01" to "Hora#99" take every possible tag, so no free name is left for the
    // nameless Hora record.
    for (int n = 1; n <= 99; ++n)
        lines.append(danceLine(DanceDatabase::MakeTaggedName(QStringLiteral("Hora"), n)));
    writeDb(lines);
    load(true);
    // The record stays at index 0 with an empty name, and the notice is left visible.
    EXPECT_EQ(db[0].displayName, "");
    EXPECT_EQ(notice.shown.last(), "You have 99 duplicate tags for Hora.  This is a tiny bit "
                                   "excessive.  Dance will be skipped.");
    EXPECT_TRUE(notice.visible);
}

TEST_F(DanceDatabaseTest, AsksAboutDisorderAndSortsOnYes) {
    const QList<QByteArray> disordered{danceLine(QStringLiteral("Zorba")),
                                       danceLine(QStringLiteral("alunelul")),
                                       danceLine(QStringLiteral("Hora"))};
    writeDb(disordered);
    prompter.answer(true);
    load();
    EXPECT_EQ(prompter.shown, QStringList{kOrderQuestion});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("alunelul"), QStringLiteral("Hora"),
                                    QStringLiteral("Zorba")}));
    // Sorted in memory only; the file keeps its order until the next save.
    EXPECT_EQ(folder.read(kDb), crlf(disordered));

    // In adding mode no question; an ordered file after a disordered one asks none either.
    prompter.shown.clear();
    // In adding mode nothing is asked, and the file's disorder is kept as it stands.
    load(true);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Zorba"), QStringLiteral("alunelul"),
                                    QStringLiteral("Hora")}));
    writeDb({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))});
    load();
    // A following ordered load asks nothing, so no disorder carries over from the previous load.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DanceDatabaseTest, NamesDifferingOnlyInCaseAreNotDisorder) {
    writeDb({danceLine(QStringLiteral("hora")), danceLine(QStringLiteral("Hora"))});
    load();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DanceDatabaseTest, NormalisesFieldsAndFillsTheNameLists) {
    QByteArray a = danceLine(QStringLiteral("Say \x0Fhi\x0F   "));
    // The country gets blanks around it, and the dance type is set to 0.
    a.replace("\"Sample Country\"", "\"  Israel \"").replace(",1,3,2,", ",1,0,2,");
    QByteArray b = danceLine(QStringLiteral("Zorba"));
    b.replace("\"Sample Country\"", "\"ISRAEL\"").replace("\"Sample Teacher\"", "\"  \"");
    writeDb({a, b});
    load();
    ASSERT_EQ(db.count(), 2);
    // The trailing blanks are trimmed and the 0x0F marks become quotes.
    EXPECT_EQ(db[0].displayName, "Say \"hi\"");
    EXPECT_EQ(db[0].country, "Israel");
    // A dance type of 0 is loaded as 1.
    EXPECT_EQ(db[0].danceType, 1);
    EXPECT_EQ(db[1].choreographer, "");
    // "  Israel " and "ISRAEL" give a single entry in the country list, spelled "Israel".
    EXPECT_EQ(db.countries(), QStringList{QStringLiteral("Israel")});
    // The blank choreographer is trimmed to empty and left out of the list.
    EXPECT_EQ(db.choreographers(), QStringList{QStringLiteral("Sample Teacher")});
}

TEST_F(DanceDatabaseTest, PlayedMarksSurviveAReloadByName) {
    writeDb({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))});
    load();
    db[1].playedThisSession = true;
    writeDb({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("Aa")),
             danceLine(QStringLiteral("B"))});
    load(true);
    ASSERT_EQ(db.count(), 3);
    EXPECT_FALSE(db[0].playedThisSession);
    EXPECT_FALSE(db[1].playedThisSession);
    // The mark follows the name "B" to its new index 2 instead of staying at index 1, which now
    // holds "Aa".
    EXPECT_TRUE(db[2].playedThisSession);
}

TEST_F(DanceDatabaseTest, BigFilesShowTheSizeNoticeUntilLoaded) {
    struct Case {
        qsizetype bytes;
        QString notice;
    } cases[] = {{250000, QString()},
                 {250001, QStringLiteral("... Thinking ... thinking ...")},
                 {1000001, QStringLiteral(" ... Very big database, this will take a while ...")}};
    for (const Case& c : cases) {
        QByteArray bytes;
        int count = 0;
        // Whole lines are added while more than 400 bytes remain, which leaves room for one last
        // line of adjustable length.
        while (c.bytes - bytes.size() > 400)
            bytes += danceLine(QStringLiteral("Dance %1").arg(count++, 5, 10, QLatin1Char('0'))) +
                     "\r\n";
        // The last record's comment takes up the rest, so the size is exact.
        QByteArray last =
            danceLine(QStringLiteral("Dance %1").arg(count++, 5, 10, QLatin1Char('0')));
        // "Warm up" is 7 bytes, so the filler length is the remaining bytes, minus the line and
        // its CRLF, plus those 7. For example, with 350 bytes left and a 300-byte line,
        // 350-300-2+7 gives 55 x's. The line becomes 348 bytes, and its CRLF brings the total to
        // exactly 350.
        last.replace("Warm up", QByteArray(c.bytes - bytes.size() - last.size() - 2 + 7, 'x'));
        bytes += last + "\r\n";
        ASSERT_EQ(bytes.size(), c.bytes);
        folder.write(kDb, bytes);
        notice.shown.clear();
        load();
        // At 250000 bytes nothing is shown. One byte more brings the first notice, and above
        // 1000000 bytes the second notice appears. Only one notice is shown per load.
        EXPECT_EQ(notice.shown, c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        // The notice is hidden again once loading ends.
        EXPECT_FALSE(notice.visible);
        EXPECT_EQ(db.count(), count);
    }
}

TEST_F(DanceDatabaseTest, MoreThanTheLimitEndsTheProgram) {
    QByteArray bytes;
    const QByteArray line =
        "\"a.mp3\",\"/m\",1,0,1,\"\",0,1,0,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,\"\",\"D\"\r\n";
    // Writes one record more than kMaxRecords.
    for (int i = 0; i < DanceDatabase::kMaxRecords + 1; ++i)
        bytes += line;
    folder.write(kDb, bytes);
    // Going past the limit stops the load with MustExit and leaves no records loaded.
    EXPECT_EQ(load(), LoadResult::MustExit);
    EXPECT_EQ(db.count(), 0);
    EXPECT_EQ(
        prompter.shown,
        QStringList{"Wow, you have a lot of dances.  Currently cannot process more than 32667 "
                    "entries - need to reduce size of db.  (On project list to fix)\n\n"
                    "Program will end now"});
    EXPECT_FALSE(notice.visible);
    // After the early exit, neither the notice nor the busy state is left on.
    EXPECT_FALSE(notice.busy);
}
