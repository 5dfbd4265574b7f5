// The least a window program pays that shows a word: a main window with one
// line of text, shown maximised up to its first paint; then prints its start
// figures and ends. Against the bare window it adds the font database, the
// shaping of the line and its glyphs: what every program with text pays.
#include "firstpaint.h"
#include "startfigures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const double cpu = StartFigures::threadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Arcovan"), &window));
    if (!showUntilFirstPaint(window))
        return 1;
    StartFigures::printAndEnd(timer, cpu);
}
