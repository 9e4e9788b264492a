#include "core/problemreport.h"
#include "test_dancedatabase_fixture.h"

#include <QSet>
#include <random>

// Display names after a load: unique, named from their files when they have none, and the same
// again after a save and a reload.
namespace {

const QString kCorrupt = QStringLiteral("It looks like your database is corrupt.  Would you like "
                                        "to try loading the database from the backup file?");

bool allDistinct(const QStringList& names) {
    return QSet<QString>(names.begin(), names.end()).size() == names.size();
}

} // namespace

// The backup read after a failed read of the database starts afresh: its first record is not
// numbered after the failed file's last one, the failed file's disorder asks nothing, and a
// record without file that both hold is reported once.
TEST_F(DanceDatabaseTest, TheBackupIsReadWithoutTheFailedReadsLeftovers) {
    const QByteArray broken = QByteArray(danceLine(QStringLiteral("C"))).replace("1988", "19x8");
    writeDb({danceLine(QStringLiteral("Zorba")), danceLine(QStringLiteral("Gone"), "", ""),
             danceLine(QStringLiteral("A")), broken});
    folder.write(kBackup, crlf({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B")),
                                danceLine(QStringLiteral("Gone"), "", "")}));
    prompter.answer(true);
    load();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    const ProblemReport report(folder.path(), clock);
    EXPECT_EQ(
        prompter.shown,
        (QStringList{kCorrupt,
                     "1 dances with no file name were found and not loaded. \r  Check the "
                     "file: " +
                         report.path() + "\r for a list of the dances to fix in the database"}));
    EXPECT_EQ(folder.read(ProblemReport::kFileName), "\r\n\"Gone\",\" no file given\"\r\n");
    // What was restored is what the database file now holds.
    EXPECT_EQ(folder.read(kDb),
              crlf({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))}));
}

TEST_F(DanceDatabaseTest, EveryNameIsUniqueAfterALoad) {
    struct Case {
        QStringList file;
        QStringList loaded; // in adding mode, so the file's order stays
    } cases[] = {
        {{"A", "B", "A"}, {"A", "B", "A#01"}},
        {{"A", "B", "A", "C", "A"}, {"A", "B", "A#01", "C", "A#02"}},
        {{"Hora", "hora", "Hora"}, {"Hora", "hora", "Hora#01"}},
        {{"A#01", "B", "A#01"}, {"A#01", "B", "A#02"}},
        // A run that meets a name taken earlier moves as a whole, so it stays numbered in order.
        {{"A#01", "B", "A", "A"}, {"A#01", "B", "A#02", "A#03"}},
        {{"A#02", "B", "A", "A", "A"}, {"A#02", "B", "A#03", "A#04", "A#05"}},
        {{"#05", "B", "#05"}, {"#05", "B", "#01"}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines;
        for (const QString& name : c.file)
            lines.append(danceLine(name));
        writeDb(lines);
        load(true);
        EXPECT_EQ(names(), c.loaded) << c.file.join(u'|').toStdString();
        EXPECT_TRUE(allDistinct(names())) << c.file.join(u'|').toStdString();
        // Each dance is found by its own name.
        for (int i = 0; i < db.count(); ++i)
            EXPECT_EQ(db.FindDance(db[i].displayName), i) << c.file.join(u'|').toStdString();
    }
}

// Nameless records in a row each take their own file's name; none of them is numbered after the
// one before.
TEST_F(DanceDatabaseTest, ConsecutiveNamelessRecordsAreEachNamedFromTheirFile) {
    struct Case {
        QStringList names;
        QStringList files;
        QStringList loaded;
    } cases[] = {
        {{"", "", "", "", ""},
         {"f0.mp3", "f1.mp3", "f2.mp3", "f3.mp3", "f4.mp3"},
         {"f0", "f1", "f2", "f3", "f4"}},
        {{"", "   ", "#"},
         {"Sirba.mp3", "Sirba.mp3", "Sirba.mp3"},
         {"Sirba", "Sirba#01", "Sirba#02"}},
        {{"Alunelul", "", ""}, {"a.mp3", "Zorba.mp3", "Hora.mp3"}, {"Alunelul", "Hora", "Zorba"}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines;
        for (qsizetype i = 0; i < c.names.size(); ++i)
            lines.append(danceLine(c.names[i], c.files[i]));
        writeDb(lines);
        load();
        EXPECT_EQ(names(), c.loaded) << c.files.join(u'|').toStdString();
    }
}

// Property: whatever the file holds, the names after a load are unique, and a save and a reload
// give the same names in the same order. Seeded; a failure names its round.
TEST_F(DanceDatabaseTest, NamesAreUniqueAndSurviveASaveAndAReload) {
    static const char* pool[] = {"Hora",    "hora",     "Hora#01",  "Hora#05",     "Hora_%",
                                 "Hora#99", "Polka",    "Polka#99", "Polka#99#01", "Sirba",
                                 "Sirba ",  "A b",      "A#01x",    "#03",         "#01",
                                 "",        "  ",       "#",        "Zorba",       "Zorba_%_%",
                                 "Hora b",  "Hora#01b", "hora#01",  "HORA",        "Hora#02",
                                 "Hora#98"};
    static const char* files[] = {"Hora.mp3", "Sirba.mp3", "Polka.ogg", ".mp3", "Zorba.mp3"};
    std::mt19937 rng(20261213);
    const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    constexpr int kRounds = 120;
    for (int round = 0; round < kRounds; ++round) {
        QList<QByteArray> lines;
        for (int n = 1 + below(40); n > 0; --n) {
            const QString name = QString::fromLatin1(pool[below(std::size(pool))]);
            if (below(10) == 0)
                lines.append(danceLine(name, QString(), QString())); // dropped: no file
            else
                lines.append(danceLine(name, QString::fromLatin1(files[below(std::size(files))])));
        }
        writeDb(lines);
        const bool sortWhenAsked = below(2) == 0;
        prompter.answers.clear();
        for (int i = 0; i < 4; ++i)
            prompter.answer(sortWhenAsked);

        ASSERT_EQ(load(), LoadResult::Loaded) << round;
        const QStringList first = names();
        ASSERT_TRUE(allDistinct(first)) << round << ": " << first.join(u'|').toStdString();
        for (const QString& name : first)
            ASSERT_FALSE(name.isEmpty()) << round;

        db.SaveDatabase(false);
        ASSERT_EQ(load(), LoadResult::Loaded) << round;
        ASSERT_EQ(names(), first) << round;
    }
}
