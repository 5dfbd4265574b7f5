#pragma once

class QApplication;

// The application's name and maker, which the settings' file is found by:
// the same with and without windows.
void nameApplication();
// Settings of the whole application that must be made before the first
// window: its name and the widget style every window is drawn in.
void prepareApplication(QApplication &app);
