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
enum class Ending { Answer, EndOfInput, Interrupt, Terminate };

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
}

void TestTerminalPassword::terminalGivenBack()
{
    QFETCH(Ending, ending);
    QFETCH(int, signal);
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    QVERIFY(child >= 0);
    if (child == 0)
        asking();
    // The parent's own hold on the terminal, so that its modes outlive the
    // child.
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    QVERIFY(echoes(terminal));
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
    }
    if (signal == 0) {
        QVERIFY2(seen.contains(ending == Ending::Answer ? "got:" + Typed.toUpper() : QByteArray("none")),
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
