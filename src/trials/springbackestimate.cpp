#include "springbackestimate.h"

#include "bendcurvature.h"
#include "materialcheck.h"
#include "rollconstruction.h"
#include "sectionbending.h"
#include "springbackmodel.h"
#include "stressstrain.h"
#include "rounding.h"
#include "step.h"

#include <cmath>
#include <limits>

namespace SpringbackEstimate {

namespace {

constexpr double None = TrialRecord::None;

// The curvature of the centre line for a radius on the sheet.
double curvatureOf(double sheetRadius, double material)
{
    return 1 / BendCurvature::centreLine(sheetRadius, material);
}

// The radius to set on the sheet for the radius wanted, with the table's
// yield strength times the factor; NaN when there is none.
double radiusToSet(const Material &material, double factor, double wanted)
{
    const Material fitted = SpringbackModel::withYieldFactor(material, factor);
    const double bend
        = SpringbackModel::curvatureToBend(fitted, curvatureOf(wanted, material.section.height));
    return BendCurvature::sheetRadius(1 / bend, material.section.height);
}

// Half the band between the radii to set for two factors.
double halfBand(const Material &material, double low, double high, double wanted)
{
    return std::abs(radiusToSet(material, low, wanted) - radiusToSet(material, high, wanted)) / 2;
}

// The direct adjustment the sheet writes for the radius to set as the
// advice gives it, to 0.01 mm: the construction in Decimal4, its Z to
// DescentStep; NaN where the construction fails.
double writtenDescent(double toSet, const Springback::Combination &group)
{
    RollConstruction<Decimal4> q;
    const bool read = step([&] {
        q.Rr = D4(Real(group.rolls));
        q.R = D4(roundHalfEven(Real(toSet), 2));
        q.A = D4(Real(group.shaftDistance));
    });
    if (!read || !q.run(q.Rr).holds)
        return None;
    return q.Z.toDouble();
}

// The curvature the piece keeps bent at a direct adjustment; NaN where
// the descent bends nothing (0 or less) or is deeper than the rolls hold.
double keptAt(const Material &fitted, const Springback::Combination &group, double descent)
{
    const auto bent = radiusForDirectAdjustment(descent, group.rolls, group.shaftDistance);
    if (!bent)
        return None;
    return SpringbackModel::keptCurvature(fitted, curvatureOf(*bent, fitted.section.height));
}

// Whether a piece keeping the curvature holds a bend the workshop can
// tell. On the plateau a piece left elastic keeps none at all; a rounded
// curve has no elastic limit and keeps a trace of any bend, which counts
// as straight once its radius is wider than StraightRadius.
bool keepsABend(const Material &fitted, double kept)
{
    if (!(kept > 0))
        return false;
    if (!StressStrain::isRounded(fitted))
        return true;
    return BendCurvature::sheetRadius(1 / kept, fitted.section.height) <= StraightRadius;
}

// How far the radius kept moves from the one wanted at the descent the
// sheet writes and DescentStep less or more (see Advice::descentMove).
double descentMove(const Material &fitted, const Springback::Combination &group, double written, double wanted)
{
    const double height = fitted.section.height;
    const auto offBy = [&](double kept) { return std::abs(BendCurvature::sheetRadius(1 / kept, height) - wanted); };
    double move = offBy(keptAt(fitted, group, written));
    for (const double change : {-DescentStep, DescentStep}) {
        const double descent = written + change;
        const double kept = keptAt(fitted, group, descent);
        if (std::isnan(kept) && change > 0)
            continue; // deeper than the rolls hold: only the shallower side
        if (!keepsABend(fitted, kept))
            return std::numeric_limits<double>::infinity(); // no bend at all, or straight again
        move = std::max(move, offBy(kept));
    }
    return move;
}

} // namespace

double yieldFactor(const Material &material, const TrialRecord &trial)
{
    const double set = Springback::radiusSet(trial);
    return SpringbackModel::yieldFactor(material, curvatureOf(set, trial.material),
                                        curvatureOf(trial.radiusAchieved, trial.material));
}

Fit fit(const Material &material, const QList<TrialRecord> &trials, const Springback::Combination &group)
{
    QList<double> factors;
    int leftOut = 0;
    for (const TrialRecord &trial : trials) {
        if (!group.matches(trial))
            continue;
        const double factor = yieldFactor(material, trial);
        if (std::isfinite(factor))
            factors.append(factor);
        else
            ++leftOut;
    }
    return fitOf(factors, leftOut);
}

Fit fitOf(const QList<double> &factors, int leftOut)
{
    Fit fit;
    fit.leftOut = leftOut;
    fit.trials = int(factors.size());
    if (factors.isEmpty())
        return fit;
    fit.yieldFactor = Springback::median(factors);
    if (fit.trials >= Springback::TrialsNeeded) {
        QList<double> deviations;
        for (double factor : std::as_const(factors))
            deviations.append(std::abs(factor - fit.yieldFactor));
        fit.spread = Springback::median(deviations);
    }
    return fit;
}

Advice advise(const Material &material, const QList<TrialRecord> &trials, const Springback::Combination &group,
              double wanted)
{
    return advise(material, fit(material, trials, group), group, wanted);
}

Advice advise(const Material &material, const Fit &fit, const Springback::Combination &group, double wanted)
{
    Advice advice;
    if (MaterialCheck::faultOf(material) != MaterialCheck::Fault::None
        || !std::isfinite(SectionBending::elasticLimit(material)))
        return advice;
    advice.trials = fit.trials;
    advice.leftOut = fit.leftOut;
    advice.yieldFactor = fit.yieldFactor;
    advice.status = Advice::Status::NoRadius;
    const double height = material.section.height;
    if (!std::isfinite(wanted) || wanted <= 0 || !std::isfinite(BendCurvature::centreLine(wanted, height))
        || !step([&] { D4(Real(wanted)); }))
        return advice; // no radius, or one wider than the sheet holds

    // However wide the radius wanted, the piece bent a little past the
    // elastic limit of the fitted yield strength keeps it.
    const double f = fit.yieldFactor;
    advice.radiusToAsk = radiusToSet(material, f, wanted);
    // The bent arc must still reach both lower rolls: R + Rr > A / 2.
    if (!std::isfinite(advice.radiusToAsk) || advice.radiusToAsk + group.rolls <= group.shaftDistance / 2) {
        advice.radiusToAsk = None;
        advice.status = Advice::Status::OutOfReach;
        return advice;
    }
    // The descent the sheet writes for it, to 0.1 mm: one the rolls hold,
    // at which the piece keeps a bend.
    const Material fitted = SpringbackModel::withYieldFactor(material, f);
    const double written = writtenDescent(advice.radiusToAsk, group);
    const double kept = std::isfinite(written) && written > 0 ? keptAt(fitted, group, written) : None;
    if (!std::isfinite(written) || (written > 0 && std::isnan(kept))) {
        advice.radiusToAsk = None;
        advice.status = Advice::Status::OutOfReach;
        return advice;
    }
    if (!keepsABend(fitted, kept)) {
        advice.radiusToAsk = None;
        advice.status = Advice::Status::TooWide;
        return advice;
    }
    if (fit.trials == 0)
        advice.radiusSpread = halfBand(material, f * (1 - YieldSpread), f * (1 + YieldSpread), wanted);
    else if (std::isfinite(fit.spread))
        advice.radiusSpread = halfBand(material, std::max(f - fit.spread, 1e-6), f + fit.spread, wanted);
    advice.descentMove = descentMove(fitted, group, written, wanted);
    advice.status = Advice::Status::Given;
    return advice;
}

} // namespace SpringbackEstimate
