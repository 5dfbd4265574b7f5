// The password asked at the terminal, under a pseudo-terminal: hidden while
// it is typed, and the terminal as it was after the answer, the end of
// input and the signals that end the program while it asks.

#include "terminalpassword.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray Prompt = "Password for the tables:";
const QByteArray Typed = "geheim42";

// How the test ends the question.
enum class Ending { Answer, EndOfInput, Interrupt, Terminate, Suspend };

// The child: asks, says what came back (in upper case, so that the typed
// text itself shows only where the terminal echoed it), waits for a line.
[[noreturn]] void asking()
{
    const std::optional<QString> answer = TerminalPassword::ask(QString::fromLatin1(Prompt));
    const QByteArray said = answer ? "got:" + answer->toUpper().toLatin1() + "\n" : QByteArray("none\n");
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, said.constData(), size_t(said.size()));
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
    ::_exit(0);
}

// The same in a process group of its own in the terminal's foreground, as
// a shell starts a program: a stop (Ctrl-Z) stops it there, where the
// session's first group, which has no shell above it, would not be
// stopped.
[[noreturn]] void askingInForeground()
{
    const pid_t asker = ::fork();
    if (asker == 0) {
        ::setpgid(0, 0);
        std::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(STDIN_FILENO, ::getpid());
        std::signal(SIGTTOU, SIG_DFL);
        asking();
    }
    int status = 0;
    ::waitpid(asker, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100);
}

// Whether the terminal echoes, as wanted, within 5 s.
bool becomes(int terminal, bool echoing);

// What the master reads until the text appears or 10 s pass.
QByteArray readUntil(int master, QByteArray &seen, const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(text) && clock.elapsed() < 10000) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            break;
        seen.append(buffer, got);
    }
    return seen;
}

bool echoes(int terminal)
{
    termios now{};
    ::tcgetattr(terminal, &now);
    return (now.c_lflag & ECHO) != 0;
}

bool becomes(int terminal, bool echoing)
{
    QElapsedTimer clock;
    clock.start();
    while (echoes(terminal) != echoing && clock.elapsed() < 5000)
        QTest::qSleep(20);
    return echoes(terminal) == echoing;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestTerminalPassword : public QObject
{
    Q_OBJECT

private slots:
    void terminalGivenBack_data();
    void terminalGivenBack();
};

void TestTerminalPassword::terminalGivenBack_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("signal"); // what ends the child, 0 for its own end
    QTest::newRow("answer typed") << Ending::Answer << 0;
    QTest::newRow("Ctrl-D") << Ending::EndOfInput << 0;
    QTest::newRow("Ctrl-C") << Ending::Interrupt << SIGINT;
    QTest::newRow("SIGTERM") << Ending::Terminate << SIGTERM;
    QTest::newRow("Ctrl-Z, then on again") << Ending::Suspend << 0;
}

void TestTerminalPassword::terminalGivenBack()
{
    QFETCH(Ending, ending);
    QFETCH(int, signal);
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    QVERIFY(child >= 0);
    if (child == 0) {
        if (ending == Ending::Suspend)
            askingInForeground();
        asking();
    }
    // The parent's own hold on the terminal, so that its modes outlive the
    // child.
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    QByteArray seen;
    readUntil(master, seen, Prompt);
    QVERIFY2(seen.contains(Prompt), seen.constData());
    QVERIFY2(!echoes(terminal), "echo on while the password is asked");
    switch (ending) {
    case Ending::Answer:
        QCOMPARE(::write(master, Typed + "\n", size_t(Typed.size() + 1)), Typed.size() + 1);
        readUntil(master, seen, "got:");
        readUntil(master, seen, "\n");
        break;
    case Ending::EndOfInput:
        QCOMPARE(::write(master, "\x04", 1), 1);
        readUntil(master, seen, "none");
        break;
    case Ending::Interrupt:
        QCOMPARE(::write(master, "\x03", 1), 1);
        break;
    case Ending::Terminate:
        ::kill(child, SIGTERM);
        break;
    case Ending::Suspend:
        QCOMPARE(::write(master, "\x1a", 1), 1);
        QVERIFY2(becomes(terminal, true), "echo off while the program is stopped");
        // The master tells the terminal's foreground group.
        QVERIFY(::tcgetpgrp(master) > 1);
        ::kill(-::tcgetpgrp(master), SIGCONT);
        QVERIFY2(becomes(terminal, false), "echo on again when the question goes on");
        QCOMPARE(::write(master, Typed + "\n", size_t(Typed.size() + 1)), Typed.size() + 1);
        readUntil(master, seen, "got:");
        readUntil(master, seen, "\n");
        break;
    }
    if (signal == 0) {
        QVERIFY2(seen.contains(ending == Ending::EndOfInput ? QByteArray("none") : "got:" + Typed.toUpper()),
                 seen.constData());
        QVERIFY2(echoes(terminal), "echo still off after the question");
        QCOMPARE(::write(master, "\n", 1), 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (signal == 0) {
        QVERIFY(WIFEXITED(status));
    } else {
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, "the signal's own end, as without the question");
    }
    QVERIFY2(echoes(terminal), "echo left off");
    // Nothing typed shows; after Ctrl-D the next words start a new line.
    QVERIFY2(!seen.contains(Typed), seen.constData());
    if (ending == Ending::EndOfInput)
        QVERIFY2(seen.contains(Prompt + " \r\nnone") || seen.contains(Prompt + " \nnone"), seen.constData());
    ::close(terminal);
    ::close(master);
}

QTEST_GUILESS_MAIN(TestTerminalPassword)
#include "tst_terminalpassword.moc"
