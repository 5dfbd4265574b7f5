// The trial bends window over a workshop's years of trials: 100,000 in the
// log, all in the job's group or spread over 200 groups. Opening the window
// (its constructor to its first paint), and one refresh as after each
// correction press while it is open: a trial more in the log, then the
// window read again and repainted (the refresh alone is timed). In the file
// and on the server of scripts/pgtest.sh (skipped without it).
#include "benchserver.h"
#include "firstpaint.h"
#include "frmversuche.h"
#include "trialworkshop.h"

#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Trials = 100000;

using Place = TrialWorkshop::Place;

TrialWorkshop *workshopFor(benchmark::State &state, Place place, int groups)
{
    if (place == Place::Server && !BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return nullptr;
    }
    TrialWorkshop &workshop = TrialWorkshop::of(place, Trials, groups);
    if (!workshop.ready()) {
        state.SkipWithError("cannot fill the trial log");
        return nullptr;
    }
    return &workshop;
}

std::unique_ptr<FrmVersuche> openWindow(TrialWorkshop &workshop, QWidget &main)
{
    std::unique_ptr<FrmVersuche> window(qobject_cast<FrmVersuche *>(workshop.trials().makeWindow(&main)));
    if (window && !showUntilFirstPaint(*window, Shown::AtItsSize))
        window.reset();
    return window;
}

void trialsWindowOpening(benchmark::State &state, Place place, int groups)
{
    TrialWorkshop *workshop = workshopFor(state, place, groups);
    if (!workshop)
        return;
    QWidget main;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FrmVersuche> window = openWindow(*workshop, main);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!window) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

void trialsWindowRefresh(benchmark::State &state, Place place, int groups)
{
    TrialWorkshop *workshop = workshopFor(state, place, groups);
    if (!workshop)
        return;
    QWidget main;
    std::unique_ptr<FrmVersuche> window = openWindow(*workshop, main);
    if (!window) {
        state.SkipWithError("the window was not painted");
        return;
    }
    qint64 readTime = 0;
    int refreshes = 0;
    for (auto _ : state) {
        if (!workshop->addTrial()) {
            state.SkipWithError("the log took no trial");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        window->refresh();
        const qint64 read = timer.nsecsElapsed();
        window->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        readTime += read;
        ++refreshes;
    }
    // Of which reading the log and filling the window, before the repaint.
    state.counters["readMs"] = refreshes > 0 ? readTime / 1e6 / refreshes : 0;
}

void trialsWindowOpeningOneGroupFile(benchmark::State &state)
{
    trialsWindowOpening(state, Place::File, 1);
}
void trialsWindowOpeningGroupsFile(benchmark::State &state)
{
    trialsWindowOpening(state, Place::File, 200);
}
void trialsWindowOpeningOneGroupServer(benchmark::State &state)
{
    trialsWindowOpening(state, Place::Server, 1);
}
void trialsWindowOpeningGroupsServer(benchmark::State &state)
{
    trialsWindowOpening(state, Place::Server, 200);
}
void trialsWindowRefreshOneGroupFile(benchmark::State &state)
{
    trialsWindowRefresh(state, Place::File, 1);
}
void trialsWindowRefreshGroupsFile(benchmark::State &state)
{
    trialsWindowRefresh(state, Place::File, 200);
}
void trialsWindowRefreshOneGroupServer(benchmark::State &state)
{
    trialsWindowRefresh(state, Place::Server, 1);
}
void trialsWindowRefreshGroupsServer(benchmark::State &state)
{
    trialsWindowRefresh(state, Place::Server, 200);
}

#define TRIALS_WINDOW_BENCHMARK(name, iterations)                                                                      \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(9)          \
        ->DisplayAggregatesOnly(true)
TRIALS_WINDOW_BENCHMARK(trialsWindowOpeningOneGroupFile, 5);
TRIALS_WINDOW_BENCHMARK(trialsWindowOpeningGroupsFile, 5);
TRIALS_WINDOW_BENCHMARK(trialsWindowOpeningOneGroupServer, 5);
TRIALS_WINDOW_BENCHMARK(trialsWindowOpeningGroupsServer, 5);
TRIALS_WINDOW_BENCHMARK(trialsWindowRefreshOneGroupFile, 10);
TRIALS_WINDOW_BENCHMARK(trialsWindowRefreshGroupsFile, 10);
TRIALS_WINDOW_BENCHMARK(trialsWindowRefreshOneGroupServer, 10);
TRIALS_WINDOW_BENCHMARK(trialsWindowRefreshGroupsServer, 10);

} // namespace
