#pragma once

class QWidget;

// Shows the window maximised, as the program shows its main window, and
// returns once its first paint is done: the window and every visible child
// drawn and handed to the screen. False when no paint came within ten
// seconds.
bool showUntilFirstPaint(QWidget &window);
