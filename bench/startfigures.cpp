#include "startfigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The peak resident memory of this process so far, in KiB.
qint64 peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // "VmHWM:     41236 kB". The file has no size, so it is read whole
    // rather than up to an end that QFile cannot see.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

double secondsOf(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return -1;
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

} // namespace

double StartFigures::threadCpuSeconds()
{
    return secondsOf(CLOCK_THREAD_CPUTIME_ID);
}

void StartFigures::printAndEnd(const QElapsedTimer &sinceConstruction, double cpuAtConstruction)
{
    // The clocks first, then what takes time to find out.
    const double now = secondsOf(CLOCK_MONOTONIC);
    const double processCpu = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    const double seconds = sinceConstruction.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpuAtConstruction;
    std::printf("painted at: %.9f s\nprocess CPU: %.9f s\nfirst paint: %.9f s\nfirst paint CPU: %.9f s\n"
                "peak memory: %lld KiB\n",
                now, processCpu, seconds, cpu, static_cast<long long>(peakResidentKib()));
    std::fflush(stdout);
    std::_Exit(0);
}

StartFigures StartFigures::ofProgram(const QString &program, const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    const double started = secondsOf(CLOCK_MONOTONIC);
    process.start();
    StartFigures figures;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        figures.error = QStringLiteral("%1 failed on %2 (exit code %3): %4")
                            .arg(program, platform, QString::number(process.exitCode()),
                                 QString::fromLocal8Bit(process.readAllStandardError()));
        return figures;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed().split(' ').value(0);
        if (name == "painted at")
            figures.startSeconds = value.toDouble() - started;
        else if (name == "process CPU")
            figures.startCpuSeconds = value.toDouble();
        else if (name == "first paint")
            figures.firstPaintSeconds = value.toDouble();
        else if (name == "first paint CPU")
            figures.firstPaintCpuSeconds = value.toDouble();
        else if (name == "peak memory")
            figures.peakKib = value.toLongLong();
    }
    return figures;
}
