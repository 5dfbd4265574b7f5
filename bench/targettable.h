#pragma once

#include <QList>
#include <QString>

#include <optional>

// The measures beside their targets, printed as a Markdown table for the
// developers' notes (docs/development.md, "Benchmarks"). A figure that is NaN was not measured: the row says so and counts
// neither as met nor as missed.
class TargetTable
{
public:
    // A median time: real, as the operator waits for it, and the CPU time
    // of the thread that did the work. Where other work shares the machine,
    // real time is CPU time plus waiting for a core. The targets are judged
    // on real time.
    struct Time
    {
        double real;
        double cpu;
    };

    void timeUnder(const QString &measure, Time time, double limit);
    // The time at most limit times the reference time.
    void timeRatioAtMost(const QString &measure, Time time, Time reference, double limit);
    // The time at most limit seconds longer than the reference time.
    void timeAboveAtMost(const QString &measure, Time time, Time reference, double limit);
    // Counts (instructions) at most limit times the reference count.
    void countRatioAtMost(const QString &measure, double count, double referenceCount, double limit);
    void memoryRatioAtMost(const QString &measure, double kib, double referenceKib, double limit);
    void sizeUnder(const QString &measure, double bytes, double limitBytes);
    void holds(const QString &measure, const QString &target, double truth);

    void print() const;

private:
    struct Row
    {
        QString measure;
        QString target;
        QString figure;
        std::optional<bool> met;
    };

    void add(const QString &measure, const QString &target, double figure, const QString &text, bool met);

    QList<Row> m_rows;
};
