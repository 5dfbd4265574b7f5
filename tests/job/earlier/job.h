#pragma once

#include "jobvalue.h"

#include <QMap>
#include <QString>

#include <optional>

// One bending job as it is kept in a file: everything the operator needs
// to bend the part again. The job sheet's texts and which of its labels and
// boxes are shown, the correction's colour, whether txtmw holds the segment
// height the correction wrote rather than a gauge reading, the print
// window's order number, and the spiral window's inputs when it was used.
struct Job
{
    QMap<QString, JobValue> texts; // by field: Job::Fields
    QMap<QString, bool> shown;     // by element: Job::Elements
    bool correctionRed = false;    // txtzuko in red: a correction asks for one
    bool measuredIsSegmentHeight = false;
    QString order;
    std::optional<QMap<QString, JobValue>> spiral; // by field: Job::SpiralInputs

    // The job sheet's fields, in the order in which a job goes onto the
    // sheet: txtdz before txtar and txtmw, whose texts its change reaction
    // overwrites.
    static const QStringList &fields();
    // The labels and boxes whose visibility belongs to the job.
    static const QStringList &elements();
    // What the operator enters in the spiral window (the passes complete
    // T, S and n, so they count as entered too).
    static const QStringList &spiralInputs();

    // The longest text a field holds, and the longest order number.
    static constexpr int MaxTextLength = 32767;
    static constexpr int MaxOrderLength = 12;

    friend bool operator==(const Job &, const Job &) = default;
};
