// The machine dialog opening on a table of 100,000 records on a PostgreSQL
// server over loopback, against the same dialog on the same records in the
// file (entrydialog.cpp): what a workshop's shared tables cost an operator
// at each opening. The server is the throwaway one of scripts/pgtest.sh,
// which scripts/bench.sh starts; without it the benchmark is skipped.
#include "benchserver.h"
#include "firstpaint.h"
#include "frmmas.h"
#include "memoryjobsheet.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "tablelocation.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Records = 100000;

using BenchServer::loopback;
using BenchServer::run;

// A fresh database with the machine table as the program makes it, filled
// with the same values as the file of entrydialog.cpp.
bool fillServerTable(const TableLocation &location)
{
    if (!run(loopback(QStringLiteral("postgres")),
             {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(location.database),
              QStringLiteral("CREATE DATABASE %1").arg(location.database)}))
        return false;
    TableLocation::setForThisRun(location);
    { ReferenceTable made(TableDefinitions::machines()); }
    return run(location, {QStringLiteral("INSERT INTO maschine (\"shaft distance\") SELECT 200 + i % 1800 + 0.5 * (i % 2) "
                                         "FROM generate_series(0, %1) AS i")
                              .arg(Records - 1),
                          QStringLiteral("VACUUM ANALYZE maschine")});
}

void entryDialogMachineOnServer(benchmark::State &state)
{
    if (!BenchServer::available()) {
        state.SkipWithError("no PostgreSQL server: run through scripts/bench.sh");
        return;
    }
    const TableLocation server = loopback(QStringLiteral("arcovan_bench"));
    // Filled once for all repetitions: the program keeps its connection
    // between openings, as through a working day.
    static const bool filled = fillServerTable(server);
    TableLocation::setForThisRun(server);
    if (!filled) {
        TableLocation::setForThisRun(TableLocation());
        state.SkipWithError("cannot make the machine table on the server");
        return;
    }
    MemoryJobSheet sheet;
    int rowsRead = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto dialog = std::make_unique<FrmMas>(sheet, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        const bool painted = showUntilFirstPaint(*dialog, Shown::AtItsSize);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        rowsRead = dialog->table()->model() ? dialog->table()->model()->rowCount() : 0;
        dialog.reset();
        if (!painted || rowsRead == 0) {
            state.SkipWithError("the dialog showed no table");
            break;
        }
    }
    state.counters["rowsRead"] = rowsRead;
    // The other benchmarks use the files.
    TableLocation::setForThisRun(TableLocation());
}
BENCHMARK(entryDialogMachineOnServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)
    ->DisplayAggregatesOnly(true);

} // namespace
