#include "runlog.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <unistd.h>
#include <utility>

namespace {

// Kept in plain buffers, so that a crash handler can write them out
// without allocating.
constexpr int Kept = 20;
constexpr int LineLength = 240;
char g_header[LineLength];
char g_actions[Kept][LineLength];
int g_index = -1;
bool g_active = false;

QString g_critical;
QtMessageHandler g_previousHandler = nullptr;
std::terminate_handler g_previousTerminate = nullptr;
constexpr int Signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previousActions[std::size(Signals)];

void writeOut(const char *text)
{
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(written);
}

void writeReplay()
{
    writeOut(g_header);
    writeOut("\n");
    for (int back = Kept - 1; back >= 0; --back) {
        const int index = g_index - back;
        if (index < 0)
            continue;
        writeOut("  ");
        writeOut(g_actions[index % Kept]);
        writeOut("\n");
    }
}

void restoreSignals()
{
    for (size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &g_previousActions[i], nullptr);
}

// Tells the replay, then leaves the signal to the handler from before the
// run (the test library's, a sanitizer's, or the default): a fault comes
// again as the faulting instruction runs again, an abort is raised again.
void onCrash(int signal)
{
    if (g_active) {
        g_active = false;
        writeOut("\nRandom run crashed.\n");
        writeReplay();
    }
    restoreSignals();
    if (signal == SIGABRT)
        std::raise(signal);
}

void onTerminate()
{
    if (g_active) {
        g_active = false;
        writeOut("\nAn exception ended the random run.\n");
        writeReplay();
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform says so each time a window is raised; that is
    // no news.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtCriticalMsg && g_critical.isEmpty())
        g_critical = message;
    if (type == QtFatalMsg && g_active) {
        g_active = false;
        writeOut("\nQt gave a fatal message in the random run.\n");
        writeReplay();
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

RunLog::RunLog(unsigned seed, const QString &locale)
{
    std::snprintf(g_header, sizeof g_header, "Replay with ARCOVAN_SEED=%u ARCOVAN_LOCALE=%s", seed,
                  locale.toUtf8().constData());
    g_index = -1;
    g_active = true;
    g_critical.clear();
    g_previousHandler = qInstallMessageHandler(onMessage);
    g_previousTerminate = std::set_terminate(onTerminate);
    struct sigaction crash = {};
    crash.sa_handler = onCrash;
    sigemptyset(&crash.sa_mask);
    for (size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &crash, &g_previousActions[i]);
}

RunLog::~RunLog()
{
    g_active = false;
    restoreSignals();
    std::set_terminate(g_previousTerminate);
    qInstallMessageHandler(g_previousHandler);
}

void RunLog::begin(int index)
{
    g_index = index;
    g_actions[index % Kept][0] = 0;
}

void RunLog::describe(const QString &action)
{
    const int index = g_index;
    const QByteArray line = QStringLiteral("#%1 %2").arg(index).arg(action).toUtf8();
    qstrncpy(g_actions[index % Kept], line.constData(), LineLength);
}

QString RunLog::takeCriticalMessage()
{
    return std::exchange(g_critical, QString());
}

void RunLog::report(const QString &problem) const
{
    qInfo("Random run failed at action #%d: %s", g_index, qPrintable(problem));
    qInfo("%s", g_header);
    for (int back = Kept - 1; back >= 0; --back) {
        const int index = g_index - back;
        if (index >= 0)
            qInfo("  %s", g_actions[index % Kept]);
    }
}
