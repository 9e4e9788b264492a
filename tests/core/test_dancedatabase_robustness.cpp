#include "core/dancerecordformat.h"
#include "test_dancedatabase_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <random>

// Damaged database files of every kind: the load must neither crash nor hang, must keep only
// records it could read whole, and must tell the user whenever it left something out.
namespace {

class LineMaker {
public:
    explicit LineMaker(std::uint32_t seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QByteArray goodLine() {
        static const char* names[] = {"Hora", "Hora#05",  "Hora",         "Polka_%", "",   "#",
                                      "   ",  "Sirba#99", "Caf\xE9 \x0F", "X#03#00", "#07"};
        static const char* files[] = {"a.mp3", "", "Sirba.mp3", "b.ogg  ", ".mp3"};
        return danceLine(QString::fromLatin1(names[below(11)]),
                         QString::fromLatin1(files[below(5)]),
                         below(3) ? QStringLiteral("/music") : QString());
    }

    QByteArray line() {
        QByteArray l = goodLine();
        switch (below(5)) {
        case 0: // truncated
            return l.left(below(int(l.size())));
        case 1: { // one byte changed
            static const char bytes[] = {'"', ',', '#', '.', '-', '9', 'x', ' ', '\x0F', '\0'};
            l[below(int(l.size()))] = bytes[below(sizeof bytes)];
            return l;
        }
        case 2: { // binary
            QByteArray b;
            for (int n = below(120); n > 0; --n)
                b.append(char(below(256)));
            return b;
        }
        default:
            return l;
        }
    }

    QByteArray file(QList<QByteArray>& lines) {
        const char* ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
        const char* end = ends[below(5)];
        QByteArray bytes;
        for (int n = below(12); n > 0; --n) {
            lines.append(line());
            bytes += lines.last() + end;
        }
        if (below(4) == 0 && !bytes.isEmpty())
            bytes.chop(below(3));
        return bytes;
    }

private:
    std::mt19937 rng_;
};

// Bytes whose line structure is plain: CR LF ends only, no stray CR or LF inside a line.
bool plainCrLf(const QByteArray& bytes, const QList<QByteArray>& lines) {
    for (const QByteArray& line : lines) {
        if (line.contains('\r') || line.contains('\n'))
            return false;
    }
    return bytes.endsWith("\r\n") || bytes.isEmpty();
}

} // namespace

// Thousands of small files are written and replaced here; in memory the rounds run without
// waiting for the disk.
class DanceDatabaseRobustness : public ::testing::Test {
protected:
    static QString scratchParent() {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    LoadResult load(bool adding) { return db.LoadDatabase(adding); }

    QTemporaryDir dir{scratchParent() + QStringLiteral("/dunmo-XXXXXX")};
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase db{dir.path(), prompter, notice, clock};
};

TEST_F(DanceDatabaseRobustness, SurvivesRandomTruncatedAndBinaryFiles) {
    ASSERT_TRUE(dir.isValid());
    // A fixed seed and a fixed number of rounds: every run checks the same cases.
    LineMaker make(20261213);
    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round) {
        QList<QByteArray> lines;
        const QByteArray bytes = make.file(lines);
        write("dance_data_int.txt", bytes);
        QList<QByteArray> backupLines;
        write("dance_data_int_bu.txt", make.file(backupLines));
        prompter.shown.clear();
        for (int i = 0; i < 4; ++i)
            prompter.answer(make.below(2));
        const bool adding = make.below(3) == 0;

        ASSERT_EQ(load(adding), LoadResult::Loaded) << round;

        EXPECT_FALSE(notice.busy);
        for (const DanceRecord& r : db.records()) {
            EXPECT_FALSE(r.fileName.isEmpty() && r.folder.isEmpty()) << round;
            DanceRecord back;
            ASSERT_TRUE(DanceRecordFormat::parse(DanceRecordFormat::format(r), back)) << round;
            back.playedThisSession = r.playedThisSession;
            // Every record survives a save, apart from line breaks, which a line cannot hold.
            DanceRecord expected = r;
            for (QString* text :
                 {&expected.fileName, &expected.folder, &expected.country, &expected.choreographer,
                  &expected.comment, &expected.displayName})
                text->replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .replace(QLatin1Char('\r'), QLatin1Char(' '));
            EXPECT_EQ(back, expected) << round;
        }
        if (!plainCrLf(bytes, lines))
            continue;
        bool wrongQuotes = false;
        bool unreadable = false;
        for (const QByteArray& line : lines) {
            DanceRecord r;
            wrongQuotes |= line.count('"') != 12;
            unreadable |= line.count('"') == 12 && !DanceRecordFormat::parse(line, r);
        }
        EXPECT_TRUE(!wrongQuotes || prompter.saw(QStringLiteral("had invalid quotes"))) << round;
        EXPECT_TRUE(!unreadable || prompter.saw(QStringLiteral("your database is corrupt")))
            << round;
        EXPECT_TRUE(!bytes.isEmpty() || prompter.saw(QStringLiteral("has no dances in it")))
            << round;
    }
}
