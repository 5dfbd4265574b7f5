#include "springback.h"

#include "bendcurvature.h"
#include "rollconstruction.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Springback {

namespace {

bool isLength(double value)
{
    return std::isfinite(value) && value > 0;
}

qint64 tenThousandths(double value)
{
    return qRound64(value * 10000);
}

// Values beyond this never match: their ten-thousandths overflow.
constexpr double Largest = 1e12;

bool comparable(double value)
{
    return std::isfinite(value) && std::abs(value) < Largest;
}

// The first or last double, going from start towards the given way, whose
// ten-thousandths are still key. tenThousandths() never falls as its value
// grows, so the doubles with one key lie side by side.
double edge(double start, qint64 key, double towards)
{
    double value = start;
    while (!comparable(value) || tenThousandths(value) != key)
        value = std::nextafter(value, -towards); // from outside, step in
    for (double next = std::nextafter(value, towards); comparable(next) && tenThousandths(next) == key;
         next = std::nextafter(value, towards))
        value = next;
    return value;
}


} // namespace

double radiusSet(const TrialRecord &trial)
{
    if (std::isfinite(trial.radiusSet))
        return trial.radiusSet;
    // A descent on record that sets no radius bent no radius asked either.
    if (std::isfinite(trial.directAdjustment)
        && !radiusForDirectAdjustment(trial.directAdjustment, trial.rolls, trial.shaftDistance))
        return TrialRecord::None;
    return trial.radiusAsked;
}

double curvatureLost(const TrialRecord &trial)
{
    return BendCurvature::curvatureLost(radiusSet(trial), trial.radiusAchieved, trial.material);
}

bool Combination::isComplete() const
{
    return std::isfinite(material) && isLength(shaftDistance) && isLength(rolls) && std::abs(material) < 1e12
           && shaftDistance < 1e12 && rolls < 1e12;
}

bool Combination::matches(const TrialRecord &trial) const
{
    const auto same = [](double a, double b) {
        return std::isfinite(a) && std::isfinite(b) && std::abs(b) < 1e12 && tenThousandths(a) == tenThousandths(b);
    };
    return isComplete() && same(material, trial.material) && same(shaftDistance, trial.shaftDistance)
           && same(rolls, trial.rolls) && sameMaterialName(materialName, trial.materialName);
}

bool Combination::sameGroup(const Combination &other) const
{
    TrialRecord trial;
    trial.material = other.material;
    trial.shaftDistance = other.shaftDistance;
    trial.rolls = other.rolls;
    trial.materialName = other.materialName;
    return other.isComplete() && matches(trial);
}

ValueRange matchingValues(double value)
{
    if (!comparable(value))
        return {};
    const qint64 key = tenThousandths(value);
    // Half a ten-thousandth either side, a few doubles off at most.
    const double low = edge(std::max((double(key) - 0.5) / 10000, -Largest), key, -HUGE_VAL);
    const double high = edge(std::min((double(key) + 0.5) / 10000, Largest), key, HUGE_VAL);
    return {low, high};
}

bool sameMaterialName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return TrialRecord::None;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double radiusToAsk(double wanted, double curvature, double material)
{
    const double radius = BendCurvature::radiusToSet(wanted, curvature, material);
    return isLength(radius) ? radius : TrialRecord::None;
}

Advice advise(const QList<TrialRecord> &records, const Combination &combination, double wanted)
{
    Advice advice;
    QList<double> curvatures;
    for (const TrialRecord &trial : records) {
        if (!combination.matches(trial))
            continue;
        const double lost = curvatureLost(trial);
        if (std::isfinite(lost))
            curvatures.append(lost);
        else
            ++advice.leftOut;
    }
    advice.trials = int(curvatures.size());
    if (advice.trials < TrialsNeeded)
        return advice;

    advice.curvature = median(curvatures);
    QList<double> deviations;
    for (double lost : std::as_const(curvatures))
        deviations.append(std::abs(lost - advice.curvature));
    advice.spread = median(deviations);
    // Trials that disagree by more than the springback they show say
    // nothing about it.
    if (advice.spread > std::abs(advice.curvature)) {
        advice.status = Advice::Status::TooWideSpread;
        return advice;
    }
    if (!isLength(wanted)) {
        advice.status = Advice::Status::NoRadius;
        return advice;
    }
    advice.radiusToAsk = radiusToAsk(wanted, advice.curvature, combination.material);
    // The bent arc must still reach both lower rolls: R + Rr > A / 2.
    if (!std::isfinite(advice.radiusToAsk) || advice.radiusToAsk + combination.rolls <= combination.shaftDistance / 2) {
        advice.radiusToAsk = TrialRecord::None;
        advice.status = Advice::Status::OutOfReach;
        return advice;
    }
    const double tighter = radiusToAsk(wanted, advice.curvature + advice.spread, combination.material);
    const double wider = radiusToAsk(wanted, advice.curvature - advice.spread, combination.material);
    if (!std::isfinite(wider) || !std::isfinite(tighter)) {
        advice.radiusToAsk = TrialRecord::None;
        advice.status = Advice::Status::TooWideSpread;
        return advice;
    }
    advice.radiusSpread = (wider - tighter) / 2;
    advice.status = Advice::Status::Given;
    return advice;
}

} // namespace Springback
