// The smallest Qt window program: an empty main window, shown maximised up
// to its first paint; then prints the time from the window's construction to
// that paint and the peak memory, and ends.
#include "firstpaint.h"
#include "startfigures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const double cpu = StartFigures::threadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QMainWindow window;
    if (!showUntilFirstPaint(window))
        return 1;
    StartFigures::printAndEnd(timer, cpu);
}
