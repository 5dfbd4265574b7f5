#pragma once

#include "section.h"
#include "springback.h"

#include <QList>

// Springback advice from the physics of bending (springbackmodel.h), for a
// material of the materials table: before any trial an estimate, with
// trials the estimate corrected by them.
//
// Each trial of the group tells the factor on the stresses of the
// material's curve (the yield strength, and Rm with it on a rounded curve)
// with which the model gives what that piece did; the median of the
// factors, which one wrong reading among several does not move, corrects
// the table's curve. The model then gives the radius to set at the radius wanted, so
// that advice for a radius far from the trials' still follows the physics,
// and at the trials' own radius it is the median trial's, as the trials
// alone would advise.
//
// Radii on the job sheet are the outside of the bend; the model works on
// the section's centre line, half the material size inside it.
//
// Every radius kept, however wide, is reached by bending a little past the
// elastic limit: the limit belongs to the radius bent to, never to the
// radius wanted. Near it the piece keeps only a little of its curvature,
// so a small change of the descent moves it a lot (Advice::descentMove).
// A rounded curve has no elastic limit: the piece keeps a little of any
// bend, and it counts as springing back straight where the radius it keeps
// is wider than StraightRadius.
namespace SpringbackEstimate {

// How far the yield strength of a delivery may stray from the table's: the
// band an estimate without trials lies in.
constexpr double YieldSpread = 0.15;

// The widest radius, in mm, that a piece of a rounded curve counts as
// keeping: a gauge bridge a metre long stands less than 0.005 mm off an
// arc of 25 km, which a gauge read to 0.01 mm cannot tell from straight.
constexpr double StraightRadius = 25e6;

// The step the direct adjustment is written to, in mm.
constexpr double DescentStep = 0.1;

struct Advice
{
    enum class Status {
        Given,      // radiusToAsk holds the advice
        NoRadius,   // the radius wanted is no number greater than 0, or wider than the sheet holds
        OutOfReach, // the radius to set cannot be set on this machine and rolls
        TooWide,    // bent at the descent the sheet writes for it, the piece springs back straight (or,
                    // on a rounded curve, keeps a radius wider than StraightRadius)
        NoModel,    // the material or its section gives no model (MaterialCheck says why)
    };
    Status status = Status::NoModel;
    double radiusToAsk = TrialRecord::None;
    // Half the band the advice lies in, in mm: from the yield strength's
    // spread without trials, from the trials' spread with three or more;
    // NaN with one or two trials, which show no spread.
    double radiusSpread = TrialRecord::None;
    // How far the piece moves, in mm of the radius it keeps, from the
    // radius wanted at the descent the sheet writes for radiusToAsk (to
    // 0.1 mm, DescentStep) and at 0.1 mm less or more: the largest of
    // them, so that the piece bent at the written descent lies within it;
    // infinity where 0.1 mm less bends nothing or leaves the section
    // elastic (the piece springs back straight). A descent deeper than the
    // rolls hold is left out.
    double descentMove = TrialRecord::None;
    int trials = 0;  // trials that corrected the estimate
    int leftOut = 0; // trials of the group that cannot tell a factor
    double yieldFactor = 1; // the correction: the yield strength that fits the trials over the table's
};

// What the trials of a group tell of the material: the factor on the
// table's yield strength, from as many trials, and its spread. Worked out
// once per look at the log; the advice for each radius typed reuses it.
struct Fit
{
    double yieldFactor = 1; // 1 without trials: the table's yield strength
    int trials = 0;
    int leftOut = 0;
    double spread = TrialRecord::None; // median deviation of the factors, from three trials
};
Fit fit(const Material &material, const QList<TrialRecord> &trials, const Springback::Combination &group);
// The same from the factors the group's trials told (yieldFactor), and
// how many of its trials told none.
Fit fitOf(const QList<double> &factors, int leftOut);

// The advice for the radius wanted, from the material and the trials of
// its group (others are passed over).
Advice advise(const Material &material, const QList<TrialRecord> &trials, const Springback::Combination &group,
              double wanted);
Advice advise(const Material &material, const Fit &fit, const Springback::Combination &group, double wanted);

// The factor on the table's yield strength that one trial tells, or NaN.
double yieldFactor(const Material &material, const TrialRecord &trial);

} // namespace SpringbackEstimate
