// Arcovan as it starts (see src/main.cpp), up to the first paint of its main
// window; then prints the time from the window's construction to that paint
// and the peak memory, and ends.
#include "application.h"
#include "eingang.h"
#include "firstpaint.h"
#include "startfigures.h"
#include "translation.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    const Translation translation(Translation::choose(QString()));
    const double cpu = StartFigures::threadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    Eingang window;
    if (!showUntilFirstPaint(window))
        return 1;
    StartFigures::printAndEnd(timer, cpu);
}
