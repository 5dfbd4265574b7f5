#pragma once

#include "deliveryfit.h"
#include "radiusadvisor.h"
#include "section.h"
#include "springback.h"
#include "springbackestimate.h"
#include "triallog.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

struct NumberFormat;

// The advice for one group of trials (one material kind, machine and roll
// set) as the bend radius dialog shows it. Made from what the log and the
// materials table hold when the dialog opens; every radius typed then only
// computes.
//
// With the group's material in the materials table the advice comes from
// the physics of bending: an estimate before any trial, corrected by the
// trials there are (springbackestimate.h). Without it, the trials alone
// advise, from three on (springback.h). A material whose sizes cannot form
// its section, or whose modulus or yield strength is no metal's, gives no
// estimate: the advice says why, and the trials alone advise.
//
// With a delivery on the job, the trials of that delivery advise; without
// a trial of it yet, the trials of the other deliveries, with the spread
// between them as the band (deliveryfit.h). The trials alone keep to the
// group's newest of every delivery until the delivery has the trials they
// need of its own. The advice line says which.
class GroupAdvice
{
    Q_DECLARE_TR_FUNCTIONS(GroupAdvice)

public:
    // The share of the radius wanted that the piece moves for 0.1 mm of
    // descent from which the advice says so.
    static constexpr double MoveShown = 0.01;
    // The pieces the advice learns from: the group's newest, at most this
    // many. The material of the tubes and bars in the rack is today's
    // delivery; the older a piece, the less it says about it.
    static constexpr int TrialsRead = 25;
    // The group's newest TrialsRead trials, newest first: of those waiting
    // for the log (oldest first), then the log's, read through its index;
    // a new reading waiting for a stored piece (its id) stands for its record.
    // With a delivery that has trials, the newest TrialsRead of that
    // delivery follow, through the log's index on the deliveries, each
    // record once: the trials alone advise from the group's newest until
    // the delivery has enough of its own.
    static QList<TrialRecord> trialsOf(TrialLog &log, const QList<TrialRecord> &waiting,
                                       const Springback::Combination &group, const QString &delivery = QString());

    GroupAdvice(const Springback::Combination &group, QList<TrialRecord> trials, std::optional<Material> material,
                const QString &delivery = QString());

    const Springback::Combination &group() const { return m_group; }
    const QString &delivery() const { return m_delivery; }
    const std::optional<Material> &material() const { return m_material; }

    RadiusAdvice adviceFor(const QString &radius, const NumberFormat &format) const;

private:
    RadiusAdvice fromEstimate(double wanted, const NumberFormat &format) const;
    RadiusAdvice fromTrials(double wanted, const NumberFormat &format) const;
    QString leftOut(int records) const;
    QString descentMove(double move, double wanted, const NumberFormat &format) const;
    QString kind(const QString &name) const;
    QString whyNoEstimate(const Material &material, const NumberFormat &format) const;
    QString estimateLine(const SpringbackEstimate::Advice &advice, double wanted, const NumberFormat &format) const;
    QString deliveryEstimateLine(const SpringbackEstimate::Advice &advice, double spread,
                                 const NumberFormat &format) const;
    RadiusAdvice trialsAdvice(double wanted, const NumberFormat &format) const;
    QString trialsLine() const;

    Springback::Combination m_group;
    QList<TrialRecord> m_trials;
    std::optional<Material> m_material;
    std::optional<Material> m_unusable; // a material of the table that gives no estimate
    QString m_delivery; // the job's, trimmed
    DeliveryFit::Result m_fit; // what the trials tell of the material, and which trials they are
};
