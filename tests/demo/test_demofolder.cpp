/*
 * Tests the demo folder builder. One demo is made per suite in a temporary folder whose name holds
 * an accented letter and a blank, then checked from outside. The first test loads both databases
 * without any prompt and decodes every listed music file, both with DecodedAudio and with the
 * player's FfmpegSource, comparing lengths and levels. The second test checks the settings, the
 * caption colour contrast and the program logs, parsed strictly by parseLog, against the
 * last-played dates. Three standalone tests build in fresh folders and show that make refuses to
 * overwrite, undoes a late failure and rejects an unusable path.
 */
#include "audio/audioformat.h"
#include "audio/ffmpegsource.h"
#include "audio/formatpermissions.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/settingsfile.h"
#include "core/setupcolours.h"
#include "core/textlines.h"
#include "decodedaudio.h"
#include "demo/democatalogue.h"
#include "demo/demofolder.h"
#include "demo/demoprogramlogs.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A Tuesday, so that the weekday of every log name can be checked against its date.
const QDate kToday(2024, 8, 6);

// Contrast ratio of two colours as the web accessibility guidelines define it; 4.5 is the
// minimum they ask for ordinary text.
double luminance(Colour c) {
    // Turns an 8-bit channel into linear light. Values up to 0.03928 of full scale use the
    // straight-line part and the rest use the 2.4 power curve, so 255 gives 1.0 and 0 gives 0.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const auto rgb = SetupColours::split(c);
    return 0.2126 * channel(rgb.red) + 0.7152 * channel(rgb.green) + 0.0722 * channel(rgb.blue);
}
double contrast(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 offset keeps black finite: black on white gives 1.05 / 0.05 = 21, and two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Compares cleaned absolute paths as text. The added slash stops a sibling such as dir2 from
// matching dir, and dir itself does not count as inside itself.
bool isInside(const QString& path, const QString& dir) {
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return p.startsWith(QDir::cleanPath(dir) + QLatin1Char('/'));
}

// One run of the program as the log holds it.
struct LogBlock {
    QString database;
    QStringList dances;
};

// Reads a log file strictly in the block layout the program writes; false on any deviation.
bool parseLog(const QStringList& lines, QList<LogBlock>& blocks, QString& why) {
    // i always points at the line where the next block must start, and why reports the 1-based
    // number of the first line that breaks the layout.
    int i = 0;
    while (i < lines.size()) {
        if (!lines[i].startsWith(QLatin1String("Program start time: "))) {
            why = QStringLiteral("line %1 is not a start line").arg(i + 1);
            return false;
        }
        if (i + 1 >= lines.size() ||
            !lines[i + 1].startsWith(QLatin1String("Program database: "))) {
            why = QStringLiteral("line %1 is not a database line").arg(i + 2);
            return false;
        }
        LogBlock block;
        // 18 is the length of the "Program database: " prefix, so the rest of the line is the
        // database name.
        block.database = lines[i + 1].mid(18);
        i += 2;
        // Lines up to the first blank line belong to the block. Those starting with "program" in
        // any case are skipped and are not counted as dances.
        for (; i < lines.size() && !lines[i].isEmpty(); ++i)
            if (!lines[i].startsWith(QLatin1String("program"), Qt::CaseInsensitive))
                block.dances << lines[i];
        if (i + 2 >= lines.size() ||
            !QRegularExpression(QStringLiteral("^Program finish time: \\d{1,2}:\\d\\d$"))
                 .match(lines[i + 1])
                 .hasMatch() ||
            !lines[i + 2].isEmpty()) {
            why = QStringLiteral("block ending at line %1 is malformed").arg(i + 1);
            return false;
        }
        i += 3;
        blocks << block;
    }
    // A file that holds no block at all is rejected.
    return !blocks.isEmpty();
}

// SetUpTestSuite builds the demo once and shares root, made and error through static members.
// SetUp then fails each test with make's message if that build failed.
class DemoFolderTest : public ::testing::Test {
protected:
    // One demo for the whole suite: making it is the slow part. The folder name holds an
    // accented letter and a blank, which the data files must carry through.
    static void SetUpTestSuite() {
        root = new TempFolder;
        made = DemoFolder::make(dir(), kToday, &error);
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    static QString dir() { return root->file(QStringLiteral("D\u00e9mo data")); }

    void SetUp() override { ASSERT_TRUE(made) << error.toStdString(); }

    // The database is declared last, so it is destroyed before the prompter, notice board and
    // clock it was built from.
    struct Loaded {
        ScriptedPrompter prompter;
        SilentNoticeBoard notice;
        VirtualClock clock;
        std::unique_ptr<DanceDatabase> db;
    };
    // Each call builds a fresh database over the demo folder for one identity and expects the load
    // to succeed.
    static std::unique_ptr<Loaded> load(DatabaseIndex identity) {
        auto l = std::make_unique<Loaded>();
        l->db = std::make_unique<DanceDatabase>(dir(), l->prompter, l->notice, l->clock);
        l->db->setIdentity(identity);
        EXPECT_EQ(l->db->LoadDatabase(false), LoadResult::Loaded);
        return l;
    }

    static inline TempFolder* root = nullptr;
    static inline bool made = false;
    static inline QString error;
};

TEST_F(DemoFolderTest, DatabasesLoadWithoutAnyQuestionAndTheirMusicPlays) {
    QSet<QString> codecs;
    for (DatabaseIndex identity : {Database1, Database2}) {
        SCOPED_TRACE(identityOf(identity).toStdString());
        auto l = load(identity);
        EXPECT_TRUE(l->prompter.shown.isEmpty())
            << l->prompter.shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_GE(l->db->count(), 5);
        for (const DanceRecord& r : l->db->records()) {
            SCOPED_TRACE(r.fileName.toStdString());
            // The stored folder may use native separators, so it is converted before the file name
            // is joined on.
            const QString file = QDir(QDir::fromNativeSeparators(r.folder)).filePath(r.fileName);
            EXPECT_TRUE(isInside(file, dir())) << file.toStdString();
            const auto audio = DecodedAudio::decode(file);
            ASSERT_TRUE(audio.ok) << audio.error.toStdString();
            codecs << audio.codec;
            // The decoder's length must match the stored duration within 0.05 s.
            EXPECT_NEAR(audio.seconds, r.durationSeconds, 0.05);
            EXPECT_GE(r.durationSeconds, 5.0);
            EXPECT_LE(r.durationSeconds, 65.0);
            // Music, not silence, and not clipped.
            EXPECT_GT(audio.rms, 0.03);
            EXPECT_GT(audio.peak, 0.3);
            EXPECT_LE(audio.peak, 0.99);

            // The player's own decoder opens it and knows its length before playing it.
            auto source = FfmpegSource::open(file, FormatPermissions::everything());
            ASSERT_TRUE(source);
            EXPECT_NEAR(AudioFormat::framesToSeconds(source->lengthFrames()), r.durationSeconds,
                        0.06);
            // There are two floats per frame, so a full read must return all 4096 frames.
            std::vector<float> block(2 * 4096);
            EXPECT_EQ(source->read(block.data(), 4096), 4096);
        }
    }
    // Across both databases the music must use at least three different codecs.
    EXPECT_GE(codecs.size(), 3)
        << QStringList(codecs.values()).join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(dir()).filePath(QStringLiteral("db_probs.txt"))));

    // The names that need care survive the file: the duplicate pair and the accented letter.
    auto world = load(Database1);
    // Hora and Hora#01 are the duplicate pair. A FindDance result below count means the name was
    // found.
    for (const QString& name :
         {QStringLiteral("Hora"), QStringLiteral("Hora#01"), QStringLiteral("Cs\u00e1rd\u00e1s")})
        EXPECT_LT(world->db->FindDance(name), world->db->count()) << name.toStdString();
}

