// Importing 100,000 machines from a CSV file: reading the file and showing
// the preview in the import window, then storing the records in the machine
// table in one transaction.
#include "importpreview.h"
#include "importwindow.h"
#include "referencetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Records = 100000;
const TableDefinition Machines{QStringLiteral("maschine.mdb"), QStringLiteral("maschine"),
                               {QStringLiteral("shaft distance")}};

// 100,000 different shaft distances with two decimals, as a spreadsheet in
// a decimal comma locale writes them.
bool writeLargeCsv(const QString &path)
{
    QByteArray csv("shaft distance\r\n");
    for (int i = 0; i < Records; ++i)
        csv += QByteArray::number(200 + i / 100) + ',' + QByteArray::number(100 + i % 100).mid(1) + "\r\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
}

// The import window from its opening to the preview of all records; closing
// it is not timed.
void importPreview(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("machines.csv"));
    if (!writeLargeCsv(csv)) {
        state.SkipWithError("cannot write the CSV file");
        return;
    }
    qsizetype shown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<ImportWindow>(csv, Machines.fields, NumberFormat::comma(), nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->start();
        while (window->isReading())
            QCoreApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        shown = window->preview()->records().size();
        window.reset();
    }
    state.counters["records"] = double(shown);
    if (shown != Records)
        state.SkipWithError("the preview does not show every record");
}
BENCHMARK(importPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->DisplayAggregatesOnly(true);

// Storing the records into an empty machine table (made afresh, not timed).
void importStore(benchmark::State &state)
{
    QList<QVariantList> records;
    for (int i = 0; i < Records; ++i)
        records << QVariantList{200 + i * 0.01};
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int added = 0;
    for (auto _ : state) {
        QFile::remove(Machines.file);
        ReferenceTable table(Machines);
        QElapsedTimer timer;
        timer.start();
        const StoreOutcome outcome = table.addRecords(records, [](qsizetype) { return true; });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        added = outcome.added;
    }
    QDir::setCurrent(previous);
    state.counters["records"] = added;
    if (added != Records)
        state.SkipWithError("not every record was stored");
}
BENCHMARK(importStore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->DisplayAggregatesOnly(true);

} // namespace
