// The first start of a new user waits for the demo data folder: making it must stay well under
// a couple of seconds.
#include "demo/demofolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_MakeDemoFolder(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        QString error;
        if (!DemoFolder::make(dir.path(), QDate(2024, 8, 6), &error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_MakeDemoFolder)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
