#include "deliveryfit.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace DeliveryFit {

QString keyOf(const QString &delivery)
{
    return delivery.trimmed().toCaseFolded();
}

bool sameDelivery(const QString &a, const QString &b)
{
    return keyOf(a) == keyOf(b);
}

namespace {

int namedDeliveries(const QList<TrialRecord> &trials)
{
    QSet<QString> keys;
    for (const TrialRecord &trial : trials) {
        const QString key = keyOf(trial.delivery);
        if (!key.isEmpty())
            keys.insert(key);
    }
    return int(keys.size());
}

// The median factor of each named delivery among the group's trials.
QList<double> deliveryFactors(const Material &material, const QList<TrialRecord> &trials,
                              const Springback::Combination &group)
{
    QMap<QString, QList<double>> byDelivery;
    for (const TrialRecord &trial : trials) {
        const QString key = keyOf(trial.delivery);
        if (key.isEmpty() || !group.matches(trial))
            continue;
        const double factor = SpringbackEstimate::yieldFactor(material, trial);
        if (std::isfinite(factor))
            byDelivery[key].append(factor);
    }
    QList<double> medians;
    for (const QList<double> &factors : std::as_const(byDelivery))
        medians.append(Springback::median(factors));
    return medians;
}

} // namespace

Choice choose(const QList<TrialRecord> &groupTrials, const QString &delivery)
{
    Choice choice;
    const QString key = keyOf(delivery);
    if (key.isEmpty()) {
        choice.trials = groupTrials;
    } else {
        for (const TrialRecord &trial : groupTrials) {
            if (keyOf(trial.delivery) == key)
                choice.trials.append(trial);
        }
        choice.which = choice.trials.isEmpty() ? Case::OtherDeliveries : Case::OwnTrials;
        if (choice.trials.isEmpty())
            choice.trials = groupTrials;
    }
    choice.deliveries = namedDeliveries(choice.trials);
    return choice;
}

Choice chooseForTrials(const QList<TrialRecord> &groupTrials, const QString &delivery,
                       const Springback::Combination &group, qsizetype newest)
{
    Choice choice = choose(groupTrials, delivery);
    if (choice.which != Case::OwnTrials)
        return choice;
    const auto usable = std::count_if(choice.trials.cbegin(), choice.trials.cend(), [&](const TrialRecord &trial) {
        return group.matches(trial) && std::isfinite(Springback::curvatureLost(trial));
    });
    if (usable >= Springback::TrialsNeeded)
        return choice;
    choice.which = Case::FewOwnTrials;
    choice.trials = groupTrials.mid(0, newest);
    choice.deliveries = namedDeliveries(choice.trials);
    return choice;
}

Result fit(const Material &material, const QList<TrialRecord> &groupTrials, const Springback::Combination &group,
           const QString &delivery)
{
    Result result;
    result.choice = choose(groupTrials, delivery);
    result.fit = SpringbackEstimate::fit(material, result.choice.trials, group);
    const double f = result.fit.yieldFactor;
    const double spread = SpringbackEstimate::YieldSpread;
    if (result.choice.which == Case::OtherDeliveries && result.fit.trials > 0) {
        const QList<double> factors = deliveryFactors(material, result.choice.trials, group);
        result.deliveriesFitted = int(factors.size());
        if (factors.size() >= 2) {
            const auto [low, high] = std::minmax_element(factors.cbegin(), factors.cend());
            result.lowFactor = *low;
            result.highFactor = *high;
            return result;
        }
        result.lowFactor = f * (1 - spread);
        result.highFactor = f * (1 + spread);
    } else if (result.fit.trials == 0) {
        result.lowFactor = f * (1 - spread);
        result.highFactor = f * (1 + spread);
    } else if (std::isfinite(result.fit.spread)) {
        result.lowFactor = std::max(f - result.fit.spread, 1e-6);
        result.highFactor = f + result.fit.spread;
    }
    return result;
}

double halfBand(const Material &material, const Result &result, const Springback::Combination &group, double wanted)
{
    if (!std::isfinite(result.lowFactor) || !std::isfinite(result.highFactor))
        return TrialRecord::None;
    const auto toSet = [&](double factor) {
        SpringbackEstimate::Fit fixed;
        fixed.yieldFactor = factor;
        return SpringbackEstimate::advise(material, fixed, group, wanted).radiusToAsk;
    };
    return std::abs(toSet(result.lowFactor) - toSet(result.highFactor)) / 2;
}

} // namespace DeliveryFit
