// The bend radius dialog's springback advice over a workshop's years of
// trials: 100,000 in the log, in 200 groups of 500 or all in the job's
// group, with its material in the materials table (so that every opening
// fits the estimate to the group's newest 25 pieces), 500 deliveries among
// them. Opening the dialog, up to
// its first paint, against the same opening over an empty log; and one
// keystroke in the radius field, up to the repaint it causes. In the file
// and on the server of scripts/pgtest.sh (skipped without it).
#include "benchserver.h"
#include "field.h"
#include "firstpaint.h"
#include "frmradius.h"
#include "groupadvice.h"
#include "trialworkshop.h"

#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Trials = 100000;
constexpr int Groups = 200;

using Place = TrialWorkshop::Place;

// The dialog as the main window opens it, shown to its first paint.
std::unique_ptr<FrmRadius> openDialog(TrialWorkshop &workshop)
{
    auto dialog = std::make_unique<FrmRadius>(workshop.sheet(), nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setAdvisor(&workshop.trials());
    if (!showUntilFirstPaint(*dialog, Shown::AtItsSize))
        dialog.reset();
    return dialog;
}

// The trials the advice learns from.
int groupTrials(TrialWorkshop &workshop)
{
    TrialBends &trials = workshop.trials();
    return int(GroupAdvice::trialsOf(trials.log(), trials.waitingTrials(), trials.currentCombination(),
                                     trials.currentDelivery())
                   .size());
}

// The job's delivery on the sheet while a benchmark runs, none after it.
class DeliveryOnSheet
{
public:
    DeliveryOnSheet(TrialWorkshop &workshop, const QString &delivery) : m_sheet(workshop.sheet())
    {
        m_sheet.setText(QStringLiteral("txtcharge"), delivery);
    }
    ~DeliveryOnSheet() { m_sheet.setText(QStringLiteral("txtcharge"), QString()); }
    DeliveryOnSheet(const DeliveryOnSheet &) = delete;
    DeliveryOnSheet &operator=(const DeliveryOnSheet &) = delete;

private:
    MemoryJobSheet &m_sheet;
};

void adviceOpening(benchmark::State &state, Place place, int trials, int groups = Groups,
                   const QString &delivery = QString(),
                   TrialWorkshop::Curve curve = TrialWorkshop::Curve::Table)
{
    if (place == Place::Server && !BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return;
    }
    TrialWorkshop &workshop = TrialWorkshop::of(place, trials, groups, curve);
    if (!workshop.ready()) {
        state.SkipWithError("cannot fill the trial log");
        return;
    }
    const DeliveryOnSheet onSheet(workshop, delivery);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FrmRadius> dialog = openDialog(workshop);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!dialog) {
            state.SkipWithError("the dialog was not painted");
            break;
        }
    }
    state.counters["groupTrials"] = groupTrials(workshop);
}

// Types 1, 2, 0, 0 into the radius field and takes them back again, one
// key an iteration, each up to the repaint of the dialog with its advice.
void adviceKeystroke(benchmark::State &state, Place place, TrialWorkshop::Curve curve = TrialWorkshop::Curve::Table)
{
    if (place == Place::Server && !BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return;
    }
    TrialWorkshop &workshop = TrialWorkshop::of(place, Trials, Groups, curve);
    std::unique_ptr<FrmRadius> dialog = workshop.ready() ? openDialog(workshop) : nullptr;
    if (!dialog) {
        state.SkipWithError("cannot fill the trial log or open the dialog");
        return;
    }
    Field *radius = dialog->radius();
    radius->setFocus();
    radius->selectAll();
    const QList<Qt::Key> keys = {Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_0,
                                 Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    qsizetype next = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(radius, keys[next]);
        dialog->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        next = (next + 1) % keys.size();
    }
    state.counters["groupTrials"] = groupTrials(workshop);
}

void adviceOpeningEmptyFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, 0);
}
void adviceOpeningFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials);
}
void adviceOpeningEmptyServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, 0);
}
void adviceOpeningServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials);
}
void adviceOpeningOneGroupFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials, 1);
}
void adviceOpeningOneGroupServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials, 1);
}
// All in the job's group, of 500 deliveries: one of them typed in another
// case with blanks, and one without a trial yet.
void adviceOpeningDeliveryFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials, 1, QStringLiteral(" h-250 "));
}
void adviceOpeningNewDeliveryFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials, 1, QStringLiteral("H-NEW"));
}
void adviceOpeningDeliveryServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials, 1, QStringLiteral(" h-250 "));
}
void adviceOpeningNewDeliveryServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials, 1, QStringLiteral("H-NEW"));
}
void adviceKeystrokeFile(benchmark::State &state)
{
    adviceKeystroke(state, Place::File);
}
void adviceKeystrokeServer(benchmark::State &state)
{
    adviceKeystroke(state, Place::Server);
}
// The job's material with a rounded curve: every opening fits its 25
// newest pieces on the curve summed over the section.
constexpr auto Rounded = TrialWorkshop::Curve::Rounded;
void adviceOpeningRoundedEmptyFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, 0, Groups, QString(), Rounded);
}
void adviceOpeningRoundedFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials, Groups, QString(), Rounded);
}
void adviceOpeningRoundedServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials, Groups, QString(), Rounded);
}
// The worst case: all 100,000 trials in the job's group of a rounded
// material, a new delivery on the job (every delivery's newest fitted).
void adviceOpeningRoundedNewDeliveryFile(benchmark::State &state)
{
    adviceOpening(state, Place::File, Trials, 1, QStringLiteral("H-NEW"), Rounded);
}
void adviceOpeningRoundedNewDeliveryServer(benchmark::State &state)
{
    adviceOpening(state, Place::Server, Trials, 1, QStringLiteral("H-NEW"), Rounded);
}
void adviceKeystrokeRoundedFile(benchmark::State &state)
{
    adviceKeystroke(state, Place::File, Rounded);
}

#define ADVICE_BENCHMARK(name, iterations)                                                                             \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(9)          \
        ->DisplayAggregatesOnly(true)
ADVICE_BENCHMARK(adviceOpeningEmptyFile, 5);
ADVICE_BENCHMARK(adviceOpeningFile, 5);
ADVICE_BENCHMARK(adviceOpeningEmptyServer, 5);
ADVICE_BENCHMARK(adviceOpeningServer, 5);
ADVICE_BENCHMARK(adviceOpeningOneGroupFile, 5);
ADVICE_BENCHMARK(adviceOpeningOneGroupServer, 5);
ADVICE_BENCHMARK(adviceOpeningDeliveryFile, 5);
ADVICE_BENCHMARK(adviceOpeningNewDeliveryFile, 5);
ADVICE_BENCHMARK(adviceOpeningDeliveryServer, 5);
ADVICE_BENCHMARK(adviceOpeningNewDeliveryServer, 5);
ADVICE_BENCHMARK(adviceKeystrokeFile, 16);
ADVICE_BENCHMARK(adviceKeystrokeServer, 16);
ADVICE_BENCHMARK(adviceOpeningRoundedEmptyFile, 5);
ADVICE_BENCHMARK(adviceOpeningRoundedFile, 5);
ADVICE_BENCHMARK(adviceOpeningRoundedServer, 5);
ADVICE_BENCHMARK(adviceOpeningRoundedNewDeliveryFile, 5);
ADVICE_BENCHMARK(adviceOpeningRoundedNewDeliveryServer, 5);
ADVICE_BENCHMARK(adviceKeystrokeRoundedFile, 16);

} // namespace
