#include "startfigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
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

} // namespace

double StartFigures::threadCpuSeconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return -1;
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

void StartFigures::print(const QElapsedTimer &sinceConstruction, double cpuAtConstruction)
{
    const double seconds = sinceConstruction.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpuAtConstruction;
    std::printf("first paint: %.9f s\nfirst paint CPU: %.9f s\npeak memory: %lld KiB\n", seconds, cpu,
                static_cast<long long>(peakResidentKib()));
    std::fflush(stdout);
}

StartFigures StartFigures::ofProgram(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    StartFigures figures;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return figures;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (line.startsWith("first paint:"))
            figures.firstPaintSeconds = words.value(2).toDouble();
        else if (line.startsWith("first paint CPU:"))
            figures.firstPaintCpuSeconds = words.value(3).toDouble();
        else if (line.startsWith("peak memory:"))
            figures.peakKib = words.value(2).toLongLong();
    }
    return figures;
}
