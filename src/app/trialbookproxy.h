#pragma once

#include "trialbook.h"

#include <QPointer>

#include <functional>

class JobSheet;
class QObject;
class SecondaryWindow;

// Stands in for the trial bends (TrialBook) from the start of the program,
// so that the descent correction and the bend radius dialog can be wired to
// them, and makes them from the module of windows only when they are first
// needed: at the first correction, or at the first advice once a log file
// exists. Before that it costs no library, file or settings read.
class TrialBookProxy : public CorrectionObserver, public RadiusAdvisor
{
public:
    TrialBookProxy(JobSheet &sheet, std::function<QString()> orderNumber, QObject *owner);

    // The trial bends, made on the first call; nullptr when the module of
    // windows cannot be loaded.
    TrialBook *book();

    // Another job begins: the next reading is of a new piece. Trial bends
    // not yet made hold no piece, and are not made for it.
    void startNextPiece();
    // The program closes: the trials that wait for the log are tried once
    // more; the number of those still waiting. Nothing waits in trial bends
    // not yet made.
    int storeBeforeClosing();

    void corrected(const CorrectionFigures &figures) override;
    void beginAdvice() override;
    RadiusAdvice adviceFor(const QString &radius) override;

private:
    bool mayAdvise() const;

    JobSheet &m_sheet;
    std::function<QString()> m_orderNumber;
    QObject *m_owner;
    QPointer<QObject> m_object;
    TrialBook *m_book = nullptr;
};
