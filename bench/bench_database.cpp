// The dance database at its largest, 32667 dances: starting the program loads it and closing
// saves it, so together they must stay far below what the user notices (target: 150 ms), and the
// loaded database must leave room for everything else (target: under 50 MB).
#include "core/cp1252.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/systemclock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <string>

namespace {

// Counts what the load would have asked or told: a clean database must load without a word.
class CountingPrompter : public Prompter {
public:
    void inform(const QString&) override { ++shown; }
    bool askYesNo(const QString&, bool) override { return ++shown, false; }
    bool askOkCancel(const QString&) override { return ++shown, true; }
    int shown = 0;
};

// Names as folk-dance collections have them: several languages, Windows-1252 accents, many
// dances sharing a name.
const char* const kWords[] = {
    "Hora",
    "S\xE2rba",
    "\xC7i\xE7"
    "ek",
    "Kolo",
    "Tsamiko",
    "Zorba",
    "Mayim",
    "Debka",
    "Ni\xF1"
    "a",
    "\xC5lg\xE5rd",
    "Pravo",
    "Horo",
    "Sirtaki",
    "Hasapiko",
    "Kalamatianos",
    "Syrtos",
    "\xC9"
    "cossaise",
    "Polka",
    "Mazurka",
    "Cs\xE1rd\xE1s",
    "Verbunk",
    "Dobrudzhansko",
    "R\xE4"
    "ka",
    "\x8A"
    "ota",
    "Ciuleandra",
    "Alunelul",
    "Bal\xE1ll",
    "Tropanka",
    "Rachenitsa",
    "Pajdushko",
    "\x8C"
    "uvre",
    "Yedid",
    "Nefesh",
    "Erev",
    "Ba",
    "Shalom",
    "Mare",
    "Veche",
    "de la",
    "din",
    "B\xE2tr\xE2nesc",
    "Lesnoto",
    "Trei",
    "Pazeste",
    "Sukacica",
    "Kopanitsa",
    "Gankino",
    "Ruchenitsa",
    "Z\xE9"
    "bre",
    "M\xFC"
    "hle",
    "Garoon",
    "Hassapia",
    "Bourr\xE9"
    "e",
    "Scottische",
};
const char* const kCountries[] = {"Romania",   "Bulgaria", "Greece",  "Israel",  "Serbia",
                                  "Macedonia", "Turkey",   "Armenia", "Hungary", "France",
                                  "Sweden",    "Norway",   "Croatia", "Albania", "Ukraine"};

QString latin1(const char* text) {
    return Cp1252::decode(QByteArrayView(text));
}

std::vector<DanceRecord> makeDances(int count) {
    std::mt19937 rng(1966);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    constexpr int words = int(std::size(kWords));
    std::vector<DanceRecord> dances;
    dances.reserve(std::size_t(count));
    QSet<QString> used;
    while (int(dances.size()) < count) {
        QString name = latin1(kWords[pick(words)]);
        for (int n = pick(3); n >= 0; --n)
            name += QLatin1Char(' ') + latin1(kWords[pick(words)]);
        if (used.contains(name))
            continue;
        used.insert(name);
        // One name in eight comes in a run of versions from different recordings.
        const int copies = pick(8) == 0 ? 2 + pick(4) : 1;
        for (int c = 0; c < copies && int(dances.size()) < count; ++c) {
            DanceRecord r;
            const QString country =
                QString::fromLatin1(kCountries[pick(int(std::size(kCountries)))]);
            r.displayName = c == 0 ? name : DanceDatabase::MakeTaggedName(name, c);
            r.fileName = name + QStringLiteral(" (%1).mp3").arg(pick(100000));
            r.folder = QStringLiteral("/home/ana/Music/Folk dances/") + country;
            r.speedFactor = 0.9 + pick(21) / 100.0;
            r.volumeAdjust = std::int16_t(pick(40) - 20);
            r.durationSeconds = 90 + pick(3000) / 10.0;
            r.country = country;
            r.complexity = std::uint8_t(pick(4));
            r.danceType = std::uint8_t(1 + pick(8));
            r.energy = std::uint8_t(1 + pick(5));
            r.lastPlayed = QDate(2000, 1, 1).addDays(pick(9000));
            r.choreographer = QStringLiteral("Teacher %1").arg(pick(300));
            r.yearReleased = std::int16_t(1950 + pick(75));
            r.style = std::uint8_t(pick(9));
            r.repertoireFlags = std::uint8_t(pick(256));
            r.preferred = std::uint8_t(pick(2));
            if (pick(3) == 0)
                r.comment =
                    QStringLiteral("Taught by \"%1\" at camp, the \"slow\" version").arg(pick(50));
            dances.push_back(std::move(r));
        }
    }
    return dances;
}

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return 0;
}

