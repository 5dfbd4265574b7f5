// Runs every benchmark, starts the program and a bare Qt window program a
// few times each for their first paint and peak memory, and prints the
// figures beside their targets. Google Benchmark's flags apply
// (--benchmark_filter and so on); a benchmark filtered out shows as not
// measured.
#include "application.h"
#include "medianreporter.h"
#include "startfigures.h"
#include "targettable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The median start figures of five fresh starts of the program; NaN when
// a start failed.
struct MedianStart
{
    TargetTable::Time firstPaint{std::nan(""), std::nan("")};
    double peakKib = std::nan("");
};

MedianStart medianStart(const QString &program)
{
    constexpr int Starts = 5;
    std::vector<double> times, cpuTimes, peaks;
    for (int start = 0; start < Starts; ++start) {
        const StartFigures figures = StartFigures::ofProgram(program);
        if (!figures.valid())
            return {};
        times.push_back(figures.firstPaintSeconds);
        cpuTimes.push_back(figures.firstPaintCpuSeconds);
        peaks.push_back(double(figures.peakKib));
    }
    const auto median = [](std::vector<double> &values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {{median(times), median(cpuTimes)}, median(peaks)};
}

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
    // The same once more in fresh processes, where the first window also
    // sets up fonts and style, as at the operator's start.
    const MedianStart program = medianStart(QStringLiteral(START_PROGRAM));
    const MedianStart bare = medianStart(QStringLiteral(START_BARE));
    table.timeRatioAtMost(QStringLiteral("the same, each the first window of a freshly started program"),
                          program.firstPaint, bare.firstPaint, 1.25);
    table.memoryRatioAtMost(QStringLiteral("peak memory after the first paint, against a bare Qt window program"),
                            program.peakKib, bare.peakKib, 1.25);
    table.timeRatioAtMost(QStringLiteral("machine dialog opening on 100,000 records, against a bare QTableView "
                                         "over a QSqlTableModel on the same file"),
                          time("entryDialogMachine"), time("entryDialogBare"), 1.5);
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
