#pragma once

class QApplication;

// Settings of the whole application that must be made before the first
// window: its name and the widget style every window is drawn in.
void prepareApplication(QApplication &app);
