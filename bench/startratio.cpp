// Prints Arcovan's start-up against the least a window program with text
// pays (a main window with one line of text) and against a bare window:
// fresh starts, exec to the first paint of the maximised main window, as
// ratios of time, CPU time and peak memory; with --instructions also the
// instructions counted by callgrind, which do not wander with the load of
// the machine. scripts/startratio.sh builds and runs it. With --against, the
// start program of another build (an earlier commit's) takes its turns in
// the same run, so that both are measured on the machine as it is then.
#include "startcomparison.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

QString ratio(double value, double reference)
{
    return std::isnan(value) || std::isnan(reference) ? QStringLiteral("  —  ")
                                                      : QString::number(value / reference, 'f', 3) + QStringLiteral("×");
}

void printLine(const char *measure, double program, double text, double bare, double scale, const char *unit,
               int decimals)
{
    const auto figure = [&](double value) { return QString::number(value * scale, 'f', decimals) + QLatin1String(unit); };
    std::printf("  %-6s %s against the text floor, %s against the bare window (%s; text %s, bare %s)\n", measure,
                qPrintable(ratio(program, text)), qPrintable(ratio(program, bare)), qPrintable(figure(program)),
                qPrintable(figure(text)), qPrintable(figure(bare)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Arcovan's start-up against a window with one line of text"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Fresh starts of each program."),
                                        QStringLiteral("count"), QStringLiteral("60"));
    const QCommandLineOption platformOption(
        QStringLiteral("platform"), QStringLiteral("Qt platform to start on: offscreen, xcb (repeatable)."),
        QStringLiteral("name"));
    const QCommandLineOption instructionsOption(QStringLiteral("instructions"),
                                                QStringLiteral("Also count instructions with callgrind."));
    const QCommandLineOption againstOption(
        QStringLiteral("against"), QStringLiteral("The start program of another build, measured in the same run."),
        QStringLiteral("program"));
    parser.addOptions({runsOption, platformOption, instructionsOption, againstOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    QStringList platforms = parser.values(platformOption);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("offscreen")};

    QStringList programs{QStringLiteral(START_PROGRAM), QStringLiteral(START_TEXT), QStringLiteral(START_BARE)};
    if (parser.isSet(againstOption))
        programs.append(parser.value(againstOption));
    bool allStarted = true;
    for (const QString &platform : platforms) {
        const QList<StartComparison::Medians> medians = StartComparison::run(programs, platform, runs);
        const StartComparison::Medians &program = medians[0], &text = medians[1], &bare = medians[2];
        std::printf("%s, median of %d alternating fresh starts, exec to the first paint:\n", qPrintable(platform),
                    runs);
        printLine("time", program.startSeconds, text.startSeconds, bare.startSeconds, 1e3, " ms", 1);
        printLine("CPU", program.startCpuSeconds, text.startCpuSeconds, bare.startCpuSeconds, 1e3, " ms", 1);
        printLine("peak", program.peakKib, text.peakKib, bare.peakKib, 1.0 / 1024, " MiB", 1);
        if (medians.size() > 3) {
            const StartComparison::Medians &other = medians[3];
            std::printf("  the other build (%s):\n", qPrintable(programs[3]));
            printLine("time", other.startSeconds, text.startSeconds, bare.startSeconds, 1e3, " ms", 1);
            printLine("CPU", other.startCpuSeconds, text.startCpuSeconds, bare.startCpuSeconds, 1e3, " ms", 1);
            printLine("peak", other.peakKib, text.peakKib, bare.peakKib, 1.0 / 1024, " MiB", 1);
        }
        allStarted = allStarted && !std::isnan(program.startSeconds) && !std::isnan(text.startSeconds)
                     && !std::isnan(bare.startSeconds);
        if (parser.isSet(instructionsOption)) {
            std::printf("%s, instructions from the exec to the first paint (callgrind):\n", qPrintable(platform));
            const double text = StartComparison::instructions(programs[1], platform);
            const double bare = StartComparison::instructions(programs[2], platform);
            printLine("instr.", StartComparison::instructions(programs[0], platform), text, bare, 1e-6, " M", 1);
            if (programs.size() > 3)
                printLine("other", StartComparison::instructions(programs[3], platform), text, bare, 1e-6, " M", 1);
        }
        std::fflush(stdout);
    }
    return allStarted ? 0 : 1;
}
