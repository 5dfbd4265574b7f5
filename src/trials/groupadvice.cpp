#include "groupadvice.h"

#include "fieldtext.h"
#include "rounding.h"
#include "sectionbending.h"
#include "springbackestimate.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace {

QString millimetres(double value, const NumberFormat &format)
{
    return writeDouble(roundHalfEven(Real(value), 2), format);
}

} // namespace

QList<TrialRecord> GroupAdvice::trialsOf(TrialLog &log, const QList<TrialRecord> &waiting,
                                         const Springback::Combination &group)
{
    QList<TrialRecord> trials;
    QList<qint64> readAgain; // stored pieces whose new reading waits: it stands for their record
    for (auto trial = waiting.crbegin(); trial != waiting.crend(); ++trial) {
        if (trial->id > 0)
            readAgain.append(trial->id);
        if (group.matches(*trial) && trials.size() < TrialsRead)
            trials.append(*trial);
    }
    if (trials.size() < TrialsRead) {
        QList<TrialRecord> logged = log.newestOf(group, TrialsRead - int(trials.size()) + int(readAgain.size()));
        logged.removeIf([&](const TrialRecord &trial) { return readAgain.contains(trial.id); });
        trials += logged.mid(0, TrialsRead - trials.size());
    }
    return trials;
}

GroupAdvice::GroupAdvice(const Springback::Combination &group, QList<TrialRecord> trials,
                         std::optional<Material> material)
    : m_group(group), m_trials(std::move(trials)), m_material(std::move(material))
{
    // A material whose figures make no model leaves the advice to the trials.
    if (m_material && !std::isfinite(SectionBending::elasticLimit(*m_material)))
        m_material.reset();
    if (m_material)
        m_fit = SpringbackEstimate::fit(*m_material, m_trials, m_group);
}

RadiusAdvice GroupAdvice::adviceFor(const QString &radius, const NumberFormat &format) const
{
    if (!m_group.isComplete())
        return {};
    const auto wanted = parseDouble(radius, format);
    const double value = wanted ? *wanted : TrialRecord::None;
    return m_material ? fromEstimate(value, format) : fromTrials(value, format);
}

QString GroupAdvice::leftOut(int records) const
{
    return records > 0 ? QLatin1Char(' ') + tr("(records left out: %1)").arg(records) : QString();
}

// A name that fits the advice's row.
QString GroupAdvice::kind(const QString &name) const
{
    return QFontMetrics(QFont()).elidedText(name, Qt::ElideRight, 160);
}

RadiusAdvice GroupAdvice::fromEstimate(double wanted, const NumberFormat &format) const
{
    const auto advice = SpringbackEstimate::advise(*m_material, m_fit, m_group, wanted);
    const auto mm = [&](double value) { return millimetres(value, format); };
    const QString name = kind(m_material->name);
    using Status = SpringbackEstimate::Advice::Status;
    switch (advice.status) {
    case Status::Given: {
        const QString toAsk = mm(advice.radiusToAsk);
        QString which;
        if (advice.trials == 0)
            which = tr("estimate from %1, \u00b1 %2 mm at yield \u00b1 15 %").arg(name, mm(advice.radiusSpread));
        else if (advice.trials == 1)
            which = tr("estimate from %1, corrected by 1 trial").arg(name);
        else if (!std::isfinite(advice.radiusSpread))
            which = tr("estimate from %1, corrected by %2 trials").arg(name).arg(advice.trials);
        else
            which = tr("estimate from %1 corrected by %2 trials, \u00b1 %3 mm")
                        .arg(name)
                        .arg(advice.trials)
                        .arg(mm(advice.radiusSpread));
        return {tr("ask for %1 mm to get %2 mm after springback").arg(toAsk, mm(wanted)) + QLatin1Char('\n') + which
                    + leftOut(advice.leftOut),
                toAsk};
    }
    case Status::Straight:
        return {tr("at %1 mm %2 stays elastic: the piece springs back straight").arg(mm(wanted), name), {}};
    case Status::OutOfReach:
        return {tr("springback: no radius to ask for gives this radius on this machine and rolls"), {}};
    case Status::NoRadius:
    case Status::NoModel:
        break;
    }
    return {};
}

RadiusAdvice GroupAdvice::fromTrials(double wanted, const NumberFormat &format) const
{
    const Springback::Advice advice = Springback::advise(m_trials, m_group, wanted);
    const auto mm = [&](double value) { return millimetres(value, format); };
    const QString name = kind(m_group.materialName);
    using Status = Springback::Advice::Status;
    switch (advice.status) {
    case Status::Given: {
        const QString toAsk = mm(advice.radiusToAsk);
        const QString trials = name.isEmpty()
                                   ? tr("%1 trials, spread \u00b1 %2 mm").arg(advice.trials).arg(mm(advice.radiusSpread))
                                   : tr("%1 trials of %3, spread \u00b1 %2 mm")
                                         .arg(advice.trials)
                                         .arg(mm(advice.radiusSpread), name);
        return {tr("ask for %1 mm to get %2 mm after springback").arg(toAsk, mm(wanted)) + QLatin1Char('\n') + trials
                    + leftOut(advice.leftOut),
                toAsk};
    }
    case Status::TooFewTrials:
        if (advice.trials == 0 && advice.leftOut == 0)
            return {};
        if (!name.isEmpty())
            return {tr("springback: %1 of the %2 trials needed for %3 on this machine and rolls")
                            .arg(advice.trials)
                            .arg(Springback::TrialsNeeded)
                            .arg(name)
                        + leftOut(advice.leftOut),
                    {}};
        return {tr("springback: %1 of the %2 trials needed on this material, machine and rolls")
                        .arg(advice.trials)
                        .arg(Springback::TrialsNeeded)
                    + leftOut(advice.leftOut),
                {}};
    case Status::TooWideSpread:
        return {tr("springback: the %1 trials disagree more than they spring back; no advice").arg(advice.trials)
                    + leftOut(advice.leftOut),
                {}};
    case Status::OutOfReach:
        return {tr("springback: no radius to ask for gives this radius on this machine and rolls"), {}};
    case Status::NoRadius:
        break;
    }
    return {};
}
