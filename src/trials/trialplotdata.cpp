#include "trialplotdata.h"

#include "bendcurvature.h"
#include "deliveryfit.h"
#include "fieldtext.h"
#include "groupadvice.h"
#include "materialbits.h"
#include "materialcheck.h"
#include "sectionbending.h"
#include "springbackestimate.h"
#include "springbackmodel.h"
#include "trialcolumns.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace {

// Without trials the curves span the radii a ring roller bends a section
// of this size to, from tight to nearly straight.
constexpr double TightestPerSize = 8;
constexpr double WidestPerSize = 80;
// Around the trials' radii, this much wider either way.
constexpr double Margin = 1.25;

// The figures of the material give a model, as for the bend radius
// dialog's estimate.
bool givesModel(const Material &material)
{
    return MaterialCheck::faultOf(material) == MaterialCheck::Fault::None
           && std::isfinite(SectionBending::elasticLimit(material));
}

} // namespace

bool TrialPlotData::sameDelivery(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// For now the fit the bend radius dialog's estimate makes of the group's
// newest trials, whatever their delivery; its band the trials' spread of
// the factor from three trials on, without trials the table's strength
// within SpringbackEstimate::YieldSpread, none with one or two.
TrialPlotData::Fit TrialPlotData::fitOf(const Material &material, const QList<TrialRecord> &trials,
                                        const Springback::Combination &group, const QString &delivery)
{
    // The trials the advice learns from: the newest of the job's delivery,
    // else the group's newest of every delivery.
    const QString key = DeliveryFit::keyOf(delivery);
    QList<TrialRecord> used;
    for (const TrialRecord &trial : trials) {
        if (!key.isEmpty() && used.size() < GroupAdvice::TrialsRead && DeliveryFit::keyOf(trial.delivery) == key)
            used.append(trial);
    }
    if (used.isEmpty())
        used = trials.mid(0, GroupAdvice::TrialsRead);
    const DeliveryFit::Result result = DeliveryFit::fit(material, used, group, delivery);
    Fit fit;
    fit.factor = result.fit.yieldFactor;
    fit.trials = result.fit.trials;
    fit.low = result.lowFactor;
    fit.high = result.highFactor;
    return fit;
}

double TrialPlotData::modelSpringback(const Material &material, double factor, double radius)
{
    // The curves are drawn again at each refresh of the window, mostly at
    // the same radii with the same factors: on a rounded curve each point
    // is a sum over the section, so the points worked out are kept.
    using Key = std::tuple<MaterialBits, std::uint64_t, std::uint64_t>;
    const Key key{bitsOf(material), std::bit_cast<std::uint64_t>(factor), std::bit_cast<std::uint64_t>(radius)};
    thread_local std::map<Key, double> drawn;
    if (const auto known = drawn.find(key); known != drawn.end())
        return known->second;
    const double centre = BendCurvature::centreLine(radius, material.section.height);
    const double springback
        = centre > 0
              ? SectionBending::curvatureLost(SpringbackModel::withYieldFactor(material, factor), 1 / centre) * 1000
              : TrialRecord::None;
    if (drawn.size() >= 4096)
        drawn.clear();
    drawn.emplace(key, springback);
    return springback;
}

TrialPlotData::TrialPlotData(const Springback::Combination &group, const QList<TrialRecord> &trials,
                             const std::optional<Material> &material, const QString &delivery,
                             const std::optional<QList<TrialRecord>> &learnedFrom)
    : m_group(group), m_delivery(delivery.trimmed())
{
    if (!group.isComplete()) {
        m_note = tr("no plot: the job sheet has no material size, machine and rolls yet");
        return;
    }
    QList<TrialRecord> ofGroup;
    for (const TrialRecord &trial : trials) {
        if (group.matches(trial) && ofGroup.size() < TrialsShown)
            ofGroup.append(trial);
    }
    placeTrials(ofGroup);
    const bool usable = material && givesModel(*material);
    if (usable)
        drawModel(*material, learnedFrom ? *learnedFrom : ofGroup);
    if (!hasTrials() && !usable)
        m_note = material ? tr("nothing to plot: no trials of this group yet, and the figures of %1 in the materials "
                               "table give no model").arg(material->name)
                          : tr("nothing to plot: no trials of this group yet, and no material of this name and size "
                               "in the materials table");
    else if (!usable)
        m_note = material ? tr("trials only: the figures of %1 in the materials table give no model").arg(material->name)
                          : tr("trials only: no material of this name and size in the materials table");
    else if (!hasTrials())
        m_note = tr("the model only: no trials of this group yet");
}

void TrialPlotData::placeTrials(const QList<TrialRecord> &trials)
{
    for (const TrialRecord &trial : trials) {
        const double lost = Springback::curvatureLost(trial);
        if (!std::isfinite(lost)) {
            ++m_leftOut;
            continue;
        }
        const QPointF point(Springback::radiusSet(trial), TrialColumns::springbackPerMetre(lost));
        if (m_delivery.isEmpty() || sameDelivery(trial.delivery, m_delivery))
            m_current.append(point);
        else
            m_others.append(point);
    }
}

std::pair<double, double> TrialPlotData::radiusSpan(double material) const
{
    if (!hasTrials()) {
        // No tighter than the machine bends: the arc must reach over both
        // lower rolls, R + Rr above half the shaft distance.
        const double tightest = std::max(TightestPerSize * material, 1.05 * (m_group.shaftDistance / 2 - m_group.rolls));
        return {tightest, std::max(WidestPerSize * material, 4 * tightest)};
    }
    double low = INFINITY;
    double high = 0;
    for (const QList<QPointF> *points : {&m_current, &m_others}) {
        for (const QPointF &point : *points) {
            low = std::min(low, point.x());
            high = std::max(high, point.x());
        }
    }
    // Never inside the centre line: the section would have no radius.
    return {std::max(low / Margin, material), high * Margin};
}

void TrialPlotData::drawModel(const Material &material, const QList<TrialRecord> &trials)
{
    m_fit = fitOf(material, trials, m_group, m_delivery);
    const auto [low, high] = radiusSpan(material.section.height);
    const bool band = std::isfinite(m_fit.low) && std::isfinite(m_fit.high);
    for (int i = 0; i < CurvePoints; ++i) {
        const double radius = low * std::pow(high / low, double(i) / (CurvePoints - 1));
        const double nominal = modelSpringback(material, 1, radius);
        const double fitted = modelSpringback(material, m_fit.factor, radius);
        if (std::isfinite(nominal))
            m_nominal.append({radius, nominal});
        if (m_fit.trials > 0 && std::isfinite(fitted))
            m_fitted.append({radius, fitted});
        if (!band)
            continue;
        const double a = modelSpringback(material, m_fit.low, radius);
        const double b = modelSpringback(material, m_fit.high, radius);
        if (std::isfinite(a) && std::isfinite(b)) {
            m_bandLow.append({radius, std::min(a, b)});
            m_bandHigh.append({radius, std::max(a, b)});
        }
    }
}

QString TrialPlotData::title() const
{
    if (!m_group.isComplete())
        return tr("springback of the trial bends");
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    const QString figures = tr("%1 mm, shaft distance %2 mm, rolls %3 mm")
                                .arg(writeDouble(m_group.material, format), writeDouble(m_group.shaftDistance, format),
                                     writeDouble(m_group.rolls, format));
    return m_group.materialName.isEmpty() ? figures : m_group.materialName + QStringLiteral(", ") + figures;
}
