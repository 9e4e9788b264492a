// The Selector on the largest database the program holds: every key stroke in the search box
// must filter and refill the rows well inside one frame.
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/systemclock.h"
#include "selector/accentfolding.h"
#include "selector/idleselectoractions.h"
#include "selector/selectormodel.h"
#include "selector/tabularcells.h"
#include "selector/tabularview.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Returns the default answer for yes/no questions and OK for OK/Cancel, without showing anything.
class QuietPrompter : public Prompter {
public:
    void inform(const QString&) override {}
    bool askYesNo(const QString&, bool defaultYes) override { return defaultYes; }
    bool askOkCancel(const QString&) override { return true; }
};

// 32667 dances with names of two to four syllables, a few of them accented, spread over
// twenty countries, the types, energies and the last ten years of evenings.
std::vector<DanceRecord> syntheticDances() {
    // Some syllables carry accents or ß, so accent folding and accented searches have real work to
    // do.
    const QStringList syllables = {"ho",  "ra",  "ma",  "ke",  "don", "ka",  "al",  "u",  "ne",
                                   "lul", "sir", "ba",  "tí",  "no",  "mo",  "ri",  "zé", "mer",
                                   "a",   "tik", "wäl", "zer", "çu",  "pak", "kol", "o",  "le",
                                   "tra", "ßa",  "lo",  "ni",  "pai", "dus", "ko",  "ló", "san"};
    const QStringList countries = {"Romania", "Macedonia", "Israel", "Greece",  "Bulgaria",
                                   "Serbia",  "Armenia",   "Turkey", "Hungary", "Croatia",
                                   "Albania", "Portugal",  "France", "Germany", "Sweden",
                                   "Norway",  "Scotland",  "Russia", "Ukraine", "Poland"};
    // A fixed seed builds the same database on every run.
    QRandomGenerator random(1234);
    std::vector<DanceRecord> records;
    records.reserve(DanceDatabase::kMaxRecords);
    for (int i = 0; i < DanceDatabase::kMaxRecords; ++i) {
        DanceRecord d;
        // Two to four syllables, then a capital first letter and the index. For example,
        // "ho"+"ra"+"ma" for i=17 becomes "Horama 17". The appended index keeps every name
        // distinct.
        const int parts = 2 + int(random.bounded(3));
        for (int p = 0; p < parts; ++p)
            d.displayName += syllables[random.bounded(int(syllables.size()))];
        d.displayName[0] = d.displayName[0].toUpper();
        d.displayName += QStringLiteral(" %1").arg(i);
        d.fileName = d.displayName + QStringLiteral(".mp3");
        d.folder = QStringLiteral("/music/dances");
        d.country = countries[random.bounded(int(countries.size()))];
        d.danceType = std::uint8_t(1 + random.bounded(8));
        // Energy is 0..5, complexity 0..3, style 0..8, the year 1950..2024, the repertoire flags
        // any 8-bit mask, and the last playing a day within 3650 days before 2025-01-01. About one
        // comment in four is the longer line-dance text.
        d.energy = std::uint8_t(random.bounded(6));
        d.complexity = std::uint8_t(random.bounded(4));
        d.style = std::uint8_t(random.bounded(9));
        d.yearReleased = std::int16_t(1950 + random.bounded(75));
        d.repertoireFlags = std::uint8_t(random.bounded(256));
        d.lastPlayed = QDate(2025, 1, 1).addDays(-int(random.bounded(3650)));
        d.comment = random.bounded(4) == 0 ? QStringLiteral("fast and fun line dance")
                                           : QStringLiteral("couple");
        records.push_back(std::move(d));
    }
    // The records are sorted by name, ignoring case, before they are handed to the database.
    std::sort(records.begin(), records.end(), [](const DanceRecord& a, const DanceRecord& b) {
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    return records;
}

struct Bench {
    QTemporaryDir dir;
    QuietPrompter prompter;
    SilentNoticeBoard notice;
    SystemClock clock;
    IdleSelectorActions actions;
    Settings settings;
    // Declared after the objects they take references to, so those are built first; the tabular
    // view also needs the model above it.
    DanceDatabase database{dir.path(), prompter, notice, clock};
    SelectorModel model{database, settings, clock, actions, notice};
    TabularView tabular{database, settings, model, actions, notice};

    Bench() {
        database.records() = syntheticDances();
        // The year slider bounds match the range of the generated years.
        settings.yearSliderMin[Database1] = 1950;
        settings.yearSliderMax[Database1] = 2025;
        // The model is told the database is open before the first refresh fills its rows.
        model.databaseOpened();
        model.RefreshSelector();
    }
};

Bench& bench() {
    // Built on first use and shared by every benchmark in this program, so each benchmark clears
    // the model's criteria before it starts.
    static Bench b;
    return b;
}

void BM_FoldAllNames(benchmark::State& state) {
    const std::vector<DanceRecord>& records = bench().database.records();
    for (auto _ : state) {
        for (const DanceRecord& d : records)
            benchmark::DoNotOptimize(FoldAccents(d.displayName));
    }
}
BENCHMARK(BM_FoldAllNames)->Unit(benchmark::kMillisecond);

void BM_RefreshSelector(benchmark::State& state) {
    SelectorModel& model = bench().model;
    // Four criteria together: type 2, the first repertoire box, the Balkan country group, and not
    // played within 4 weeks.
    model.superClear();
    model.setDanceType(2);
    model.setRepertoireBox(0, true);
    model.chooseCountry(QStringLiteral(" Balkan (Bulgaria, Macedonia, Serbia, Romania)"));
    model.setWeekBox(SelectorModel::WeekBox::NotPlayedWithin, QStringLiteral("4"));
    for (auto _ : state)
        model.RefreshSelector();
    // Reports how many dances the criteria matched.
    state.counters["found"] = model.foundCount();
    // Clears the criteria again so that later benchmarks start unfiltered.
    model.superClear();
}
BENCHMARK(BM_RefreshSelector)->Unit(benchmark::kMillisecond);

void BM_RefreshSelectorNoCriteria(benchmark::State& state) {
    SelectorModel& model = bench().model;
    model.superClear();
    for (auto _ : state)
        model.RefreshSelector();
    state.counters["found"] = model.foundCount();
}
BENCHMARK(BM_RefreshSelectorNoCriteria)->Unit(benchmark::kMillisecond);

void BM_SearchSelector(benchmark::State& state) {
    SelectorModel& model = bench().model;
    model.superClear();
    // DenseRange(0, 3) runs each of the four search modes, one per value.
    const auto mode = SearchMode(state.range(0));
    const QString head = QStringLiteral("HO");
    for (auto _ : state)
        model.SearchSelector(QStringLiteral("ra"), mode, head);
    state.counters["found"] = model.foundCount();
}
BENCHMARK(BM_SearchSelector)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_JumpToName(benchmark::State& state) {
    SelectorModel& model = bench().model;
    model.superClear();
    // The texts cycle and include an accented one, one with a hyphen, and one that matches nothing
    // ("zzzz").
    const QStringList texts = {"ho", "mar", "zeme", "a", "tíno", "kol-o", "zzzz", "b"};
    int i = 0;
    for (auto _ : state)
        model.JumpToName(texts[i++ % texts.size()]);
}
BENCHMARK(BM_JumpToName)->Unit(benchmark::kMicrosecond);

// One key stroke: the box's text changes, the search runs, the 23 rows are formatted.
void BM_Keystroke(benchmark::State& state) {
    SelectorModel& model = bench().model;
    model.superClear();
    // Argument 0 types a pattern that starts with "*", argument 1 a plain prefix, and argument 2 a
    // "*" inside the text.
    const QStringList texts[] = {{"*w", "*wa", "*wal", "*walz"},
                                 {"h", "ho", "hor", "hora"},
                                 {"ho*", "ho*r", "ho*ra", "ho*ram"}};
    const QStringList& typed = texts[state.range(0)];
    int i = 0;
    for (auto _ : state) {
        model.setSearchText(typed[i++ % typed.size()]);
        // Keeps the call to rows from being optimized away, so the formatting is part of the
        // timing.
        benchmark::DoNotOptimize(model.rows());
    }
}
BENCHMARK(BM_Keystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The tabular view: switching to it copies the whole database into the table.
void BM_TabularOpen(benchmark::State& state) {
    TabularView& tabular = bench().tabular;
    for (auto _ : state) {
        tabular.open();
        // Closing is left out of the timing, so only opening is measured.
        state.PauseTiming();
        tabular.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabularOpen)->Unit(benchmark::kMillisecond);

// A header click regroups or sorts the whole table.
void BM_TabularHeader(benchmark::State& state) {
    TabularView& tabular = bench().tabular;
    // Opened once, outside the timed loop; every iteration clicks the same column of the open
    // table.
    tabular.open();
    const int column = int(state.range(0));
    for (auto _ : state) {
        tabular.headerClicked(column);
        // Reading the first cell keeps the sorted result in use.
        benchmark::DoNotOptimize(tabular.cellText(0, column));
    }
    tabular.close();
}
// FirstRepertoire + 3 selects the fourth repertoire column.
BENCHMARK(BM_TabularHeader)
    ->Arg(TabularColumn::Name)
    ->Arg(TabularColumn::Type)
    ->Arg(TabularColumn::Country)
    ->Arg(TabularColumn::Year)
    ->Arg(TabularColumn::FirstRepertoire + 3)
    ->Unit(benchmark::kMillisecond);

// One key stroke in the search box while the table shows: the table goes back to database
// order and scrolls to the text, or puts the matches of a pattern first.
void BM_TabularKeystroke(benchmark::State& state) {
    TabularView& tabular = bench().tabular;
    tabular.open();
    const QStringList texts[] = {{"h", "ho", "hor", "hora"}, {"?fast", "?fas", "*hora", "*hor"}};
    const QStringList& typed = texts[state.range(0)];
    int i = 0;
    for (auto _ : state) {
        const QString& text = typed[i++ % typed.size()];
        // Argument 0 scrolls to a typed prefix; argument 1 tries patterns such as "?fast" and
        // "*hora" through match.
        if (state.range(0) == 0)
            tabular.refreshAndScroll(text);
        else
            tabular.match(text);
        // Reads the cell now at the top, so the scroll or reordering is used.
        benchmark::DoNotOptimize(tabular.cellText(tabular.topRow(), 0));
    }
    tabular.close();
}
BENCHMARK(BM_TabularKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
