#pragma once

#include <QDateTime>
#include <QString>

#include <limits>

// One trial bend as the trial log keeps it: the job it was bent for, the
// gauge reading taken on it and what the descent correction made of that.
// Lengths in millimetres; a value that is missing or does not read as a
// number is NaN.
struct TrialRecord
{
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();

    qint64 id = 0; // the log's key, 0 before the log took the record
    QDateTime taken;
    QString order;                // the order number, or empty
    // The computer that took it (its host name); empty in records of logs
    // that did not keep it.
    QString station;
    // The name the operator gave the material kind (txtwerkstoff), or empty.
    QString materialName;
    // The delivery the piece came from: the heat or batch number of its
    // certificate or label (txtcharge), or empty.
    QString delivery;
    double material = None;       // txtmat
    double shaftDistance = None;  // txtmas
    double rolls = None;          // txtrolle
    double bridgeLength = None;   // txtbruecke
    double deduction = None;      // txtabzug
    double radiusAsked = None;    // txtradius: the bend radius wanted
    double directAdjustment = None; // txtdz
    // The bend radius that txtdz really sets on this machine and these
    // rolls; NaN in records of logs that did not keep it, where the radius
    // asked stands in for it.
    double radiusSet = None;
    double reading = None;        // the gauge reading
    double radiusAchieved = None; // txtar
    double correction = None;     // txtzuko; none when the rolls cannot reach the radius
};
