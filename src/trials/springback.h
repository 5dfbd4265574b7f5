#pragma once

#include "trialrecord.h"

#include <QList>

// Springback advice from the trial log.
//
// A piece bent with the machine set to the radius R_set springs back on
// release to R_achieved. The curvature it loses is that of the section's
// centre line, half the material size T inside the radius on the sheet
// (bendcurvature.h): dk = 1/(R_set - T/2) - 1/(R_achieved - T/2). R_set is
// the radius the direct adjustment really gives, whether the program wrote
// it or the operator typed it. For a section bent fully plastic dk is about
// the same whatever the radius, so the trials of one material size on one
// machine with one roll set tell what to set to get a radius R: the centre
// line 1 / (1/(R - T/2) + dk), with dk the median of those trials, which
// one wrong reading among several does not move.
namespace Springback {

// The radius the machine was set to for the trial: the radius its direct
// adjustment sets, as the record keeps it. Records of older logs lack it;
// there the radius asked stands in, unless the record's descent sets no
// radius at all. NaN where it sets none (a txtdz of 0 or below typed by
// hand, or one deeper than the rolls hold): the radius asked was not bent.
double radiusSet(const TrialRecord &trial);

// The curvature lost in 1/mm, or NaN when the record cannot give one: a
// radius missing, zero or negative, or a result that is not finite.
double curvatureLost(const TrialRecord &trial);

// The group of trials that speak for a job: the material kind (its name and
// size), the machine (its shaft distance) and the rolls (their radius).
// Trials without a name form a group of their own.
struct Combination
{
    double material = TrialRecord::None;
    double shaftDistance = TrialRecord::None;
    double rolls = TrialRecord::None;
    QString materialName;

    bool isComplete() const;
    // Same values to the ten-thousandth of a millimetre the job sheet holds,
    // and the same name, whatever its case and outer blanks.
    bool matches(const TrialRecord &trial) const;
    // The same group: matches() between two combinations.
    bool sameGroup(const Combination &other) const;
};

// The values a trial may hold to match this one in matches(): every double
// from low to high, both included; empty (low > high) for a value that
// matches nothing. A log finds a group's trials by these ranges on its
// index.
struct ValueRange
{
    double low = 1;
    double high = 0;
};
ValueRange matchingValues(double value);

// Two names of one material kind: the same but for case and outer blanks.
bool sameMaterialName(const QString &a, const QString &b);

// The trials that give advice; fewer and there is none.
constexpr int TrialsNeeded = 3;

struct Advice
{
    enum class Status {
        Given,         // radiusToAsk holds the advice
        TooFewTrials,  // fewer than TrialsNeeded usable trials
        TooWideSpread, // the trials disagree by more than the springback they show
        NoRadius,      // the radius wanted is no number greater than 0
        OutOfReach,    // no radius to ask for gives that radius on this machine and rolls
    };
    Status status = Status::TooFewTrials;
    double radiusToAsk = TrialRecord::None;
    int trials = 0;  // usable trials of the combination
    int leftOut = 0; // trials of the combination that cannot give a curvature
    double curvature = TrialRecord::None; // median curvature lost, 1/mm
    double spread = TrialRecord::None;    // median deviation of the trials' curvatures, 1/mm
    // How far, in mm, the radius asked for moves when the curvature lost
    // moves by the spread either way: half the band the advice lies in.
    double radiusSpread = TrialRecord::None;
};

double median(QList<double> values);

// The advice for the radius wanted from the records of the whole log.
Advice advise(const QList<TrialRecord> &records, const Combination &combination, double wanted);

// The radius to set so that a piece of this material size with this
// springback comes out at the radius wanted; NaN when there is none.
double radiusToAsk(double wanted, double curvature, double material);

} // namespace Springback
