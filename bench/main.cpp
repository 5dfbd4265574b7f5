// Runs every benchmark, starts the program, the text floor and a bare Qt
// window program in turns for their start-up and peak memory, and prints the
// figures beside their targets. Google Benchmark's flags apply
// (--benchmark_filter and so on); a benchmark filtered out shows as not
// measured.
#include "application.h"
#include "medianreporter.h"
#include "startcomparison.h"
#include "tablelocation.h"
#include "targettable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void fillTable(TargetTable &table, const MedianReporter &medians)
{
    const auto time = [&](const char *benchmark) {
        return TargetTable::Time{medians.seconds(benchmark), medians.cpuSeconds(benchmark)};
    };
    const double calculation = 50e-6;
    table.timeUnder(QStringLiteral("descent: OK of the bend radius dialog, with the value to measure"),
                    time("descent"), calculation);
    table.timeUnder(QStringLiteral("value to measure: \"output value meas.\""), time("valueToMeasure"), calculation);
    table.timeUnder(QStringLiteral("correction: \"centre roll descent correction\""), time("correction"),
                    calculation);
    table.timeUnder(QStringLiteral("spiral result, handed over to the job sheet"), time("spiralResult"), calculation);
    table.timeRatioAtMost(QStringLiteral("main window, construction to first paint, against a bare QMainWindow"),
                          time("firstPaintEingang"), time("firstPaintBare"), 1.25);
    // Fresh processes from the exec to the first paint, as at the operator's
    // start, against the text floor (a main window with one line of text)
    // and the bare window; offscreen, and under X where there is a display.
    const QStringList programs{QStringLiteral(START_PROGRAM), QStringLiteral(START_TEXT), QStringLiteral(START_BARE)};
    QStringList platforms{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.append(QStringLiteral("xcb"));
    for (const QString &platform : platforms) {
        const QList<StartComparison::Medians> starts = StartComparison::run(programs, platform, 30);
        const auto time = [](const StartComparison::Medians &m) {
            return TargetTable::Time{m.startSeconds, m.startCpuSeconds};
        };
        const QString where = platform == QStringLiteral("xcb") ? QStringLiteral("under X (Xvfb)")
                                                                : QStringLiteral("offscreen");
        table.timeRatioAtMost(QStringLiteral("fresh start, exec to first paint, %1, against the text floor").arg(where),
                              time(starts[0]), time(starts[1]), 1.15);
        table.timeRatioAtMost(QStringLiteral("the same against the bare window"), time(starts[0]), time(starts[2]),
                              1.25);
        table.memoryRatioAtMost(QStringLiteral("peak memory after the first paint, %1, against the text floor").arg(where),
                                starts[0].peakKib, starts[1].peakKib, 1.10);
        table.memoryRatioAtMost(QStringLiteral("the same against the bare window"), starts[0].peakKib,
                                starts[2].peakKib, 1.25);
    }
    table.countRatioAtMost(QStringLiteral("instructions, exec to first paint, offscreen, against the text floor "
                                          "(callgrind)"),
                           StartComparison::instructions(programs[0], QStringLiteral("offscreen")),
                           StartComparison::instructions(programs[1], QStringLiteral("offscreen")), 1.15);
    table.timeRatioAtMost(QStringLiteral("machine dialog opening on 100,000 records, against a bare QTableView "
                                         "over a QSqlTableModel on the same file"),
                          time("entryDialogMachine"), time("entryDialogBare"), 1.5);
    table.timeRatioAtMost(QStringLiteral("machine dialog opening on 100,000 records on a PostgreSQL server over "
                                         "loopback, against the same on the file"),
                          time("entryDialogMachineOnServer"), time("entryDialogMachine"), 2);
    struct AdviceBench
    {
        const char *where, *opening, *empty, *keystroke, *delivery, *newDelivery, *roundedNewDelivery;
    };
    for (const AdviceBench &bench : {AdviceBench{"in the file", "adviceOpeningFile", "adviceOpeningEmptyFile",
                                                 "adviceKeystrokeFile", "adviceOpeningDeliveryFile",
                                                 "adviceOpeningNewDeliveryFile", "adviceOpeningRoundedNewDeliveryFile"},
                                     AdviceBench{"on the server", "adviceOpeningServer", "adviceOpeningEmptyServer",
                                                 "adviceKeystrokeServer", "adviceOpeningDeliveryServer",
                                                 "adviceOpeningNewDeliveryServer",
                                                 "adviceOpeningRoundedNewDeliveryServer"}}) {
        table.timeAboveAtMost(QStringLiteral("bend radius dialog opening with 100,000 trials %1 (its group 500, "
                                             "its material known), against an empty log")
                                  .arg(QLatin1String(bench.where)),
                              time(bench.opening), time(bench.empty), 0.050);
        table.timeAboveAtMost(QStringLiteral("the same, all 100,000 in its group, of 500 deliveries, one of them on "
                                             "the job %1")
                                  .arg(QLatin1String(bench.where)),
                              time(bench.delivery), time(bench.empty), 0.050);
        table.timeAboveAtMost(QStringLiteral("the same, a delivery without trials on the job %1")
                                  .arg(QLatin1String(bench.where)),
                              time(bench.newDelivery), time(bench.empty), 0.050);
        table.timeAboveAtMost(QStringLiteral("the same, of a material with a rounded curve %1")
                                  .arg(QLatin1String(bench.where)),
                              time(bench.roundedNewDelivery), time(bench.empty), 0.050);
        table.timeUnder(QStringLiteral("one keystroke in its radius field, up to the repaint, 100,000 trials %1")
                            .arg(QLatin1String(bench.where)),
                        time(bench.keystroke), 0.016);
    }
    table.timeUnder(QStringLiteral("import of 100,000 records from CSV: reading and the preview"),
                    time("importPreview"), 2.0);
    table.timeUnder(QStringLiteral("the same: storing them in the machine table"), time("importStore"), 2.0);
    table.timeUnder(QStringLiteral("printing one job sheet to PDF"), time("printToPdf"), 0.1);
    table.sizeUnder(QStringLiteral("size of that PDF"), medians.counter("printToPdf", "bytes"), 200e3);
    table.holds(QStringLiteral("its text selectable"), QStringLiteral("pdftotext finds the order number"),
                medians.counter("printToPdf", "selectable"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication(app);
    // The tables are the files unless a benchmark says otherwise, whatever
    // the settings of the machine hold.
    TableLocation::setForThisRun(TableLocation());

    // Repetitions of different benchmarks take turns, so that other work on
    // the machine weighs on all of them alike. A flag given later wins.
    std::vector<char *> arguments{argv[0], const_cast<char *>("--benchmark_enable_random_interleaving=true")};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    MedianReporter medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    TargetTable table;
    fillTable(table, medians);
    std::puts("");
    table.print();
    return 0;
}
