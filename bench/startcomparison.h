#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Fresh starts of several programs (the arcovan_start_* programs), taking
// turns so that other work on the machine weighs on each alike.
class StartComparison
{
public:
    // The medians over the starts of one program; NaN where a start failed.
    struct Medians
    {
        double startSeconds;
        double startCpuSeconds;
        double firstPaintSeconds;
        double firstPaintCpuSeconds;
        double peakKib;
    };

    // Starts each program the given number of times on the Qt platform
    // (offscreen, xcb), one start of each per round, each round in an order
    // drawn at random. The medians in the order of the programs.
    static QList<Medians> run(const QStringList &programs, const QString &platform, int rounds);

    // The instructions one start of the program carries out from its exec to
    // its first paint, counted by valgrind's callgrind: the same from run
    // to run, whatever else the machine does. NaN where valgrind is missing
    // or the start failed.
    static double instructions(const QString &program, const QString &platform);
};
