#pragma once

// How the pieces meet
// -------------------
// Eingang is the main window and lives for the whole run. Its fields are the
// job sheet: the one state the program shares, held as text. Every other
// window is created when it opens, keeps only its own field texts and is
// destroyed when it closes (WindowSlot); the spiral window alone stays open
// until NEW or END. The entry dialogs and the print window come from a shared
// module loaded when the first of them opens (windowmodule.h), so that their
// libraries, Qt SQL and Qt Print Support, cost nothing at start-up.
//
// Calculations never reach into a window by name: they read and write the job
// sheet through the JobSheet interface, which Eingang implements, so that a
// test can run them on a sheet without windows. A calculation is a list of
// guarded steps (step.h): a step that cannot be carried out is skipped, its
// target keeps its text, and the next step runs. Numbers are read from and
// written to field text by the rules of fieldtext.h in the operator's number
// format.
//
// Writing txtdz, by code or by the operator's typing, and even with the text
// it already holds, runs its change reaction at once, inside the write: the
// value the bridge gauge must show follows every new direct adjustment before
// the writer's next step runs.
//
// One fact lives beside the sheet: whether txtmw shows the segment height
// the descent correction wrote there rather than a gauge reading. Any other
// write or edit of txtmw makes it a reading again (DescentCorrection).
//
// The trial bends (TrialBook) listen to the correction through its observer
// and advise the bend radius dialog through its advisor; neither knows the
// trial log. They come from the module of windows, loaded on first use.
//
// A job can be saved to a file and opened again (JobCommands): the sheet
// through JobSheet, and beside it that fact, the print window's order
// number and the spiral window's inputs, which an opened job hands to the
// next print or spiral window when it opens.

#include "descentcorrection.h"
#include "designlayout.h"
#include "frmradius.h"
#include "frmwendel.h"
#include "hinweis.h"
#include "jobcommands.h"
#include "jobsheet.h"
#include "trialbookproxy.h"
#include "typeddescent.h"
#include "windowmodule.h"
#include "windowslot.h"

#include <QHash>
#include <QWidget>

class CommandButton;
class Field;
class QFrame;
class QLabel;

class Eingang : public QWidget, public JobSheet
{
    Q_OBJECT

public:
    explicit Eingang(QWidget *parent = nullptr);
    ~Eingang() override;

    // JobSheet
    NumberFormat numberFormat() const override;
    QString text(const QString &field) const override;
    void setText(const QString &field, const QString &text) override;
    bool isShown(const QString &element) const override;
    void setShown(const QString &element, bool shown) override;
    QColor textColor(const QString &field) const override;
    void setTextColor(const QString &field, const QColor &color) override;
    void showNotice(const QString &notice) override;
    void activate() override;

    // Commands
    void openMaterial();
    void openMachine();
    void openRolls();
    void openGauge();
    void centreRollDescent();
    void calculateSpiral();
    void openPrintWindow();
    void openTrialBends();
    void newJob();
    void end();
    void openSettings();
    void openHelp();
    // Opens a job file, as "open" does after its dialog.
    void openJob(const QString &file) { m_jobs->openFrom(file); }

    FrmRadius *bendRadiusDialog() const { return m_frmradius.get(); }
    Hinweis *noticeDialog() const { return m_hinweis.get(); }
    FrmWendel *spiralWindow() const { return m_wendel.get(); }
    SecondaryWindow *printWindow() const { return m_frmdruck.get(); }
    SecondaryWindow *settingsWindow() const { return m_settings.get(); }
    SecondaryWindow *trialBendsWindow() const { return m_frmversuche.get(); }
    SecondaryWindow *helpWindow() const { return m_help.get(); }
    JobCommands *jobs() const { return m_jobs; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCommands();
    void connectCommands();
    void buildStandardGroup();
    void buildResultsGroup();
    void buildLowerResultRows(int top);
    void connectDrawings();
    QFrame *makeGroup(const QString &name, const QString &title, qreal titlePoints);
    QLabel *addLabel(QWidget *group, const QString &name, const QString &caption);
    Field *addField(QWidget *group, const QString &name, const QString &caption);
    CommandButton *addButton(const QString &name, const QString &caption, const QColor &color);
    QWidget *element(const QString &name) const;
    CommandButton *button(const QString &name) const;
    Field *field(const QString &name) const;
    void closeSecondaryWindows();
    // Trials still wait for the log as the program closes: the operator
    // says whether to close all the same; true to close.
    bool closeWithTrialsWaiting(int waiting);
    using MakeEntryDialog = SecondaryWindow *(WindowModule::*)(JobSheet &, QWidget *);
    void openEntryDialog(WindowSlot<SecondaryWindow> &slot, MakeEntryDialog make);
    void directAdjustmentChanged();
    QString spiralRadius() const;
    QString orderNumber() const;
    FrmRadius *makeBendRadiusDialog();

    DesignLayout m_layout;
    QHash<QString, QWidget *> m_elements;
    QFrame *m_standard = nullptr;
    QFrame *m_results = nullptr;

    // The entry dialogs and the print window come from the windows loaded
    // on first use (windowmodule.h).
    WindowSlot<SecondaryWindow> m_frmm;
    WindowSlot<SecondaryWindow> m_frmmas;
    WindowSlot<SecondaryWindow> m_frmrol;
    WindowSlot<SecondaryWindow> m_frmwkz;
    WindowSlot<FrmRadius> m_frmradius;
    WindowSlot<FrmWendel> m_wendel;
    WindowSlot<Hinweis> m_hinweis;
    WindowSlot<SecondaryWindow> m_frmdruck;
    WindowSlot<SecondaryWindow> m_settings;
    WindowSlot<SecondaryWindow> m_frmversuche;
    WindowSlot<SecondaryWindow> m_help;

    // The trial-bend log and the springback advice, made on first use.
    TrialBookProxy m_trials;

    // The correction command, which knows whether txtmw holds a reading.
    DescentCorrection m_correction;
    // The radius to set follows a descent typed by hand.
    TypedDescent m_typedDescent;

    // Saving and opening jobs.
    JobCommands *m_jobs = nullptr;
};
