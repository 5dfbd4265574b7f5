#pragma once

#include "radiusadvisor.h"
#include "section.h"
#include "springback.h"
#include "springbackestimate.h"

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
class GroupAdvice
{
    Q_DECLARE_TR_FUNCTIONS(GroupAdvice)

public:
    // The share of the radius wanted that the piece moves for 0.1 mm of
    // descent from which the advice says so.
    static constexpr double MoveShown = 0.01;

    GroupAdvice(const Springback::Combination &group, QList<TrialRecord> trials, std::optional<Material> material);

    const Springback::Combination &group() const { return m_group; }
    const std::optional<Material> &material() const { return m_material; }

    RadiusAdvice adviceFor(const QString &radius, const NumberFormat &format) const;

private:
    RadiusAdvice fromEstimate(double wanted, const NumberFormat &format) const;
    RadiusAdvice fromTrials(double wanted, const NumberFormat &format) const;
    QString leftOut(int records) const;
    QString descentMove(double move, double wanted, const NumberFormat &format) const;
    QString kind(const QString &name) const;
    QString whyNoEstimate(const Material &material, const NumberFormat &format) const;

    Springback::Combination m_group;
    QList<TrialRecord> m_trials;
    std::optional<Material> m_material;
    std::optional<Material> m_unusable; // a material of the table that gives no estimate
    SpringbackEstimate::Fit m_fit; // what the trials tell of the material
};
