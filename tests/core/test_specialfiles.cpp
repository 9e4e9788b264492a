#include "core/problemreport.h"
#include "core/regularfile.h"
#include "core/settingsfile.h"
#include "test_dancedatabase_fixture.h"

#include <QFile>

#include <sys/stat.h>

// Whatever stands where a data file should be (a FIFO, a device, a huge junk file), the readers
// neither hang nor run out of memory: the file counts as one that cannot be used.
namespace {

enum class Special { Fifo, DevZero, Oversized };

const char* describe(Special kind) {
    switch (kind) {
    case Special::Fifo:
        return "FIFO";
    case Special::DevZero:
        return "symlink to /dev/zero";
    case Special::Oversized:
        return "oversized file";
    }
    return "";
}

// Puts the special file at path; the oversized one is sparse, so it costs no disk.
void makeSpecial(Special kind, const QString& path) {
    QFile::remove(path);
    switch (kind) {
    case Special::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Special::DevZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Special::Oversized: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(RegularFile::kMaxBytes + 1));
        break;
    }
    }
}

constexpr Special kKinds[] = {Special::Fifo, Special::DevZero, Special::Oversized};

} // namespace

TEST(RegularFile, OpensOnlyRegularFilesWithinTheLimit) {
    TempFolder dir;
    dir.write("small.txt", "0123456789");
    makeSpecial(Special::Fifo, dir.file("fifo"));
    makeSpecial(Special::DevZero, dir.file("zero"));
    struct Case {
        QString path;
        qint64 limit;
        RegularFile::Status status;
    } cases[] = {
        {dir.file("small.txt"), 10, RegularFile::Status::Open},
        {dir.file("small.txt"), 9, RegularFile::Status::TooBig},
        {dir.file("missing.txt"), 10, RegularFile::Status::Missing},
        {dir.path(), 10, RegularFile::Status::NotRegular},
        {dir.file("fifo"), 10, RegularFile::Status::NotRegular},
        {dir.file("zero"), 10, RegularFile::Status::NotRegular},
    };
    for (const Case& c : cases) {
        RegularFile file(c.path, c.limit);
        EXPECT_EQ(file.status(), c.status) << c.path.toStdString();
        QByteArray bytes;
        EXPECT_EQ(file.read(bytes), c.status == RegularFile::Status::Open) << c.path.toStdString();
        EXPECT_EQ(bytes, c.status == RegularFile::Status::Open ? "0123456789" : "")
            << c.path.toStdString();
    }
    QByteArray head;
    RegularFile partial(dir.file("small.txt"));
    ASSERT_TRUE(partial.read(head, 4));
    EXPECT_EQ(head, "0123");
}

TEST_F(DanceDatabaseTest, ASpecialFileInPlaceOfTheDatabaseIsUnusable) {
    for (const Special kind : kKinds) {
        SCOPED_TRACE(describe(kind));
        makeSpecial(kind, folder.file(kDb));
        prompter.shown.clear();
        prompter.answer(false);
        EXPECT_EQ(load(), LoadResult::Loaded);
        EXPECT_EQ(db.count(), 0);
        EXPECT_EQ(prompter.shown, QStringList{noDancesQuestion(folder.file(kDb))});
        EXPECT_FALSE(notice.visible);
        EXPECT_FALSE(folder.exists(DanceDatabase::kRepairCopyFileName));
    }
}

TEST_F(DanceDatabaseTest, ASpecialFileInPlaceOfTheBackupIsReportedUnreadable) {
    for (const Special kind : kKinds) {
        SCOPED_TRACE(describe(kind));
        folder.write(kDb, "");
        makeSpecial(kind, folder.file(kBackup));
        prompter.shown.clear();
        prompter.answer(true);
        EXPECT_EQ(load(), LoadResult::Loaded);
        EXPECT_EQ(db.count(), 0);
        EXPECT_EQ(prompter.shown,
                  (QStringList{noDancesQuestion(folder.file(kDb)),
                               QStringLiteral("Error loading backup database. File missing?")}));
    }
}

TEST(SettingsFile, ASpecialFileInPlaceOfTheSettingsIsUnusable) {
    for (const Special kind : kKinds) {
        SCOPED_TRACE(describe(kind));
        TempFolder dir;
        ScriptedPrompter prompter;
        VirtualClock clock;
        SettingsFile file(dir.path(), prompter, clock);
        makeSpecial(kind, file.settingsPath());
        Settings settings;
        EXPECT_EQ(file.LoadSettings(settings), SettingsLoadStatus::Unusable);
        // No "garbage" message: zeros from a device are not the remains of a write.
        ASSERT_EQ(prompter.shown.size(), 1) << prompter.shown.join(u'|').toStdString();
        EXPECT_TRUE(prompter.shown[0].startsWith(QStringLiteral("Cannot find dunmo_player.ini")));
        EXPECT_TRUE(QFileInfo::exists(file.badPath()));
        // The exit's merge reads the file as it stands: it leaves a special file alone.
        makeSpecial(kind, file.settingsPath());
        EXPECT_FALSE(file.MergeSettingsAtExit(settings, ExitValues::from(settings)));
    }
}

// Lines with the wrong number of quotes are all removed, but the report lists a readable number
// of them, each cut to a readable length.
TEST_F(DanceDatabaseTest, TheProblemReportOfAJunkFileStaysSmall) {
    QList<QByteArray> lines{danceLine(QStringLiteral("Hora"))};
    lines.append(QByteArray(100000, 'j'));
    const int extra = ProblemReport::kMaxListedLines + 500;
    for (int i = 0; i < extra; ++i)
        lines.append("junk " + QByteArray::number(i));
    writeDb(lines);
    load();
    EXPECT_EQ(names(), QStringList{QStringLiteral("Hora")});
    const QStringList report = QString::fromLatin1(folder.read(ProblemReport::kFileName))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The stamp, two heading lines, the listed lines and the closing line.
    ASSERT_EQ(report.size(), 3 + ProblemReport::kMaxListedLines + 1);
    EXPECT_TRUE(report[3].startsWith(QString(ProblemReport::kMaxLineLength, u'j') +
                                     QStringLiteral(" ...")));
    EXPECT_LT(report[3].size(), ProblemReport::kMaxLineLength + 100);
    EXPECT_EQ(report.last(), QStringLiteral("... and %1 more, not listed here")
                                 .arg(extra + 1 - ProblemReport::kMaxListedLines));
    // Nothing is lost: the whole file is kept as the repair copy.
    EXPECT_EQ(folder.read(DanceDatabase::kRepairCopyFileName), crlf(lines));
}
