// The history's two heavy moments. The Frequency Count over ten years of daily logs (3,650 files
// of about 40 dances each) must finish within a second, the window showing its progress; the
// Magic Programmer must fill a three-hour evening from the largest database (32,667 dances, all
// of them in the frequency list) within 200 ms, its start with the candidates' codes included.
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "history/frequencycount.h"
#include "history/magicprogrammer.h"
#include "history/magicrandom.h"
#include "history/programlog.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Answers every question without showing anything: "no" to yes/no questions and "OK" to OK/Cancel
// questions.
class QuietPrompter : public Prompter {
public:
    void inform(const QString&) override {}
    bool askYesNo(const QString&, bool) override { return false; }
    bool askOkCancel(const QString&) override { return true; }
};

// A clock the benchmark moves by hand; its timers never fire, the benchmark ticks directly.
class HandClock : public Clock {
public:
    // Records its interval and whether it was started, but never fires; the benchmark calls tick
    // on the Magic Programmer itself.
    class IdleTimer : public Timer {
    public:
        void start(std::chrono::milliseconds interval) override {
            interval_ = interval;
            active_ = true;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }
        std::chrono::milliseconds interval() const override { return interval_; }
        void setSingleShot(bool) override {}

    private:
        std::chrono::milliseconds interval_{0};
        bool active_ = false;
    };
    QDateTime now() const override { return now_; }
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<IdleTimer>(); }
    // Public, so the benchmark can move time forward by assigning to it directly.
    QDateTime now_{QDate(2026, 3, 14), QTime(19, 30)};
};

// Treats every name as a dance with the same colour, and none is ever struck, so the queue's
// colouring adds no lookups.
class PlainDances : public QueueEntryDances {
public:
    bool isDance(const QString&) const override { return true; }
    quint32 danceColour(const QString&, quint32) const override { return 0xFF; }
    quint32 specialEntryColour() const override { return 0; }
    bool isStruck(const QString&) const override { return false; }
    void setLastTaught(const QString&, const QDate&) override {}
};

QString danceName(int i) {
    // Pads the number to five digits, so 42 becomes "Dance 00042" and text order matches number
    // order.
    return QStringLiteral("Dance %1").arg(i, 5, 10, QLatin1Char('0'));
}

struct TenYears {
    QTemporaryDir dir;
    QStringList files;
    TenYears() {
        // A fixed seed writes the same logs on every run, so timings can be compared.
        std::mt19937 rng(5);
        QDate day(2015, 1, 1);
        // One log a day for 3650 days from 2015-01-01. Each log holds a programmer line and 40
        // names drawn from the first 3000 dances.
        for (int d = 0; d < 3650; ++d, day = day.addDays(1)) {
            ProgramLog::Block block;
            block.startTime = QStringLiteral("7:30:00 PM");
            block.finishTime = QStringLiteral("10:30");
            block.entries << QStringLiteral("Programmer: Ann");
            for (int k = 0; k < 40; ++k)
                block.entries << danceName(int(rng() % 3000U));
            ProgramLog::append(dir.path(), day, block);
        }
        // The file list is gathered once, so the benchmark times only the counting.
        files = FrequencyCount::filesOf(dir.path(), {});
    }
};

void BM_FrequencyCountTenYears(benchmark::State& state) {
    // A function-local static, so the ten years of logs are written once, outside the timed loop.
    static TenYears logs;
    for (auto _ : state) {
        auto result = FrequencyCount::run(logs.dir.path(), logs.files, 20000000, 20991231);
        benchmark::DoNotOptimize(result.tally.data());
        // The date bounds passed to run must take in every log; a smaller count marks the run as
        // failed.
        if (result.filesEvaluated != 3650)
            state.SkipWithError("not every log was counted");
    }
}
BENCHMARK(BM_FrequencyCountTenYears)->Unit(benchmark::kMillisecond);

struct BigEvening {
    QTemporaryDir dir;
    QuietPrompter prompter;
    SilentNoticeBoard notice;
    HandClock clock;
    // Members are built in the order they are declared, so dir exists before the database uses its
    // path, and the prompter, notice board and clock exist before the database and the queue take
    // references to them.
    DanceDatabase database{dir.path(), prompter, notice, clock};
    Settings settings;
    PlainDances dances;
    ProgramQueue queue{dances, prompter, notice, clock};

    BigEvening() {
        QStringList list;
        for (int i = 0; i < DanceDatabase::kMaxRecords; ++i) {
            DanceRecord d;
            d.displayName = danceName(i);
            // The type cycles 1..8, the energy 1..5 every 8 dances, the complexity 1..3 every 40,
            // and the duration 150..330 s. For i=41 that gives type 2, energy 1, complexity 2 and
            // 330 s.
            d.danceType = std::uint8_t(1 + i % 8);
            d.energy = std::uint8_t(1 + i / 8 % 5);
            d.complexity = std::uint8_t(1 + i / 40 % 3);
            d.durationSeconds = 150 + i % 7 * 30;
            database.records().push_back(d);
            // The counts fall from 200 for the first dance to 11 for the last, since 190·(k−1)/k
            // rounds down to 189. Each count is followed by four spaces and the name in capitals.
            list << QStringLiteral("%1    ").arg(200 - i * 190 / DanceDatabase::kMaxRecords) +
                        d.displayName.toUpper();
        }
        QFile f(QDir(dir.path()).filePath(QStringLiteral("frequency_count.txt")));
        f.open(QIODevice::WriteOnly);
        f.write((list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
};

void BM_MagicProgrammerFillsThreeHours(benchmark::State& state) {
    static BigEvening e;
    // The seed rises each iteration, so every evening is built from different random picks.
    std::uint32_t seed = 1;
    for (auto _ : state) {
        // The clock and the queue are reset, so every iteration starts at 19:30 with an empty
        // queue.
        e.clock.now_ = QDateTime(QDate(2026, 3, 14), QTime(19, 30));
        e.queue.clear();
        MagicRandom random(seed++);
        MagicProgrammer m({e.database, e.settings, e.queue, e.dances, e.prompter, e.clock, random,
                           e.dir.path(), [] {}});
        m.open();
        m.setObscurity(1);
        m.setEndHour(QStringLiteral("10"));
        m.setEndMinute(QStringLiteral("30"));
        m.start();
        int played = 0;
        const QDateTime end = QDateTime(QDate(2026, 3, 14), QTime(22, 30));
        while (e.clock.now_ < end) {
            m.tick();
            // Once the tenth row is filled, or fewer than ten minutes remain, the head dance
            // counts as played and the clock jumps four minutes. Otherwise only 100 ms pass,
            // giving the programmer ticks in which to fill the queue.
            if (!e.queue.row(9).isBlank() || e.clock.now_.secsTo(end) < 600) {
                // The head dance plays to its end.
                if (!e.queue.isEmpty()) {
                    e.queue.move_up_queue(0);
                    ++played;
                }
                e.clock.now_ = e.clock.now_.addSecs(240);
            } else {
                e.clock.now_ = e.clock.now_.addMSecs(100);
            }
        }
        benchmark::DoNotOptimize(played);
        // Three hours at four minutes a dance allow at most 45 dances; fewer than 30 marks the
        // evening as not filled.
        if (played < 30)
            state.SkipWithError("the evening was not filled");
    }
}
BENCHMARK(BM_MagicProgrammerFillsThreeHours)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
