#pragma once

#include <QStringList>

// The options Qt's window toolkit takes from the command line for itself
// (-platform offscreen, -style fusion, -display :1, ...), with one dash or
// two, as QApplication removes them before the program reads its own.
namespace ToolkitOptions {

// The arguments without the toolkit's options and their values, for a run
// that reads its options before QApplication exists or without one.
QStringList removed(const QStringList &arguments);

} // namespace ToolkitOptions
