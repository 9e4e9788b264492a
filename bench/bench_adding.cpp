// Also: 200 music files dropped from the file manager on a queue row, imported the same way.
//
// Adding a folder of 1000 small WAV files to an empty database through the dance editor's
// folder run, with the real player on the null output: every file is measured by opening it
// in the player, which reads the length from the file's header instead of decoding it. The
// run goes one file per step so that the window can stay responsive; the longest step shows
// how long the window can be kept waiting at most.
#include "audio/engineplayer.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/systemclock.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/danceeditormodel.h"
#include "selector/idleselectoractions.h"
#include "selector/selectormodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kFiles = 1000;

class YesPrompter : public Prompter {
public:
    void inform(const QString&) override {}
    bool askYesNo(const QString&, bool) override { return true; }
    bool askOkCancel(const QString&) override { return true; }
};

class QuietHost : public DanceEditorHost {
public:
    bool databaseSetUp() const override { return true; }
    QStringList visibleQueueEntries() const override { return {}; }
    void removeQueueEntry(int) override {}
    void renameQueueEntries(const QString&, const QString&) override {}
    QStringList visibleHolderEntries() const override { return {}; }
    void removeHolderEntry(int) override {}
    void placeImportedDance(DroppedFiles::Target, int, const QString&) override { ++placed; }
    int placed = 0;
    bool playbackSequenceRunning() const override { return false; }
    bool danceWaitsInPlayer() const override { return false; }
    void startProgressTimer() override {}
    int progressMarker() const override { return 0; }
    void moveProgressMarker(int) override {}
    void backupDatabase() override {}
    void nameListsChanged() override {}
};

// A quarter of a second of a quiet tone, 16-bit mono at 22050 Hz.
QByteArray smallWav(int index) {
    constexpr int rate = 22050;
    constexpr int frames = rate / 4;
    QByteArray data;
    data.reserve(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const auto sample = std::int16_t(3000 * std::sin(i * (0.05 + index * 0.0001)));
        data.append(char(sample & 0xFF)).append(char(sample >> 8 & 0xFF));
    }
    const auto le32 = [](QByteArray& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i) & 0xFF));
    };
    const auto le16 = [](QByteArray& b, std::uint16_t v) {
        b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
    };
    QByteArray wav("RIFF");
    le32(wav, std::uint32_t(36 + data.size()));
    wav.append("WAVEfmt ");
    le32(wav, 16);
    le16(wav, 1);
    le16(wav, 1);
    le32(wav, rate);
    le32(wav, rate * 2);
    le16(wav, 2);
    le16(wav, 16);
    wav.append("data");
    le32(wav, std::uint32_t(data.size()));
    return wav + data;
}

// The dance editor over an empty database, playing into the null output.
struct EditorRig {
    EditorRig(const QString& programFolder, const QString& musicFolder)
        : settings(withMusicFolder(musicFolder)), database(programFolder, prompter, notice, clock),
          selector(database, settings, clock, actions, notice),
          player(nullOutput(), FormatPermissions::everything()),
          editor(database, settings, selector, player, prompter, clock, host, programFolder) {}
    static Settings withMusicFolder(const QString& folder) {
        Settings s;
        s.musicFolder[Database1] = folder;
        return s;
    }
    static AudioEngine::Options nullOutput() {
        AudioEngine::Options options;
        options.output = AudioEngine::OutputMode::Null;
        return options;
    }

    YesPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    Settings settings;
    DanceDatabase database;
    IdleSelectorActions actions;
    SelectorModel selector;
    EnginePlayer player;
    // The device is open before the editor is made, as in the program.
    bool deviceOpen = player.initialiseDevice();
    QuietHost host;
    DanceEditorModel editor;
};

void AddFolderOf1000Files(benchmark::State& state) {
    QTemporaryDir program;
    const QString music = QDir(program.path()).filePath(QStringLiteral("music"));
    QDir().mkpath(music);
    for (int i = 0; i < kFiles; ++i) {
        QFile file(QDir(music).filePath(QStringLiteral("Dance %1.wav").arg(i, 4, 10, QChar(u'0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the music files");
            return;
        }
        file.write(smallWav(i));
    }

    EditorRig rig(program.path(), music);
    DanceDatabase& database = rig.database;
    DanceEditorModel& editor = rig.editor;

    qint64 longestStepNs = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        database.records().clear();
        QFile::remove(database.databasePath());
        editor.openAdding(EditorMode::AddFolder);
        editor.countryTyped(QStringLiteral("Bench"));
        state.ResumeTiming();

        editor.addFolderPressed();
        // The window's timer would run the steps in slices; here they run back to back, each
        // timed on its own.
        QElapsedTimer step;
        for (bool more = true; more;) {
            step.start();
            more = editor.folderRunStep();
            longestStepNs = std::max(longestStepNs, step.nsecsElapsed());
        }

        state.PauseTiming();
        added = database.count();
        editor.closeRequested();
        state.ResumeTiming();
    }
    if (added != kFiles)
        state.SkipWithError("not every file was added");
    state.counters["files"] = kFiles;
    state.counters["ms_per_file"] = benchmark::Counter(
        kFiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["longest_step_ms"] = double(longestStepNs) / 1e6;
}
BENCHMARK(AddFolderOf1000Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void ImportDropOf200Files(benchmark::State& state) {
    constexpr int kDropped = DroppedFiles::kMaxItems;
    QTemporaryDir program;
    const QString music = QDir(program.path()).filePath(QStringLiteral("music"));
    QDir().mkpath(music);
    QList<QUrl> urls;
    for (int i = 0; i < kDropped; ++i) {
        const QString path =
            QDir(music).filePath(QStringLiteral("Tune %1.wav").arg(i, 3, 10, QChar(u'0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the music files");
            return;
        }
        file.write(smallWav(i));
        urls << QUrl::fromLocalFile(path);
    }

    EditorRig rig(program.path(), QString());
    DanceDatabase& database = rig.database;
    QuietHost& host = rig.host;
    DanceEditorModel& editor = rig.editor;

    qint64 longestStepNs = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        database.records().clear();
        QFile::remove(database.databasePath());
        host.placed = 0;
        state.ResumeTiming();

        const DroppedFiles drop = DroppedFiles::fromUrls(urls);
        editor.openImport(drop, DroppedFiles::Target::Queue, 0);
        editor.addFolderPressed();
        QElapsedTimer step;
        for (bool more = true; more;) {
            step.start();
            more = editor.folderRunStep();
            longestStepNs = std::max(longestStepNs, step.nsecsElapsed());
        }

        state.PauseTiming();
        added = host.placed;
        editor.closeRequested();
        state.ResumeTiming();
    }
    if (added != kDropped)
        state.SkipWithError("not every dropped file was imported and placed");
    state.counters["files"] = kDropped;
    state.counters["longest_step_ms"] = double(longestStepNs) / 1e6;
}
BENCHMARK(ImportDropOf200Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
