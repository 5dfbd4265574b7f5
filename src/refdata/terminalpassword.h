#pragma once

#include <QString>

#include <optional>

// A password typed at the terminal the program runs in, not shown while it
// is typed, for a run without windows (the command line's table commands).
// Nothing without a terminal (cron, a pipe): the run then goes without.
namespace TerminalPassword {

std::optional<QString> ask(const QString &prompt);

} // namespace TerminalPassword
