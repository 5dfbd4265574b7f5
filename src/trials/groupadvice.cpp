#include "groupadvice.h"

#include "fieldtext.h"
#include "materialcheck.h"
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
                                         const Springback::Combination &group, const QString &delivery)
{
    const QString key = DeliveryFit::keyOf(delivery);
    const auto ofDelivery = [&](const TrialRecord &trial) { return DeliveryFit::keyOf(trial.delivery) == key; };
    QList<TrialRecord> trials; // the group's newest of every delivery
    QList<TrialRecord> own; // of the delivery, when there is one
    QList<TrialRecord> ownBeyond; // of those waiting, the delivery's that trials has no room for
    QList<qint64> readAgain; // stored pieces whose new reading waits: it stands for their record
    for (auto trial = waiting.crbegin(); trial != waiting.crend(); ++trial) {
        if (trial->id > 0)
            readAgain.append(trial->id);
        if (!group.matches(*trial))
            continue;
        const bool kept = trials.size() < TrialsRead;
        if (kept)
            trials.append(*trial);
        if (!key.isEmpty() && ofDelivery(*trial) && own.size() < TrialsRead) {
            own.append(*trial);
            if (!kept)
                ownBeyond.append(*trial);
        }
    }
    const int wanted = TrialsRead + int(readAgain.size());
    const auto stored = [&](QList<TrialRecord> logged, qsizetype room) {
        logged.removeIf([&](const TrialRecord &trial) { return readAgain.contains(trial.id); });
        return logged.mid(0, std::max<qsizetype>(0, room));
    };
    if (key.isEmpty()) {
        if (trials.size() < TrialsRead)
            trials += stored(log.newestOf(group, wanted - int(trials.size())), TrialsRead - trials.size());
        return trials;
    }
    // The log's texts for the delivery, whatever their case and outer
    // blanks; without any, the group's newest of every delivery.
    TrialLog::Newest newest = log.newestOfDelivery(
        group, [&](const QString &name) { return DeliveryFit::keyOf(name) == key; }, wanted);
    if (!newest.ofDelivery) {
        trials += stored(std::move(newest.records), TrialsRead - trials.size());
        return trials + ownBeyond;
    }
    trials += stored(std::move(newest.everyDelivery), TrialsRead - trials.size());
    // Then the delivery's own that are older than those, once each: the
    // trials alone advise from every delivery's newest until the delivery
    // has enough of its own.
    QList<qint64> ids;
    for (const TrialRecord &trial : std::as_const(trials))
        ids.append(trial.id);
    trials += ownBeyond;
    for (const TrialRecord &trial : stored(std::move(newest.records), TrialsRead - own.size())) {
        if (!ids.contains(trial.id))
            trials.append(trial);
    }
    return trials;
}

GroupAdvice::GroupAdvice(const Springback::Combination &group, QList<TrialRecord> trials,
                         std::optional<Material> material, const QString &delivery)
    : m_group(group), m_material(std::move(material)), m_delivery(delivery.trimmed())
{
    // A material whose figures make no model leaves the advice to the trials.
    if (m_material
        && (MaterialCheck::faultOf(*m_material) != MaterialCheck::Fault::None
            || !std::isfinite(SectionBending::elasticLimit(*m_material)))) {
        m_unusable = std::move(m_material);
        m_material.reset();
    }
    if (m_material)
        m_fit = DeliveryFit::fit(*m_material, trials, m_group, m_delivery);
    else
        m_fit.choice = DeliveryFit::chooseForTrials(trials, m_delivery, m_group, TrialsRead);
    m_trials = m_fit.choice.trials;
}

RadiusAdvice GroupAdvice::adviceFor(const QString &radius, const NumberFormat &format) const
{
    if (!m_group.isComplete())
        return {};
    const auto wanted = parseDouble(radius, format);
    const double value = wanted ? *wanted : TrialRecord::None;
    RadiusAdvice advice = m_material ? fromEstimate(value, format) : fromTrials(value, format);
    if (m_unusable) {
        const QString why = whyNoEstimate(*m_unusable, format);
        advice.text = advice.text.isEmpty() ? why : why + QLatin1Char('\n') + advice.text;
    }
    return advice;
}

