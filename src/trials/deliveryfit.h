#pragma once

#include "section.h"
#include "springback.h"
#include "springbackestimate.h"

#include <QList>
#include <QString>

// Which trials of a group tell of the tubes or bars in the rack, by the
// delivery they came from (the heat or batch number): the same material
// kind from another heat springs back differently.
//
// With the job's delivery empty, the group's trials all count, as they
// always did. With a delivery and trials of it, only those count. With a
// delivery and no trial of it yet, the group's trials of every delivery
// count, and the band the piece may land in is the spread between the
// deliveries: from the lowest to the highest delivery's median factor on
// the yield strength. The trials alone, which need Springback::TrialsNeeded
// usable trials, advise from the delivery's own once it has that many;
// before that from the group's newest of every delivery, so that a new
// delivery costs one trial of it, not a new start of the learning.
namespace DeliveryFit {

// Two deliveries are one when they are the same but for case and outer
// blanks: the key that tells.
QString keyOf(const QString &delivery);
bool sameDelivery(const QString &a, const QString &b);

enum class Case {
    AllTrials,       // no delivery on the job: every trial of the group
    OwnTrials,       // the trials of the job's delivery
    OtherDeliveries, // the job's delivery has no trial yet: those of the others
    FewOwnTrials,    // too few of the job's delivery for the trials alone: every delivery's
};

struct Choice
{
    Case which = Case::AllTrials;
    QList<TrialRecord> trials; // the trials used, newest first
    // The deliveries named among them (trials without one name none).
    int deliveries = 0;
};
// From the group's trials, newest first, for the job's delivery.
Choice choose(const QList<TrialRecord> &groupTrials, const QString &delivery);
// The same for the trials alone: the delivery's own trials once
// Springback::TrialsNeeded of them give a curvature, else the newest
// `newest` of the group's trials, of every delivery (FewOwnTrials).
Choice chooseForTrials(const QList<TrialRecord> &groupTrials, const QString &delivery,
                       const Springback::Combination &group, qsizetype newest);

struct Result
{
    Choice choice;
    SpringbackEstimate::Fit fit; // of the trials chosen
    // The band's factors on the yield strength: the fit's spread, else
    // ± SpringbackEstimate::YieldSpread without trials; with trials of
    // other deliveries only, the lowest and highest delivery's median
    // factor, or ± YieldSpread around the fit with fewer than two
    // deliveries. NaN with one or two trials of the job's own, or of a job
    // without delivery, which show no spread.
    double lowFactor = TrialRecord::None;
    double highFactor = TrialRecord::None;
    // Deliveries that told a factor, for the band of OtherDeliveries.
    int deliveriesFitted = 0;
};
Result fit(const Material &material, const QList<TrialRecord> &groupTrials, const Springback::Combination &group,
           const QString &delivery);

// Half the band between the radii to set for the band's factors at the
// radius wanted; NaN without a band or where either is out of reach.
double halfBand(const Material &material, const Result &result, const Springback::Combination &group, double wanted);

} // namespace DeliveryFit
