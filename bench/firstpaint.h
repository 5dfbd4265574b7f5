#pragma once

class QWidget;

enum class Shown {
    Maximised, // as the program shows its main window
    AtItsSize, // as a dialog shows
};

// Shows the window and returns once its first paint is done: the window and
// every visible child drawn and handed to the screen. False when no paint
// came within ten seconds.
bool showUntilFirstPaint(QWidget &window, Shown shown = Shown::Maximised);
