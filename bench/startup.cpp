// The main window from its construction to its first paint, against a bare
// QMainWindow in the same process: what the program adds to the wait
// between the start and a window the operator can use.
#include "eingang.h"
#include "firstpaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first window of a process also loads the platform's fonts and the
// style; that is paid once, by whichever window comes first, so it is paid
// here before either is timed.
void warmUp()
{
    static const bool warm = [] {
        QMainWindow window;
        return showUntilFirstPaint(window);
    }();
    Q_UNUSED(warm);
}

template <typename Window>
void firstPaint(benchmark::State &state)
{
    warmUp();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<Window>();
        const bool painted = showUntilFirstPaint(*window);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

void firstPaintBare(benchmark::State &state)
{
    firstPaint<QMainWindow>(state);
}
BENCHMARK(firstPaintBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(15)
    ->DisplayAggregatesOnly(true);

void firstPaintEingang(benchmark::State &state)
{
    firstPaint<Eingang>(state);
}
BENCHMARK(firstPaintEingang)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(15)
    ->DisplayAggregatesOnly(true);

} // namespace
