#include "deliveryfit.h"

#include <QMap>
#include <QPair>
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

// The median factor of each named delivery among the trials that told one.
QList<double> deliveryFactors(const QList<QPair<QString, double>> &told)
{
    QMap<QString, QList<double>> byDelivery;
    for (const auto &[key, factor] : told) {
        if (!key.isEmpty())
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
    // Each trial's factor worked out once, for the fit and for the band of
    // the deliveries: on a rounded curve each is a search over the section.
    QList<QPair<QString, double>> told;
    int leftOut = 0;
    for (const TrialRecord &trial : std::as_const(result.choice.trials)) {
        if (!group.matches(trial))
            continue;
        const double factor = SpringbackEstimate::yieldFactor(material, trial);
        if (std::isfinite(factor))
            told.append({keyOf(trial.delivery), factor});
        else
            ++leftOut;
    }
    QList<double> factors;
    for (const auto &entry : std::as_const(told))
        factors.append(entry.second);
    result.fit = SpringbackEstimate::fitOf(factors, leftOut);
    const double f = result.fit.yieldFactor;
    const double spread = SpringbackEstimate::YieldSpread;
    if (result.choice.which == Case::OtherDeliveries && result.fit.trials > 0) {
        const QList<double> medians = deliveryFactors(told);
        result.deliveriesFitted = int(medians.size());
        if (medians.size() >= 2) {
            const auto [low, high] = std::minmax_element(medians.cbegin(), medians.cend());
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