TEST_F(DemoFolderTest, SettingsAndProgramLogsDescribeTheDemo) {
    ScriptedPrompter prompter;
    VirtualClock clock;
    SettingsFile file(dir(), prompter, clock);
    Settings s;
    ASSERT_EQ(file.LoadSettings(s), SettingsLoadStatus::Loaded);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join(QLatin1Char('\n')).toStdString();

    // Only non-empty programmer names count, and exactly four are expected.
    int programmers = 0;
    for (const QString& name : s.programmerNames)
        programmers += name.isEmpty() ? 0 : 1;
    EXPECT_EQ(programmers, 4);
    // The repertoire boxes are remembered, with none ticked: a new user sees every dance.
    EXPECT_EQ(s.rememberedRepertoire, 0);

    for (DatabaseIndex db : {Database1, Database2}) {
        SCOPED_TRACE(identityOf(db).toStdString());
        EXPECT_FALSE(s.databaseNicknames[db].trimmed().isEmpty());
        for (const QString& folder : {s.musicFolder[db], s.playedLogFolder[db]}) {
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
            EXPECT_TRUE(isInside(folder, dir())) << folder.toStdString();
        }
        // Each database has eight dance types. Each type needs a caption and a colour with a
        // contrast of at least 4.5 against the queue background.
        for (int t = 0; t < 8; ++t) {
            EXPECT_FALSE(s.typeCaptions[db][std::size_t(t)].isEmpty()) << t;
            EXPECT_GE(contrast(s.typeColours[db][std::size_t(t)], s.queueBackColour), 4.5) << t;
        }
    }
    // The Setup screen must be able to save the demo's settings as they are.
    EXPECT_EQ(SetupColours::tooCloseMessage(s), std::nullopt);

    // The program logs: past evenings of each database, of dances it holds.
    const QStringList weekdays = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                  QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                  QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                  QStringLiteral("Sunday")};
    // A log is named Weekday_YYYY_MM_DD.txt. The weekday must match the date, and the date must be
    // before kToday.
    const QRegularExpression namePattern(
        QStringLiteral("^([A-Za-z]+)_(\\d{4})_(\\d\\d)_(\\d\\d)\\.txt$"));

    for (DatabaseIndex identity : {Database1, Database2}) {
        SCOPED_TRACE(identityOf(identity).toStdString());
        auto l = load(identity);
        QMap<QString, QDate> lastInLogs;
        const QStringList files = QDir(s.playedLogFolder[identity]).entryList(QDir::Files);
        EXPECT_GE(files.size(), 2);
        for (const QString& name : files) {
            SCOPED_TRACE(name.toStdString());
            const auto m = namePattern.match(name);
            ASSERT_TRUE(m.hasMatch());
            // QDate rejects impossible dates such as the 31st of a 30-day month, which the isValid
            // check then catches.
            const QDate day(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
            ASSERT_TRUE(day.isValid());
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one.
            EXPECT_EQ(m.captured(1), weekdays[day.dayOfWeek() - 1]);
            EXPECT_LT(day, kToday);

            QStringList lines;
            ASSERT_TRUE(TextLines::read(QDir(s.playedLogFolder[identity]).filePath(name), lines));
            QList<LogBlock> blocks;
            QString why;
            ASSERT_TRUE(parseLog(lines, blocks, why)) << why.toStdString();
            for (const LogBlock& b : blocks) {
                EXPECT_EQ(b.database, identityOf(identity));
                for (const QString& dance : b.dances) {
                    EXPECT_LT(l->db->FindDance(dance), l->db->count()) << dance.toStdString();
                    // value() gives a null QDate for a dance not seen yet, and a null date
                    // compares earlier than any valid one, so the first date seen is stored.
                    lastInLogs[dance] = std::max(lastInLogs.value(dance), day);
                }
            }
        }
        // "Last played" agrees with the evenings on record.
        for (const DanceRecord& r : l->db->records()) {
            if (lastInLogs.contains(r.displayName)) {
                EXPECT_EQ(r.lastPlayed, lastInLogs[r.displayName]) << r.displayName.toStdString();
            } else {
                // A dance that appears in no log must have been last played more than 60 days
                // before kToday.
                EXPECT_LT(r.lastPlayed, kToday.addDays(-60)) << r.displayName.toStdString();
            }
        }
    }
}

