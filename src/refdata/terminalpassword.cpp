#include "terminalpassword.h"

#include <QByteArray>

#include <cstdio>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The line typed, without its end; nothing at the end of input.
std::optional<QByteArray> readLine(int terminal)
{
    QByteArray line;
    char c = 0;
    while (true) {
        const ssize_t got = ::read(terminal, &c, 1);
        if (got <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        if (c == '\n' || c == '\r')
            return line;
        line.append(c);
    }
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
    if (::tcsetattr(terminal, TCSAFLUSH, &hidden) != 0) {
        ::close(terminal);
        return std::nullopt;
    }
    const QByteArray text = prompt.toLocal8Bit() + ' ';
    [[maybe_unused]] const ssize_t written = ::write(terminal, text.constData(), size_t(text.size()));
    std::optional<QByteArray> line = readLine(terminal);
    ::tcsetattr(terminal, TCSAFLUSH, &before);
    ::close(terminal);
    if (!line)
        return std::nullopt;
    const QString password = QString::fromLocal8Bit(*line);
    // The bytes typed are not left in memory beyond the text handed on.
    line->fill('\0');
    return password;
}

} // namespace TerminalPassword
