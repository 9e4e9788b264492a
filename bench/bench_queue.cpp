// The queue and the Holder against the largest database (32667 dances), with full lists whose
// names lie at the end of the database (the worst case for a walk through it). A drop and a
// removal must stay well inside a frame (target: under 16 ms together, state files aside), and
// restoring full lists at start-up well inside the start-up budget (target: under 200 ms).
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/systemclock.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/queuestatefiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class QuietPrompter : public Prompter {
public:
    void inform(const QString&) override {}
    bool askYesNo(const QString&, bool) override { return false; }
    bool askOkCancel(const QString&) override { return true; }
};

std::optional<Colour> colourOfCode(int code, const std::array<Colour, 8>& types) {
    if (code >= 1 && code <= 8)
        return types[std::size_t(code - 1)];
    return code == 0 ? std::nullopt : std::optional<Colour>(0xFFFFFF);
}

struct Evening {
    QTemporaryDir dir;
    QuietPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    DanceDatabase database{dir.path(), prompter, notice, clock};
    Settings settings;
    QueueEntryDatabaseDances dances{database, settings, colourOfCode};
    ProgramQueue queue{dances, prompter, notice, clock};
    Holder holder{dances};
    ProgramQueueCommands commands{queue, holder, dances, prompter, notice, clock};
    QueueStateFiles files{dir.path(), queue, holder};

    Evening() {
        settings.duplicateWarning[Database1] = 1;
        for (int i = 0; i < DanceDatabase::kMaxRecords; ++i) {
            DanceRecord d;
            d.displayName = QStringLiteral("Dance %1").arg(i, 5, 10, QLatin1Char('0'));
            d.danceType = std::uint8_t(1 + i % 8);
            database.records().push_back(d);
        }
        queue.restore(lastNames(ProgramQueue::kMaxEntries - 1));
        holder.restore(lastNames(Holder::kMaxEntries));
    }
    QStringList lastNames(int n) const {
        QStringList names;
        for (int i = DanceDatabase::kMaxRecords - n; i < DanceDatabase::kMaxRecords; ++i)
            names.append(database[i].displayName);
        return names;
    }
};

void BM_DropOnQueueAndRemove(benchmark::State& state) {
    Evening evening;
    const QString name = evening.database[DanceDatabase::kMaxRecords - 1].displayName;
    const DraggedRow dragged{DragSource::Selector, 0, name, 0};
    for (auto _ : state) {
        evening.commands.DropOnQueue(0, dragged);
        evening.queue.move_up_queue(0);
    }
}
BENCHMARK(BM_DropOnQueueAndRemove)->Unit(benchmark::kMillisecond);

// The same with the state file written after each operation, as the program does once the
// event loop runs: dominated by the disk's flush.
void BM_DropOnQueueAndRemoveWithSave(benchmark::State& state) {
    Evening evening;
    const QString name = evening.database[DanceDatabase::kMaxRecords - 1].displayName;
    const DraggedRow dragged{DragSource::Selector, 0, name, 0};
    for (auto _ : state) {
        evening.commands.DropOnQueue(0, dragged);
        QCoreApplication::processEvents();
        evening.queue.move_up_queue(0);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_DropOnQueueAndRemoveWithSave)->Unit(benchmark::kMillisecond);

void BM_RestoreFullLists(benchmark::State& state) {
    Evening evening;
    evening.files.SaveQueueState();
    for (auto _ : state) {
        evening.files.RestoreQueue();
        evening.files.RestoreHolder();
    }
}
BENCHMARK(BM_RestoreFullLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