// Why the material of the table gives no estimate; the figures in N/mm², as
// the table keeps them.
QString GroupAdvice::whyNoEstimate(const Material &material, const NumberFormat &format) const
{
    const QString name = kind(material.name);
    using Fault = MaterialCheck::Fault;
    switch (MaterialCheck::faultOf(material)) {
    case Fault::SizeMissing:
        return tr("no estimate for %1: a size of its section is missing").arg(name);
    case Fault::WallTooThick:
        return tr("no estimate for %1: its wall is at least half its height").arg(name);
    case Fault::WidthTooNarrow:
        return tr("no estimate for %1: its width is not more than twice its wall").arg(name);
    case Fault::NoModulus:
        return tr("no estimate for %1: it has no modulus E").arg(name);
    case Fault::Modulus:
        return tr("no estimate for %1: no metal has E = %2 N/mm\u00b2 (E is in N/mm\u00b2, 10000 to 500000)")
            .arg(name, writeDouble(material.modulus, format));
    case Fault::NoYield:
        return tr("no estimate for %1: it has no yield strength").arg(name);
    case Fault::Yield:
        return tr("no estimate for %1: no metal yields at %2 N/mm\u00b2 with E = %3 N/mm\u00b2 (the yield strength is "
                  "in N/mm\u00b2, below E/50)")
            .arg(name, writeDouble(material.yield, format), writeDouble(material.modulus, format));
    case Fault::None:
        break;
    }
    return tr("no estimate for %1: its figures give no model").arg(name);
}

// Towards the elastic limit the piece keeps less and less of the curvature
// it is bent to, and the 0.1 mm the descent is written to moves it a lot:
// from a move of MoveShown of the radius wanted, the line says how much, so
// that the operator bends once and corrects.
QString GroupAdvice::descentMove(double move, double wanted, const NumberFormat &format) const
{
    if (!(move >= MoveShown * wanted))
        return {};
    if (std::isinf(move))
        return QLatin1Char('\n')
               + tr("0.1 mm less descent and the piece springs back straight: bend once and correct");
    if (move >= 1000)
        return QLatin1Char('\n')
               + tr("\u00b1 %1 m per 0.1 mm of descent: bend once and correct")
                     .arg(writeDouble(roundHalfEven(Real(move / 1000), 1), format));
    return QLatin1Char('\n')
           + tr("\u00b1 %1 mm per 0.1 mm of descent: bend once and correct")
                 .arg(writeDouble(roundHalfEven(Real(move), 0), format));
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
    const auto advice = SpringbackEstimate::advise(*m_material, m_fit.fit, m_group, wanted);
    const auto mm = [&](double value) { return millimetres(value, format); };
    using Status = SpringbackEstimate::Advice::Status;
    switch (advice.status) {
    case Status::Given: {
        const QString toAsk = mm(advice.radiusToAsk);
        return {tr("ask for %1 mm to get %2 mm after springback").arg(toAsk, mm(wanted)) + QLatin1Char('\n')
                    + estimateLine(advice, wanted, format) + leftOut(advice.leftOut)
                    + descentMove(advice.descentMove, wanted, format),
                toAsk};
    }
    case Status::OutOfReach:
        return {tr("springback: no radius to ask for gives this radius on this machine and rolls"), {}};
    case Status::TooWide:
        return {tr("springback: too wide for this machine and rolls: at the descent for it, to 0.1 mm, the piece "
                   "springs back straight"),
                {}};
    case Status::NoRadius:
    case Status::NoModel:
        break;
    }
    return {};
}

