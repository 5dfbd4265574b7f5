#include "terminalpassword.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The signals that end or stop the program from the terminal while it
// asks: each gives the terminal back as it was, echo on, before its own
// action.
constexpr int Signals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGTSTP};

// Read by the handlers: set before they are installed, cleared after
// they are taken away.
volatile sig_atomic_t askingTerminal = -1;
termios shownTerminal{};
termios hiddenTerminal{};

struct sigaction previous[sizeof(Signals) / sizeof(Signals[0])];

void restoreAndRaise(int signal);

void install(int signal)
{
    struct sigaction action{};
    action.sa_handler = restoreAndRaise;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// Only calls safe in a signal handler.
void restoreAndRaise(int signal)
{
    const int terminal = askingTerminal;
    if (terminal >= 0)
        ::tcsetattr(terminal, TCSANOW, &shownTerminal);
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    // Back from a stop: still asking, so hidden again.
    if (terminal >= 0)
        ::tcsetattr(terminal, TCSANOW, &hiddenTerminal);
    install(signal);
}

void guard(int terminal, const termios &shown, const termios &hidden)
{
    shownTerminal = shown;
    hiddenTerminal = hidden;
    askingTerminal = terminal;
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        struct sigaction action{};
        action.sa_handler = restoreAndRaise;
        sigemptyset(&action.sa_mask);
        ::sigaction(Signals[i], &action, &previous[i]);
    }
}

void unguard()
{
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &previous[i], nullptr);
    askingTerminal = -1;
}

// The line typed, without its end; nothing at the end of input.
std::optional<QByteArray> readLine(int terminal)
{
    QByteArray line;
    char c = 0;
    while (true) {
        const ssize_t got = ::read(terminal, &c, 1);
        // Back from a stop (Ctrl-Z, then fg): the question goes on.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        if (c == '\n' || c == '\r')
            return line;
        line.append(c);
    }
}

void write(int terminal, const QByteArray &text)
{
    [[maybe_unused]] const ssize_t written = ::write(terminal, text.constData(), size_t(text.size()));
}

} // namespace

namespace TerminalPassword {

std::optional<QString> ask(const QString &prompt)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;
    // Never asked where what is typed would show.
    termios before{};
    termios hidden{};
    if (::tcgetattr(terminal, &before) != 0) {
        ::close(terminal);
        return std::nullopt;
    }
    hidden = before;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    hidden.c_lflag |= ECHONL;
    guard(terminal, before, hidden);
    if (::tcsetattr(terminal, TCSAFLUSH, &hidden) != 0) {
        unguard();
        ::close(terminal);
        return std::nullopt;
    }
    write(terminal, prompt.toLocal8Bit() + ' ');
    std::optional<QByteArray> line = readLine(terminal);
    ::tcsetattr(terminal, TCSAFLUSH, &before);
    unguard();
    // The end of input (Ctrl-D) leaves no line end of its own: what the
    // program says next starts on a line of its own.
    if (!line)
        write(terminal, "\n");
    ::close(terminal);
    if (!line)
        return std::nullopt;
    const QString password = QString::fromLocal8Bit(*line);
    // The bytes typed are not left in memory beyond the text handed on.
    line->fill('\0');
    return password;
}

} // namespace TerminalPassword
