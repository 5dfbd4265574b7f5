#pragma once

#include <optional>

class QCommandLineParser;

// The command-line options about the reference tables:
//   --tables WHERE            "files", or postgresql://user@host:port/db?sslmode=...,
//                             for this run (a desktop entry an administrator prepares)
//   --copy-tables-to-server   copies the working folder's tables to the server
//                             named by --tables or the settings, then ends
namespace TablesOptions {

void add(QCommandLineParser &parser);
// Whether the options end the run at the command line: the copy, or a
// place that is no place in form.
bool endsTheRun(const QCommandLineParser &parser);
// Applies the options; an exit code when the program ends here.
std::optional<int> apply(const QCommandLineParser &parser);

} // namespace TablesOptions
