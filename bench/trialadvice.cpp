// The bend radius dialog's springback advice over a workshop's years of
// trials: 100,000 in the log, in 200 groups of 500, the job's group among
// them, with its material in the materials table (so that every opening
// fits the estimate to the group's 500 trials). Opening the dialog, up to
// its first paint, against the same opening over an empty log; and one
// keystroke in the radius field, up to the repaint it causes. In the file
// and on the server of scripts/pgtest.sh (skipped without it).
#include "benchserver.h"
#include "firstpaint.h"
#include "field.h"
#include "frmradius.h"
#include "materialtable.h"
#include "memoryjobsheet.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "tablelocation.h"
#include "trialbends.h"
#include "trialbook.h"
#include "triallog.h"
#include "trialschema.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int Trials = 100000;
constexpr int Groups = 200;
const QString JobMaterial = QStringLiteral("S235 tube 40 \u00d7 3");

enum class Place { File, Server };

using BenchServer::loopback;

bool run(Place place, const QString &database, const QStringList &statements)
{
    return place == Place::Server ? BenchServer::run(loopback(database), statements)
                                  : BenchServer::runInFile(database, statements);
}

// The group of trial i: the job's (S235 tube 40 x 3 on 500 and 60) for
// every 200th, other material kinds and sizes for the rest. Each piece
// bent at 800 to 1400 mm lost about 9e-5 of its centre line's curvature.
QString rowsOf(const QString &table, const QString &numbers)
{
    return QStringLiteral(
               "INSERT INTO %1 (taken, material, shaft_distance, roll_radius, radius_asked, radius_set, "
               "radius_achieved, material_name, station) "
               "SELECT '2026-01-01T08:00:00.000', CASE WHEN i % %2 = 0 THEN 40 ELSE 20 + (i % %2) * 0.1 END, "
               "500, 60, 800 + (i % 7) * 100, 800 + (i % 7) * 100, "
               "1.0 / (1.0 / (780 + (i % 7) * 100) - 0.00009 - (i % 5) * 0.000001) + 20, "
               "CASE WHEN i % %2 = 0 THEN '%3' ELSE 'grade ' || (i % %2) END, 'bench' FROM %4")
        .arg(table)
        .arg(Groups)
        .arg(JobMaterial, numbers);
}

// The log where the tables live, made by the program (one trial), then
// filled with the rest in one statement; the materials table with its
// common grades beside it.
bool fillLog(Place place, const QString &where, int trials)
{
    if (place == Place::Server
        && !run(Place::Server, QStringLiteral("postgres"),
                {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(where),
                 QStringLiteral("CREATE DATABASE %1").arg(where)}))
        return false;
    TableLocation::setForThisRun(place == Place::Server ? loopback(where) : TableLocation());
    { const ReferenceTable materials(TableDefinitions::materials()); }
    if (trials == 0)
        return true;
    {
        TrialLog log = place == Place::Server ? TrialLog(loopback(where)) : TrialLog(TrialBook::standardFile());
        TrialRecord first;
        first.material = 40;
        if (!log.append(first))
            return false;
    }
    if (place == Place::Server)
        return run(place, where,
                   {rowsOf(TrialSchema::ServerTable, QStringLiteral("generate_series(1, %1) AS i").arg(trials - 1)),
                    QStringLiteral("ANALYZE %1").arg(TrialSchema::ServerTable)});
    return run(place, TrialBook::standardFile(),
               {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                        .arg(trials - 1)
                    + rowsOf(TrialSchema::FileTable, QStringLiteral("n"))});
}

// The job sheet of a job of the group.
void fillSheet(MemoryJobSheet &sheet)
{
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), JobMaterial);
}

