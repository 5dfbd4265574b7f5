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
    qint64 peakKib = -1; // VmHWM; -1 where the system does not tell it

    bool valid() const { return firstPaintSeconds >= 0 && peakKib >= 0; }

    // The figures of this process, the timer started just before the window
    // was constructed; printed on standard output.
    static void print(const QElapsedTimer &sinceConstruction);

    // Runs the program under the offscreen platform and reads what it
    // printed; invalid figures when it failed.
    static StartFigures ofProgram(const QString &program);
};
