#pragma once

#include "tableimportrequest.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class JobSheet;
class QObject;
class QWidget;
class SecondaryWindow;

// The windows whose libraries the program loads only when one of them first
// opens: the entry dialogs over the reference tables, which need Qt SQL, the
// print window, which needs Qt Print Support, and the trial bends, whose log
// needs Qt SQL; and the help window with its Markdown manual. Neither
// library is loaded
// at start-up. The program finds them in a shared module installed beside
// it (WindowModuleLoader); the tests link the same windows in.
class WindowModule
{
public:
    // The text of the spiral window's radius field, or an empty text when
    // the spiral window is not open.
    using SpiralRadius = std::function<QString()>;

    virtual ~WindowModule() = default;

    // Each makes its window, not yet shown, over the job sheet.
    virtual SecondaryWindow *material(JobSheet &sheet, QWidget *mainWindow) = 0; // frmm
    virtual SecondaryWindow *machine(JobSheet &sheet, QWidget *mainWindow) = 0;  // frmmas
    virtual SecondaryWindow *rolls(JobSheet &sheet, QWidget *mainWindow) = 0;    // frmrol
    virtual SecondaryWindow *gauge(JobSheet &sheet, QWidget *mainWindow) = 0;    // frmwkz
    virtual SecondaryWindow *printWindow(JobSheet &sheet, SpiralRadius spiralRadius, QWidget *mainWindow) = 0;

    // The settings window "SETTINGS": where the reference tables live, the
    // language.
    virtual SecondaryWindow *settings(QWidget *mainWindow) = 0;
    // The window "HELP": the operator's manual in the program's language,
    // installed beside the program.
    virtual SecondaryWindow *help(QWidget *mainWindow) = 0;
    // Where the reference tables live for this run, as --tables gives it
    // ("files" or a postgresql:// address); false when the text names no
    // place, and then the settings' place stays in force.
    virtual bool useTablesForThisRun(const QString &where) = 0;
    // Copies the working folder's tables to the server in force, all or
    // nothing; message: one line on what happened.
    virtual bool copyTablesToServer(QString &message) = 0;
    // The command line's import into a reference table and its export, on
    // the tables' place in force, without a window: one summary line on
    // standard output, what went wrong on standard error. The exit code:
    // 0 done (or nothing to do), 1 the file or the table refused, 2 a
    // usage error.
    virtual int importTable(const TableImportRequest &request) = 0;
    virtual int exportTable(const QString &table, const QString &file) = 0;

    // The widget that takes the focus each time the window comes to the
    // front: the material field of the material dialog, OK in the other
    // entry dialogs; nullptr for the print window.
    virtual QWidget *focusOnOpening(SecondaryWindow &window) = 0;

    // The trial bends over the job sheet (the interface TrialBook, which a
    // qobject_cast finds), owned by parent; orderNumber gives the print
    // window's order number or an empty text.
    virtual QObject *trialBook(JobSheet &sheet, std::function<QString()> orderNumber, QObject *parent) = 0;
};

#define ArcovanWindowModule_iid "org.arcovan.Arcovan.WindowModule/5"
Q_DECLARE_INTERFACE(WindowModule, ArcovanWindowModule_iid)