// A working folder with its log, filled once and kept for the run (the
// benchmarks' repetitions take turns): the program's trial bends over it,
// made as the program makes them at first use.
class Workshop
{
public:
    static Workshop &of(Place place, int trials)
    {
        if (all().empty()) // closed with their connections before the application ends
            qAddPostRoutine([] { all().clear(); });
        std::unique_ptr<Workshop> &workshop = all()[{place, trials}];
        if (!workshop)
            workshop.reset(new Workshop(place, trials));
        workshop->enter();
        return *workshop;
    }
    ~Workshop()
    {
        m_trials.reset();
        TableLocation::setForThisRun(TableLocation());
    }

    bool ready() const { return m_ready; }
    // The dialog as the main window opens it, shown to its first paint.
    std::unique_ptr<FrmRadius> openDialog()
    {
        auto dialog = std::make_unique<FrmRadius>(m_sheet, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->setAdvisor(m_trials.get());
        if (!showUntilFirstPaint(*dialog, Shown::AtItsSize))
            dialog.reset();
        return dialog;
    }
    int groupTrials() { return int(m_trials->recordsOf(m_trials->currentCombination()).size()); }

private:
    static std::map<std::pair<Place, int>, std::unique_ptr<Workshop>> &all()
    {
        static std::map<std::pair<Place, int>, std::unique_ptr<Workshop>> workshops;
        return workshops;
    }
    Workshop(Place place, int trials)
        : m_location(place == Place::Server ? loopback(QStringLiteral("arcovan_bench_trials_%1").arg(trials))
                                            : TableLocation())
    {
        m_ready = QDir::setCurrent(m_dir.path()) && (place == Place::File || BenchServer::available())
                  && fillLog(place, m_location.database, trials);
        fillSheet(m_sheet);
        m_trials = std::make_unique<TrialBends>(m_sheet, [] { return QString(); });
        m_trials->setMaterialLookup([](const QString &name, double size) { return MaterialTable().find(name, size); });
    }
    // Its folder and its place of the tables, for the benchmark about to run.
    void enter()
    {
        QDir::setCurrent(m_dir.path());
        TableLocation::setForThisRun(m_location);
    }

    QTemporaryDir m_dir;
    TableLocation m_location;
    bool m_ready = false;
    MemoryJobSheet m_sheet;
    std::unique_ptr<TrialBends> m_trials;
};

void adviceOpening(benchmark::State &state, Place place, int trials)
{
    if (place == Place::Server && !BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return;
    }
    Workshop &workshop = Workshop::of(place, trials);
    if (!workshop.ready()) {
        state.SkipWithError("cannot fill the trial log");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FrmRadius> dialog = workshop.openDialog();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!dialog) {
            state.SkipWithError("the dialog was not painted");
            break;
        }
    }
    state.counters["groupTrials"] = workshop.groupTrials();
}

// Types 1, 2, 0, 0 into the radius field and takes them back again, one
// key an iteration, each up to the repaint of the dialog with its advice.
void adviceKeystroke(benchmark::State &state, Place place)
{
    if (place == Place::Server && !BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return;
    }
    Workshop &workshop = Workshop::of(place, Trials);
    std::unique_ptr<FrmRadius> dialog = workshop.ready() ? workshop.openDialog() : nullptr;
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
    state.counters["groupTrials"] = workshop.groupTrials();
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
void adviceKeystrokeFile(benchmark::State &state)
{
    adviceKeystroke(state, Place::File);
}
void adviceKeystrokeServer(benchmark::State &state)
{
    adviceKeystroke(state, Place::Server);
}

#define ADVICE_BENCHMARK(name, iterations)                                                                             \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(9)          \
        ->DisplayAggregatesOnly(true)
ADVICE_BENCHMARK(adviceOpeningEmptyFile, 5);
ADVICE_BENCHMARK(adviceOpeningFile, 5);
ADVICE_BENCHMARK(adviceOpeningEmptyServer, 5);
ADVICE_BENCHMARK(adviceOpeningServer, 5);
ADVICE_BENCHMARK(adviceKeystrokeFile, 16);
ADVICE_BENCHMARK(adviceKeystrokeServer, 16);

} // namespace