// The program folder with a clean, sorted database of the largest size.
struct Fixture {
    Fixture() : db(dir.path(), prompter, notice, clock) {
        db.records() = makeDances(DanceDatabase::kMaxRecords);
        db.SortDatabase();
        db.SaveDatabase(false);
        QFile file(db.databasePath());
        fileBytes = file.size();
    }
    QTemporaryDir dir;
    CountingPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    DanceDatabase db;
    qint64 fileBytes = 0;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bool loadClean(benchmark::State& state, DanceDatabase& db, CountingPrompter& prompter) {
    prompter.shown = 0;
    db.LoadDatabase(false);
    if (db.count() != DanceDatabase::kMaxRecords || prompter.shown != 0) {
        state.SkipWithError("the generated database did not load cleanly");
        return false;
    }
    return true;
}

} // namespace

// Bytes the records take: the record array plus every text buffer, each shared buffer once, with
// the allocator's header and rounding.
double countedMegabytes(const DanceDatabase& db) {
    std::size_t bytes = db.records().capacity() * sizeof(DanceRecord);
    QSet<const void*> buffers;
    const auto text = [&](const QString& s) {
        if (s.isNull() || buffers.contains(s.constData()))
            return;
        buffers.insert(s.constData());
        const std::size_t request = 16 + std::size_t(s.capacity() + 1) * 2; // QArrayData header
        bytes += std::max<std::size_t>(32, (request + 8 + 15) / 16 * 16);   // malloc chunk
    };
    for (const DanceRecord& r : db.records()) {
        for (const QString* s :
             {&r.fileName, &r.folder, &r.country, &r.choreographer, &r.comment, &r.displayName})
            text(*s);
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Runs first, in a fresh database object: what the loaded dances hold, counted and as resident
// memory, and the peak while loading, when the whole file and its line index are held as well.
static void BM_LoadedDatabaseMemory(benchmark::State& state) {
    Fixture& f = fixture();
    double rssMb = 0;
    double heldMb = 0;
    for (auto _ : state) {
        DanceDatabase db(f.dir.path(), f.prompter, f.notice, f.clock);
        const long before = statusKb("VmRSS");
        if (!loadClean(state, db, f.prompter))
            return;
        rssMb = double(statusKb("VmRSS") - before) / 1024.0;
        heldMb = countedMegabytes(db);
    }
    const double fileMb = double(f.fileBytes) / (1024.0 * 1024.0);
    const double lineIndexMb = 2.0 * DanceDatabase::kMaxRecords * 16 / (1024.0 * 1024.0);
    state.counters["held_MB"] = heldMb;
    state.counters["rss_held_MB"] = rssMb;
    state.counters["peak_MB"] = heldMb + fileMb + lineIndexMb;
    state.counters["file_MB"] = fileMb;
}
BENCHMARK(BM_LoadedDatabaseMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_LoadDatabase(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!loadClean(state, f.db, f.prompter))
            return;
    }
    state.counters["dances"] = f.db.count();
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SaveDatabase(benchmark::State& state) {
    Fixture& f = fixture();
    if (!loadClean(state, f.db, f.prompter))
        return;
    for (auto _ : state) {
        if (f.db.SaveDatabase(false) != SaveResult::Saved)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user waits for at start and end of an evening: the target is 150 ms together.
static void BM_LoadAndSaveDatabase(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!loadClean(state, f.db, f.prompter))
            return;
        f.db.SaveDatabase(false);
    }
}
BENCHMARK(BM_LoadAndSaveDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SortDatabaseFromShuffled(benchmark::State& state) {
    Fixture& f = fixture();
    if (!loadClean(state, f.db, f.prompter))
        return;
    std::mt19937 rng(7);
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(f.db.records().begin(), f.db.records().end(), rng);
        state.ResumeTiming();
        f.db.SortDatabase();
    }
}
BENCHMARK(BM_SortDatabaseFromShuffled)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_FindDanceMiss(benchmark::State& state) {
    Fixture& f = fixture();
    if (!loadClean(state, f.db, f.prompter))
        return;
    const QString missing = QStringLiteral("No such dance anywhere");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.db.FindDance(missing));
}
BENCHMARK(BM_FindDanceMiss)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
