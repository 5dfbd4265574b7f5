#include "startcomparison.h"

#include "startfigures.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

QList<StartComparison::Medians> StartComparison::run(const QStringList &programs, const QString &platform,
                                                     int rounds)
{
    const qsizetype count = programs.size();
    std::vector<std::vector<StartFigures>> starts(static_cast<size_t>(count));
    std::vector<bool> failed(size_t(count), false);
    // Each round in an order of its own, drawn at random: a start is slower
    // right after a heavy one, so a fixed order, even a turning one, that
    // puts one program after Arcovan's start more often than another weighs
    // on it alone. Seeded, so that a run can be repeated.
    std::mt19937 random(2612);
    std::vector<size_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), size_t(0));
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const size_t program : order) {
            if (failed[program])
                continue;
            // Now and then a start cannot reach a busy X server; the next
            // start can. A program that fails three times in a row has failed.
            StartFigures figures;
            for (int attempt = 0; attempt < 3 && !figures.valid(); ++attempt)
                figures = StartFigures::ofProgram(programs[qsizetype(program)], platform);
            if (figures.valid()) {
                starts[program].push_back(figures);
            } else {
                std::fprintf(stderr, "%s\n", qPrintable(figures.error));
                failed[program] = true;
            }
        }
    }
    QList<Medians> medians;
    for (size_t program = 0; program < size_t(count); ++program) {
        const auto of = [&](auto figure) {
            if (failed[program])
                return std::nan("");
            std::vector<double> values;
            for (const StartFigures &figures : starts[program])
                values.push_back(double(figure(figures)));
            return median(values);
        };
        medians.append({of([](const StartFigures &f) { return f.startSeconds; }),
                        of([](const StartFigures &f) { return f.startCpuSeconds; }),
                        of([](const StartFigures &f) { return f.firstPaintSeconds; }),
                        of([](const StartFigures &f) { return f.firstPaintCpuSeconds; }),
                        of([](const StartFigures &f) { return double(f.peakKib); })});
    }
    return medians;
}

double StartComparison::instructions(const QString &program, const QString &platform)
{
    // The programs end right after their first paint, so the count of the
    // whole run is that of the start.
    QProcess valgrind;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    valgrind.setProcessEnvironment(environment);
    valgrind.start(QStringLiteral("valgrind"),
                   {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"), program});
    if (!valgrind.waitForFinished(300000) || valgrind.exitStatus() != QProcess::NormalExit
        || valgrind.exitCode() != 0)
        return std::nan("");
    // "==1234== Collected : 98765432"
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch match = collected.match(QString::fromLocal8Bit(valgrind.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}
