/*
 * Answers the program's requests with a new window, a table command or the trial bends. The window
 * makers only construct and hand back a pointer; showing the window is left to the caller. The
 * table operations share one state outside this class, the TableLocation in force:
 * useTablesForThisRun sets it and copyTablesToServer reads it, so a place for this run must be set
 * before the copy to count.
 */
#include "windowmoduleplugin.h"

#include <QCoreApplication>

#include "commandbutton.h"
#include "field.h"
#include "frmdruck.h"
#include "frmm.h"
#include "frmmas.h"
#include "frmrol.h"
#include "frmsettings.h"
#include "frmwkz.h"
#include "helpwindow.h"
#include "tablecommand.h"
#include "tablecopy.h"
#include "tabledefinitions.h"
#include "tablelocation.h"
#include "materialtable.h"
#include "trialbends.h"
#include "triallogcopy.h"

SecondaryWindow *WindowModulePlugin::material(JobSheet &sheet, QWidget *mainWindow)
{
    return new FrmM(sheet, mainWindow);
}

SecondaryWindow *WindowModulePlugin::machine(JobSheet &sheet, QWidget *mainWindow)
{
    return new FrmMas(sheet, mainWindow);
}

SecondaryWindow *WindowModulePlugin::rolls(JobSheet &sheet, QWidget *mainWindow)
{
    return new FrmRol(sheet, mainWindow);
}

SecondaryWindow *WindowModulePlugin::gauge(JobSheet &sheet, QWidget *mainWindow)
{
    return new FrmWkz(sheet, mainWindow);
}

SecondaryWindow *WindowModulePlugin::printWindow(JobSheet &sheet, SpiralRadius spiralRadius, QWidget *mainWindow)
{
    // The callback came in by value, so it can be moved on without a second copy; it must not be
    // used here afterwards.
    return new FrmDruck(sheet, std::move(spiralRadius), mainWindow);
}

SecondaryWindow *WindowModulePlugin::settings(QWidget *mainWindow)
{
    return new FrmSettings(mainWindow);
}

SecondaryWindow *WindowModulePlugin::help(QWidget *mainWindow)
{
    return new HelpWindow(HelpWindow::installedFolder(), mainWindow);
}

bool WindowModulePlugin::useTablesForThisRun(const QString &where)
{
    // fromText takes only an address the tables can use.
    const std::optional<TableLocation> location = TableLocation::fromText(where);
    // Text that names no place sets nothing, so a place given earlier in the run stays in force.
    if (location)
        TableLocation::setForThisRun(*location);
    return location.has_value();
}

bool WindowModulePlugin::copyTablesToServer(QString &message)
{
    // Read once, so that the tables and the trial log go to the same server.
    const TableLocation server = TableLocation::current();
    // With the tables in files there is no target: this returns before either copy starts, with
    // the reason in message.
    if (!server.isServer()) {
        message = QCoreApplication::translate("WindowModulePlugin", "no server named (--tables or the settings)");
        return false;
    }
    const TableCopy::Outcome outcome = TableCopy::toServer(TableDefinitions::all(), server);
    // The station's trial log goes along, also to a server that holds the
    // tables already: each station moves its own.
    const TrialLogCopy::Outcome trials = TrialLogCopy::toServer(TrialBook::standardFile(), server);
    message = outcome.message + u'\n' + trials.message;
    // Both copies have run by now, so a refused table copy does not hold back the trial log. If
    // only one succeeds the result is false, and message carries a line from each.
    return outcome.copied && trials.copied;
}

int WindowModulePlugin::importTable(const TableImportRequest &request)
{
    return TableCommand::importTable(request);
}

int WindowModulePlugin::exportTable(const QString &table, const QString &file)
{
    return TableCommand::exportTable(table, file);
}

QWidget *WindowModulePlugin::focusOnOpening(SecondaryWindow &window)
{
    // Asked before the general EntryDialog: were FrmM tested second, a material dialog that is
    // also an EntryDialog would give its OK button instead of its field.
    if (auto *material = qobject_cast<FrmM *>(&window))
        return material->material();
    if (auto *entry = qobject_cast<EntryDialog *>(&window))
        return entry->okButton();
    // Reached by windows of neither kind, such as HelpWindow, so the caller must be ready for a
    // null pointer.
    return nullptr;
}

QObject *WindowModulePlugin::trialBook(JobSheet &sheet, std::function<QString()> orderNumber, QObject *parent)
{
    // The lookup set below captures nothing, so it can outlive this call; it makes a fresh
    // MaterialTable for each question.
    auto *trials = new TrialBends(sheet, std::move(orderNumber), TrialBook::standardFile(), parent);
    // The advice's estimate takes the material from the materials table,
    // where the tables live now.
    trials->setMaterialLookup([](const QString &name, double size) { return MaterialTable().find(name, size); });
    return trials;
}
