#pragma once

#include "correctionobserver.h"
#include "radiusadvisor.h"
#include "springback.h"
#include "triallog.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class JobSheet;

// The trial bends of the workshop, as the main window uses them: records
// every trial bend the descent correction computes, and advises the bend
// radius dialog. Costs nothing until first used: the log is opened at the
// first correction, the first advice or the first look at the log.
class TrialBends : public CorrectionObserver, public RadiusAdvisor
{
    Q_DECLARE_TR_FUNCTIONS(TrialBends)

public:
    // orderNumber gives the print window's order number, or an empty text.
    TrialBends(JobSheet &sheet, std::function<QString()> orderNumber, QString file = TrialLog::standardFile());
    ~TrialBends() override;

    TrialLog &log();
    // Material size, shaft distance and roll radius of the job sheet.
    Springback::Combination currentCombination() const;

    void corrected(const CorrectionFigures &figures) override;
    RadiusAdvice adviceFor(const QString &radius) override;

    // The record the last press added, if any.
    qint64 lastRecorded() const { return m_lastRecorded; }

private:
    double sheetValue(const char *field) const;

    JobSheet &m_sheet;
    std::function<QString()> m_orderNumber;
    QString m_file;
    std::unique_ptr<TrialLog> m_log;
    qint64 m_lastRecorded = 0;
    bool m_failureTold = false;
};
