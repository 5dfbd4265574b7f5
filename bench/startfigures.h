#pragma once

#include <QString>

class QElapsedTimer;

// What a freshly started program reports about its start: when its first
// paint was done, the time from its window's construction to that paint, the
// CPU time spent so far and the peak memory of the process at that moment.
// The small programs arcovan_start_* print these; the benchmarks run them and
// read them back.
struct StartFigures
{
    double startSeconds = -1;         // from the exec to the end of the first paint
    double startCpuSeconds = -1;      // of the whole process, all threads, over the same
    double firstPaintSeconds = -1;    // from the window's construction to the end of the first paint
    double firstPaintCpuSeconds = -1; // of the main thread, over the same
    qint64 peakKib = -1;              // VmHWM; -1 where the system does not tell it
    QString error;                    // why the start failed

    bool valid() const
    {
        return startSeconds >= 0 && startCpuSeconds >= 0 && firstPaintSeconds >= 0 && firstPaintCpuSeconds >= 0
               && peakKib >= 0;
    }

    // The CPU time of the calling thread so far.
    static double threadCpuSeconds();

    // Prints the figures of this process on standard output, both clocks
    // read just before the window was constructed, and ends the process at
    // once: what a program does after its first paint is not its start.
    [[noreturn]] static void printAndEnd(const QElapsedTimer &sinceConstruction, double cpuAtConstruction);

    // Runs the program on the Qt platform given (offscreen, xcb) and reads
    // what it printed; invalid figures when it failed.
    static StartFigures ofProgram(const QString &program, const QString &platform = QStringLiteral("offscreen"));
};
