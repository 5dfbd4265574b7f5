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
    // The labels of those fields.
    static const QStringList &labels();
    // The labels and boxes whose visibility belongs to the job: the fields,
    // then their labels.
    static const QStringList &elements();
    // The fields and elements that files of the first version of the
    // program do not hold: such a file leaves them empty and hidden.
    static const QStringList &addedLater();
    // Those of them that came in without a new format version, as a program
    // that does not know them can leave them aside: a file of any version
    // may lack them, and opens with them empty and hidden.
    static const QStringList &addedWithinVersion();
    // The fields that name a thing rather than hold a figure: kept as typed,
    // never as a number, so that a delivery "12,5" stays itself in every
    // number format.
    static const QStringList &names();
    // What the operator enters in the spiral window (the passes complete
    // T, S and n, so they count as entered too).
    static const QStringList &spiralInputs();

    // The longest text a field holds, and the longest order number.
    static constexpr int MaxTextLength = 32767;
    static constexpr int MaxOrderLength = 12;
    // The longest delivery (txtcharge): heat and batch numbers of the
    // certificates run to about 20 characters.
    static constexpr int MaxDeliveryLength = 40;

    friend bool operator==(const Job &, const Job &) = default;
};
