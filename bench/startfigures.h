#pragma once

#include <QString>

class QElapsedTimer;

// What a freshly started program reports about its start: how long its
// window took from construction to first paint, and the peak memory of the
// process at that moment. The small programs peak_program and peak_bare
// print these; the benchmark runs them and reads them back.
struct StartFigures
{
    double firstPaintSeconds = -1;
    double firstPaintCpuSeconds = -1; // of the main thread
    qint64 peakKib = -1;              // VmHWM; -1 where the system does not tell it

    bool valid() const { return firstPaintSeconds >= 0 && firstPaintCpuSeconds >= 0 && peakKib >= 0; }

    // The CPU time of the calling thread so far.
    static double threadCpuSeconds();

    // The figures of this process, both clocks read just before the window
    // was constructed; printed on standard output.
    static void print(const QElapsedTimer &sinceConstruction, double cpuAtConstruction);

    // Runs the program under the offscreen platform and reads what it
    // printed; invalid figures when it failed.
    static StartFigures ofProgram(const QString &program);
};
