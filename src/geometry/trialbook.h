#pragma once

#include "correctionobserver.h"
#include "radiusadvisor.h"

#include <QString>
#include <QtPlugin>

class QWidget;
class SecondaryWindow;

// The workshop's trial bends: told every correction, advising the bend
// radius dialog, and shown in a window of their own. The log behind them
// needs Qt SQL, so the program makes them from the module of windows that it
// loads on first use (windowmodule.h) and knows them only by this interface.
class TrialBook : public CorrectionObserver, public RadiusAdvisor
{
public:
    // The log's file name in the working directory, beside the reference
    // tables.
    static QString standardFile() { return QStringLiteral("trialbends.db"); }

    // The trial bends window, not yet shown.
    virtual SecondaryWindow *makeWindow(QWidget *mainWindow) = 0;
    // The next reading is of a new piece, even at the same setting: another
    // job has begun (NEW, a job opened).
    virtual void startNextPiece() = 0;
    // The program closes: one last try at storing the trials that wait for
    // the log; the number of those that still wait (lost if it closes).
    virtual int storeBeforeClosing() = 0;
};

#define ArcovanTrialBook_iid "org.arcovan.Arcovan.TrialBook/3"
Q_DECLARE_INTERFACE(TrialBook, ArcovanTrialBook_iid)