// Which trials corrected the estimate, and the band.
QString GroupAdvice::estimateLine(const SpringbackEstimate::Advice &advice, double wanted,
                                  const NumberFormat &format) const
{
    const auto mm = [&](double value) { return millimetres(value, format); };
    const QString name = kind(m_material->name);
    using DeliveryFit::Case;
    if (m_fit.choice.which == Case::OtherDeliveries && advice.trials > 0)
        return deliveryEstimateLine(advice, DeliveryFit::halfBand(*m_material, m_fit, m_group, wanted), format);
    const bool own = m_fit.choice.which == Case::OwnTrials;
    // Each figure and name in one arg(): a "%2" in a name the operator typed stays as it is.
    const QString delivery = kind(m_delivery);
    const QString count = QString::number(advice.trials);
    if (advice.trials == 0)
        return tr("estimate from %1, \u00b1 %2 mm at yield \u00b1 15 %").arg(name, mm(advice.radiusSpread));
    if (advice.trials == 1)
        return own ? tr("estimate from %1, corrected by 1 trial of delivery %2").arg(name, delivery)
                   : tr("estimate from %1, corrected by 1 trial").arg(name);
    if (!std::isfinite(advice.radiusSpread))
        return own ? tr("estimate from %1, corrected by %2 trials of delivery %3").arg(name, count, delivery)
                   : tr("estimate from %1, corrected by %2 trials").arg(name).arg(advice.trials);
    if (own)
        return tr("estimate from %1 corrected by %2 trials of delivery %3, \u00b1 %4 mm")
            .arg(name, count, delivery, mm(advice.radiusSpread));
    return tr("estimate from %1 corrected by %2 trials, \u00b1 %3 mm")
        .arg(name)
        .arg(advice.trials)
        .arg(mm(advice.radiusSpread));
}

// No trial of the job's delivery yet: the other deliveries' trials
// corrected the estimate, their spread is the band.
QString GroupAdvice::deliveryEstimateLine(const SpringbackEstimate::Advice &advice, double spread,
                                          const NumberFormat &format) const
{
    const QString name = kind(m_material->name);
    const QString delivery = kind(m_delivery);
    const QString none = tr("no trial of delivery %1 yet:").arg(delivery) + QLatin1Char(' ');
    if (!std::isfinite(spread))
        return none + tr("estimate from %1 corrected by %2 earlier trials").arg(name, QString::number(advice.trials));
    const QString band = millimetres(spread, format);
    if (m_fit.deliveriesFitted >= 2)
        return none
               + tr("estimate from %1 corrected by %2 trials of %3 other deliveries, \u00b1 %4 mm their spread")
                     .arg(name, QString::number(advice.trials), QString::number(m_fit.deliveriesFitted), band);
    return none
           + tr("estimate from %1 corrected by %2 earlier trials, \u00b1 %3 mm at yield \u00b1 15 %")
                 .arg(name, QString::number(advice.trials), band);
}

// Whose trials the trials alone advise from, on a line of its own; empty
// without a delivery on the job.
QString GroupAdvice::trialsLine() const
{
    const QString delivery = kind(m_delivery);
    switch (m_fit.choice.which) {
    case DeliveryFit::Case::OwnTrials:
        return QLatin1Char('\n') + tr("from the trials of delivery %1").arg(delivery);
    case DeliveryFit::Case::FewOwnTrials:
        return QLatin1Char('\n') + tr("too few trials of delivery %1 yet: from the trials of every delivery").arg(delivery);
    case DeliveryFit::Case::OtherDeliveries:
        if (!m_trials.isEmpty())
            return QLatin1Char('\n') + tr("no trial of delivery %1 yet: from the trials of every delivery").arg(delivery);
        break;
    case DeliveryFit::Case::AllTrials:
        break;
    }
    return {};
}

RadiusAdvice GroupAdvice::fromTrials(double wanted, const NumberFormat &format) const
{
    RadiusAdvice advice = trialsAdvice(wanted, format);
    if (!advice.text.isEmpty())
        advice.text += trialsLine();
    return advice;
}

RadiusAdvice GroupAdvice::trialsAdvice(double wanted, const NumberFormat &format) const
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
