#include "trialbends.h"

#include "fieldtext.h"
#include "frmversuche.h"
#include "jobsheet.h"
#include "rounding.h"
#include "step.h"


#include <cmath>

TrialBends::TrialBends(JobSheet &sheet, std::function<QString()> orderNumber, QString file, QObject *parent)
    : QObject(parent), m_sheet(sheet), m_orderNumber(std::move(orderNumber)), m_file(std::move(file))
{
}

TrialBends::~TrialBends() = default;

TrialLog &TrialBends::log()
{
    if (!m_log)
        m_log = std::make_unique<TrialLog>(m_file);
    return *m_log;
}

double TrialBends::sheetValue(const char *field) const
{
    const auto value = parseDouble(m_sheet.text(QString::fromLatin1(field)), m_sheet.numberFormat());
    return value ? *value : TrialRecord::None;
}

Springback::Combination TrialBends::currentCombination() const
{
    Springback::Combination combination;
    step([&] { combination.material = sheetValue("txtmat"); });
    step([&] { combination.shaftDistance = sheetValue("txtmas"); });
    step([&] { combination.rolls = sheetValue("txtrolle"); });
    return combination;
}

bool TrialBends::sameAsLast(const TrialRecord &trial) const
{
    if (!m_last)
        return false;
    const TrialRecord &last = *m_last;
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(trial.material, last.material) && same(trial.shaftDistance, last.shaftDistance)
           && same(trial.rolls, last.rolls) && same(trial.bridgeLength, last.bridgeLength)
           && same(trial.deduction, last.deduction) && same(trial.radiusAsked, last.radiusAsked)
           && same(trial.directAdjustment, last.directAdjustment) && same(trial.reading, last.reading)
           && same(trial.radiusAchieved, last.radiusAchieved) && same(trial.correction, last.correction);
}

void TrialBends::corrected(const CorrectionFigures &figures)
{
    // A second press on the same reading computed nothing new.
    if (figures.repeated)
        return;
    TrialRecord trial;
    trial.taken = QDateTime::currentDateTime();
    step([&] { trial.order = m_orderNumber ? m_orderNumber().trimmed() : QString(); });
    trial.material = figures.material;
    trial.shaftDistance = figures.shaftDistance;
    trial.rolls = figures.rolls;
    trial.bridgeLength = figures.bridgeLength;
    trial.deduction = figures.deduction;
    // The bend radius the descent was set for, as the job sheet shows it.
    step([&] { trial.radiusAsked = sheetValue("txtradius"); });
    trial.directAdjustment = figures.directAdjustment;
    trial.reading = figures.reading;
    trial.radiusAchieved = figures.radiusAchieved;
    trial.correction = figures.correction.value_or(TrialRecord::None);
    // Nor did the same reading typed in again over the same job.
    if (sameAsLast(trial))
        return;
    if (log().append(trial)) {
        m_last = trial;
        if (m_window)
            m_window->refresh();
        return;
    }
    // Said once a run; the trial bends window says why.
    if (!m_failureTold) {
        m_failureTold = true;
        m_sheet.showNotice(tr("The trial bend could not be recorded: see \"trial bends\"."));
    }
}

SecondaryWindow *TrialBends::makeWindow(QWidget *mainWindow)
{
    auto *window = new FrmVersuche(*this, mainWindow);
    m_window = window;
    return window;
}

RadiusAdvice TrialBends::adviceFor(const QString &radius)
{
    const Springback::Combination combination = currentCombination();
    if (!combination.isComplete())
        return {};
    const auto wanted = parseDouble(radius, m_sheet.numberFormat());
    const Springback::Advice advice
        = Springback::advise(log().records(), combination, wanted ? *wanted : TrialRecord::None);
    const auto mm = [&](double value) { return writeDouble(roundHalfEven(Real(value), 2), m_sheet.numberFormat()); };
    QString leftOut;
    if (advice.leftOut > 0)
        leftOut = QLatin1Char(' ') + tr("(records left out: %1)").arg(advice.leftOut);
    using Status = Springback::Advice::Status;
    switch (advice.status) {
    case Status::Given: {
        const QString toAsk = mm(advice.radiusToAsk);
        return {tr("ask for %1 mm to get %2 mm after springback\n%3 trials, spread \u00b1 %4 mm")
                        .arg(toAsk, mm(*wanted))
                        .arg(advice.trials)
                        .arg(mm(advice.radiusSpread))
                    + leftOut,
                toAsk};
    }
    case Status::TooFewTrials:
        if (advice.trials == 0 && advice.leftOut == 0)
            return {};
        return {tr("springback: %1 of the %2 trials needed on this material, machine and rolls")
                        .arg(advice.trials)
                        .arg(Springback::TrialsNeeded)
                    + leftOut,
                {}};
    case Status::TooWideSpread:
        return {tr("springback: the %1 trials disagree more than they spring back; no advice").arg(advice.trials)
                    + leftOut,
                {}};
    case Status::NoRadius:
        return {};
    case Status::OutOfReach:
        return {tr("springback: no radius to ask for gives this radius on this machine and rolls"), {}};
    }
    return {};
}
