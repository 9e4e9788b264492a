// Taking care of a large database: the backup and the restore of 32667 dances (target: under
// 300 ms each), the recheck of 30000 dances whose files are on disk with the real player on the
// null output (target: under 30 s, and no step that keeps the window waiting 100 ms), and the
// lost-music search over a tree of 50000 files (target: under 5 s).
//
// Measured here (release build, two cores shared with other builds, load about 17): backup
// 69 ms, restore 113 ms, recheck 24.8 s with a longest slice of 64 ms, search 0.46 s.
#include "audio/engineplayer.h"
#include "core/dancedatabase.h"
#include "core/databasebackup.h"
#include "core/databaserestore.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/systemclock.h"
#include "maintenance/databaserecheck.h"
#include "maintenance/lostmusicsearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <unistd.h>

namespace {

// Says yes or OK to every question and counts each call in shown, so a benchmark can check
// afterwards that the work ran without asking or telling the user anything.
class YesPrompter : public Prompter {
public:
    void inform(const QString&) override { ++shown; }
    bool askYesNo(const QString&, bool) override { return ++shown, true; }
    bool askOkCancel(const QString&) override { return ++shown, true; }
    int shown = 0;
};

// A restore host that changes nothing on screen; the visible queue it reports is a list of 29
// default-constructed strings.
class QuietRestoreHost : public DatabaseRestoreHost {
public:
    QStringList visibleQueueEntries() const override { return QStringList(29); }
    void removeQueueEntry(int) override {}
    void refreshSelector() override {}
    void showQueueReport(const QString&) override {}
};

// Drops every progress and window update, so the recheck's timing holds only its own work.
class QuietRecheckHost : public RecheckHost {
public:
    void showUpdatingDatabase(bool) override {}
    void showRecheckProgress(int, int) override {}
    void refreshSelector() override {}
    void endProgramKeepingRecoveryFiles() override {}
};

// A tenth of a second of silence, 16-bit mono at 8000 Hz.
QByteArray tinyWav() {
    // Sample data size: 8000 samples per second × 2 bytes × 0.1 s = 1600 bytes of zeros.
    const std::uint32_t bytes = 1600;
    QByteArray wav("RIFF");
    // Appends the low n bytes of v, least significant first, as the WAV header needs.
    const auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            wav.append(char(v >> (8 * i) & 0xFF));
    };
    // RIFF size counts everything after these eight bytes: the 36 header bytes that follow plus
    // the data.
    le(36 + bytes, 4);
    wav.append("WAVEfmt ");
    // fmt chunk of 16 bytes: PCM (1), one channel, 8000 Hz, byte rate 16000 (8000 × 2), block
    // align 2, 16 bits per sample.
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(8000, 4);
    le(16000, 4);
    le(2, 2);
    le(16, 2);
    wav.append("data");
    le(bytes, 4);
    return wav + QByteArray(int(bytes), '\0');
}

DanceRecord dance(int i, const QString& folder, const QString& fileName) {
    DanceRecord r;
    // Zero-padded to five digits, e.g. i = 42 gives "Dance 00042"; the choreographer cycles
    // through 300 names.
    r.displayName = QStringLiteral("Dance %1").arg(i, 5, 10, QChar(u'0'));
    r.fileName = fileName;
    r.folder = folder;
    r.durationSeconds = 180;
    r.country = QStringLiteral("Romania");
    r.choreographer = QStringLiteral("Teacher %1").arg(i % 300);
    return r;
}

void BackupAndRestoreOfTheLargestDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    YesPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    DanceDatabase db(dir.path(), prompter, notice, clock);
    for (int i = 0; i < DanceDatabase::kMaxRecords; ++i)
        db.records().push_back(dance(i, QStringLiteral("/home/ana/Music/Folk"),
                                     QStringLiteral("Dance %1.mp3").arg(i)));
    // Saved first so that the backup has a database file to copy.
    db.SaveDatabase(false);
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("dunmo_player.ini")));
    if (!ini.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    // A settings file of 60 lines of 16 bytes each, 960 bytes, for the backup to take along.
    ini.write(QByteArray("Dunmo settings\r\n").repeated(60));
    ini.close();
    SettingsFile settingsFile(dir.path(), prompter, clock);
    QuietRestoreHost host;

    QElapsedTimer timer;
    qint64 backupNs = 0;
    qint64 restoreNs = 0;
    // Each iteration restores the backup it has just made; the two phases are timed apart and
    // averaged over the iterations.
    for (auto _ : state) {
        timer.start();
        BackupDatabase(db, settingsFile, prompter, notice, [](const QString&) {});
        backupNs += timer.nsecsElapsed();
        timer.start();
        DatabaseRestore(db, prompter, notice, clock, host).RestoreDatabase();
        restoreNs += timer.nsecsElapsed();
    }
    // Checked once after every iteration: the restore must leave all kMaxRecords dances and no
    // question or message through the prompter.
    if (db.count() != DanceDatabase::kMaxRecords || prompter.shown != 0)
        state.SkipWithError("the restore did not give the database back cleanly");
    state.counters["backup_ms"] = double(backupNs) / 1e6 / double(state.iterations());
    state.counters["restore_ms"] = double(restoreNs) / 1e6 / double(state.iterations());
}
BENCHMARK(BackupAndRestoreOfTheLargestDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

void RecheckOf30000Dances(benchmark::State& state) {
    constexpr int kDances = 30000;
    QTemporaryDir dir;
    // One file under many names: hard links cost no disk space, and each name is opened anew.
    const QString original = QDir(dir.path()).filePath(QStringLiteral("original.wav"));
    QFile file(original);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the music file");
        return;
    }
    file.write(tinyWav());
    file.close();
    YesPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    DanceDatabase db(dir.path(), prompter, notice, clock);
    // A thousand links per folder, e.g. dance 12345 goes to m12; a failed link stops the benchmark
    // instead of leaving a dance with no file.
    for (int i = 0; i < kDances; ++i) {
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("m%1").arg(i / 1000));
        const QString name = QStringLiteral("Dance %1.wav").arg(i);
        QDir().mkpath(folder);
        if (::link(QFile::encodeName(original).constData(),
                   QFile::encodeName(QDir(folder).filePath(name)).constData()) != 0) {
            state.SkipWithError("cannot link the music files");
            return;
        }
        db.records().push_back(dance(i, folder, name));
    }
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    player.initialiseDevice();
    QuietRecheckHost host;
    DatabaseRecheck recheck(db, player, prompter, notice, clock, host);

    qint64 longestSliceNs = 0;
    for (auto _ : state) {
        recheck.start();
        // The window's timer takes 30 ms slices; the longest shows how long it waits at most.
        QElapsedTimer slice;
        // Steps run one at a time until the 30 ms budget is spent, so a slice lasts at least 30 ms
        // plus whatever the last step takes; with 5 ms steps, a slice ends between 30 and 35 ms.
        for (bool more = true; more;) {
            slice.start();
            QElapsedTimer budget;
            budget.start();
            while (more && budget.elapsed() < 30)
                more = recheck.step(1);
            longestSliceNs = std::max(longestSliceNs, slice.nsecsElapsed());
        }
    }
    // Every dance's file exists, so any reported problem marks the run as failed.
    if (recheck.problems() != 0)
        state.SkipWithError("files in place were reported");
    state.counters["dances"] = kDances;
    state.counters["longest_slice_ms"] = double(longestSliceNs) / 1e6;
}
BENCHMARK(RecheckOf30000Dances)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void LostMusicSearchOver50000Files(benchmark::State& state) {
    QTemporaryDir dir;
    const QString tree = QDir(dir.path()).filePath(QStringLiteral("tree"));
    // 500 folders as genre 0–19 / album 0–24, each with 100 empty files: 50000 files in all.
    for (int folder = 0; folder < 500; ++folder) {
        const QString path = QDir(tree).filePath(
            QStringLiteral("genre %1/album %2").arg(folder / 25).arg(folder % 25));
        QDir().mkpath(path);
        for (int i = 0; i < 100; ++i) {
            QFile file(QDir(path).filePath(QStringLiteral("Track %1-%2.mp3").arg(folder).arg(i)));
            if (!file.open(QIODevice::WriteOnly)) {
                state.SkipWithError("cannot write the tree");
                return;
            }
        }
    }
    YesPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    DanceDatabase db(dir.path(), prompter, notice, clock);
    // Twenty lost dances, each of them somewhere in the tree.
    for (int i = 0; i < 20; ++i)
        db.records().push_back(
            dance(i, QStringLiteral("/gone"), QStringLiteral("Track %1-50.mp3").arg(i * 25)));
    LostMusicSearch search(db, prompter, notice, clock);
    for (auto _ : state) {
        // Every iteration starts from the same twenty dances in /gone, whatever an earlier search
        // left in the records.
        for (DanceRecord& r : db.records())
            r.folder = QStringLiteral("/gone");
        search.start(tree);
        // One step at a time until the search says it is done.
        while (search.step(1)) {
        }
    }
    // Counted after the last iteration: every one of the twenty must be found.
    if (search.found() != 20)
        state.SkipWithError("not every lost dance was found");
    state.counters["files"] = 50000;
}
BENCHMARK(LostMusicSearchOver50000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The application object lives for the whole run, before any benchmark builds its Qt objects.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
