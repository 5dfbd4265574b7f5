#pragma once

#include "springback.h"
#include "trialbook.h"
#include "triallog.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class FrmVersuche;
class JobSheet;

// The trial bends of the workshop, as the main window uses them: records
// every trial bend the descent correction computes, and advises the bend
// radius dialog. Costs nothing until first used: the log is opened at the
// first correction, the first advice or the first look at the log.
class TrialBends : public QObject, public TrialBook
{
    Q_OBJECT
    Q_INTERFACES(TrialBook)

public:
    // orderNumber gives the print window's order number, or an empty text.
    TrialBends(JobSheet &sheet, std::function<QString()> orderNumber, QString file = TrialBook::standardFile(),
               QObject *parent = nullptr);
    ~TrialBends() override;

    TrialLog &log();
    // Material size, shaft distance and roll radius of the job sheet.
    Springback::Combination currentCombination() const;

    void corrected(const CorrectionFigures &figures) override;
    RadiusAdvice adviceFor(const QString &radius) override;
    // The window follows every record the log takes.
    SecondaryWindow *makeWindow(QWidget *mainWindow) override;

private:
    double sheetValue(const char *field) const;
    bool sameAsLast(const TrialRecord &trial) const;

    JobSheet &m_sheet;
    std::function<QString()> m_orderNumber;
    QString m_file;
    std::unique_ptr<TrialLog> m_log;
    std::optional<TrialRecord> m_last; // the last record this run added
    bool m_failureTold = false;
    QPointer<FrmVersuche> m_window;
};
