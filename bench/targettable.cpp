#include "targettable.h"

#include <cmath>
#include <cstdio>

namespace {

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString duration(double seconds)
{
    if (seconds < 1e-3)
        return number(seconds * 1e6, 2) + QStringLiteral(" µs");
    return number(seconds * 1e3, 1) + QStringLiteral(" ms");
}

QString times(double ratio)
{
    return number(ratio, 2) + QStringLiteral("×");
}

QString mebibytes(double kib)
{
    return number(kib / 1024, 1) + QStringLiteral(" MiB");
}

} // namespace

void TargetTable::add(const QString &measure, const QString &target, double figure, const QString &text,
                      bool met)
{
    if (std::isnan(figure))
        m_rows.append({measure, target, QStringLiteral("not measured"), std::nullopt});
    else
        m_rows.append({measure, target, text, met});
}

void TargetTable::timeUnder(const QString &measure, Time time, double limit)
{
    const QString text = duration(time.real) + QStringLiteral(" (CPU ") + duration(time.cpu) + QStringLiteral(")");
    add(measure, QStringLiteral("under ") + duration(limit), time.real, text, time.real < limit);
}

void TargetTable::timeRatioAtMost(const QString &measure, Time time, Time reference, double limit)
{
    const double ratio = time.real / reference.real;
    QString text = times(ratio) + QStringLiteral(" (") + duration(time.real) + QStringLiteral(" against ")
                   + duration(reference.real);
    if (!std::isnan(time.cpu) && !std::isnan(reference.cpu))
        text += QStringLiteral("; CPU ") + times(time.cpu / reference.cpu) + QStringLiteral(": ") + duration(time.cpu)
                + QStringLiteral(" against ") + duration(reference.cpu);
    add(measure, QStringLiteral("at most ") + times(limit), ratio, text + QStringLiteral(")"), ratio <= limit);
}

void TargetTable::timeAboveAtMost(const QString &measure, Time time, Time reference, double limit)
{
    const double above = time.real - reference.real;
    const QString text = duration(above) + QStringLiteral(" more (") + duration(time.real) + QStringLiteral(" against ")
                         + duration(reference.real) + QStringLiteral(")");
    add(measure, QStringLiteral("at most ") + duration(limit) + QStringLiteral(" more"), above, text, above <= limit);
}

void TargetTable::memoryRatioAtMost(const QString &measure, double kib, double referenceKib, double limit)
{
    const double ratio = kib / referenceKib;
    const QString text = times(ratio) + QStringLiteral(" (") + mebibytes(kib) + QStringLiteral(" against ")
                         + mebibytes(referenceKib) + QStringLiteral(")");
    add(measure, QStringLiteral("at most ") + times(limit), ratio, text, ratio <= limit);
}

void TargetTable::countRatioAtMost(const QString &measure, double count, double referenceCount, double limit)
{
    const double ratio = count / referenceCount;
    const QString text = times(ratio) + QStringLiteral(" (") + number(count / 1e6, 1) + QStringLiteral(" million against ")
                         + number(referenceCount / 1e6, 1) + QStringLiteral(" million)");
    add(measure, QStringLiteral("at most ") + times(limit), ratio, text, ratio <= limit);
}

void TargetTable::sizeUnder(const QString &measure, double bytes, double limitBytes)
{
    const auto kb = [](double b) { return number(b / 1000, 1) + QStringLiteral(" KB"); };
    add(measure, QStringLiteral("under ") + kb(limitBytes), bytes, kb(bytes), bytes < limitBytes);
}

void TargetTable::holds(const QString &measure, const QString &target, double truth)
{
    add(measure, target, truth, truth > 0 ? QStringLiteral("yes") : QStringLiteral("no"), truth > 0);
}

void TargetTable::print() const
{
    QString table = QStringLiteral("| measure | target | figure | |\n|---|---|---|---|\n");
    for (const Row &row : m_rows) {
        const QString verdict = !row.met ? QString() : *row.met ? QStringLiteral("met") : QStringLiteral("**missed**");
        table += QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(row.measure, row.target, row.figure, verdict);
    }
    std::fputs(table.toUtf8().constData(), stdout);
    std::fflush(stdout);
}
