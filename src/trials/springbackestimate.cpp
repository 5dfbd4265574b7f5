#include "springbackestimate.h"

#include "bendcurvature.h"
#include "materialcheck.h"
#include "rollconstruction.h"
#include "sectionbending.h"
#include "springbackmodel.h"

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

// The direct adjustment of a radius on the sheet before it is rounded to
// DescentStep: M / K of the adjustment steps, unrounded in doubles.
double directAdjustmentOf(double radius, const Springback::Combination &group)
{
    RollConstruction<Real> q;
    q.Rr = group.rolls;
    q.R = radius;
    q.A = group.shaftDistance;
    if (!q.run(Decimal4()).holds)
        return None;
    const double half = group.shaftDistance / 2;
    return q.S.value() * half / (half + group.rolls);
}

// How far the radius kept moves from the one wanted when the descent for
// the radius to set is DescentStep less or more (see Advice::descentMove).
double descentMove(const Material &fitted, const Springback::Combination &group, double toSet, double wanted)
{
    const double height = fitted.section.height;
    const double descent = directAdjustmentOf(toSet, group);
    if (!std::isfinite(descent))
        return None;
    double move = 0;
    for (const double change : {-DescentStep, DescentStep}) {
        const auto bent = radiusForDirectAdjustment(descent + change, group.rolls, group.shaftDistance);
        if (!bent) {
            if (change < 0)
                return std::numeric_limits<double>::infinity(); // no bend at all
            continue; // deeper than the rolls allow
        }
        const double kept = SpringbackModel::keptCurvature(fitted, curvatureOf(*bent, height));
        if (!(kept > 0))
            return std::numeric_limits<double>::infinity();
        move = std::max(move, std::abs(BendCurvature::sheetRadius(1 / kept, height) - wanted));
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
    Fit fit;
    QList<double> factors;
    for (const TrialRecord &trial : trials) {
        if (!group.matches(trial))
            continue;
        const double factor = yieldFactor(material, trial);
        if (std::isfinite(factor))
            factors.append(factor);
        else
            ++fit.leftOut;
    }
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
    if (!std::isfinite(wanted) || wanted <= 0 || !std::isfinite(BendCurvature::centreLine(wanted, height)))
        return advice;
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
    if (fit.trials == 0)
        advice.radiusSpread = halfBand(material, f * (1 - YieldSpread), f * (1 + YieldSpread), wanted);
    else if (std::isfinite(fit.spread))
        advice.radiusSpread = halfBand(material, std::max(f - fit.spread, 1e-6), f + fit.spread, wanted);
    advice.descentMove
        = descentMove(SpringbackModel::withYieldFactor(material, f), group, advice.radiusToAsk, wanted);
    advice.status = Advice::Status::Given;
    return advice;
}

} // namespace SpringbackEstimate