// Returns every file below dir at any depth as a path relative to dir. Folders themselves are not
// listed.
QStringList filesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    return files;
}

// For the settings file, a database file, a music file and a log, the test puts a file with that
// relative path and the content "mine" in a fresh folder. make must then fail, name the file in
// its error, keep its content and write nothing else.
TEST(DemoFolder, NeverReplacesAFileItFindsInItsWay) {
    TempFolder probe;
    // The music and log paths come from the demo's own helpers in a scratch folder. They are then
    // made relative so each test folder can reuse them.
    const DemoDance firstDance = DemoCatalogue::dances().front();
    const QString music = QDir(DemoFolder::musicFolder(probe.path(), firstDance.database))
                              .filePath(firstDance.fileBase + QLatin1Char('.') +
                                        AudioFileWriter::extension(firstDance.format));
    const QString log = DemoProgramLogs::runs(DemoCatalogue::evenings(),
                                              {DemoFolder::logFolder(probe.path(), Database1),
                                               DemoFolder::logFolder(probe.path(), Database2)},
                                              kToday)
                            .back()
                            .path();
    const QStringList inTheWay = {
        QStringLiteral("dunmo_player.ini"), QStringLiteral("dance_data_isr.txt"),
        QDir(probe.path()).relativeFilePath(music), QDir(probe.path()).relativeFilePath(log)};
    for (const QString& name : inTheWay) {
        SCOPED_TRACE(name.toStdString());
        TempFolder folder;
        // Parent folders come first, since the music and the logs live in subfolders.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.file(name)).path()));
        folder.write(name, "mine");
        QString error;
        EXPECT_FALSE(DemoFolder::make(folder.path(), kToday, &error));
        EXPECT_TRUE(error.contains(QFileInfo(name).fileName())) << error.toStdString();
        EXPECT_EQ(folder.read(name), QByteArray("mine"));
        EXPECT_EQ(filesUnder(folder.path()), QStringList{name});
    }
}

TEST(DemoFolder, AFailureAtTheLastStepTakesBackEverythingItMade) {
    // The settings file's write test cannot create its scratch file: the settings are the last
    // file of the demo, so by then the music, the databases and the logs are all written.
    TempFolder folder;
    // A folder placed where the scratch file must go makes the settings write test fail.
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("test_file.txt"))));
    QString error;
    EXPECT_FALSE(DemoFolder::make(folder.path(), kToday, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("dunmo_player.ini"))) << error.toStdString();
    // filesUnder lists files only, so the blocking folder does not count, and every file written
    // before the failure must be gone.
    EXPECT_EQ(filesUnder(folder.path()), QStringList());
}

TEST(DemoFolder, RefusesAPathTheDataFilesCannotName) {
    TempFolder folder;
    // make must fail on this name, give a reason, and create nothing at that path.
    const QString dir = folder.file(QStringLiteral("\u0414\u0435\u043c\u043e"));
    QString error;
    EXPECT_FALSE(DemoFolder::make(dir, kToday, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir));
}

} // namespace
