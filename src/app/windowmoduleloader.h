#pragma once

#include <QString>

class QWidget;
class WindowModule;

// Finds the windows that load on first use (windowmodule.h): linked in, as
// in most tests, or else the shared module beside the program, in
// <bin>/../lib/arcovan, and nowhere else. Loads it once, at the first call,
// and keeps it for the rest of the run.
class WindowModuleLoader
{
public:
    // The windows, or nullptr when no module could be loaded; then
    // errorString() says why.
    static WindowModule *module();
    static QString errorString();
    // The same, but when no module could be loaded a message box over
    // parent says that the window cannot open, and why.
    static WindowModule *moduleOrNotice(QWidget *parent);
    // Where the reference tables live for this run (--tables), handed to
    // the module when it loads.
    static void setTablesForThisRun(const QString &where);
    // The reference tables, and with them the trial log, live on a server:
    // for this run, or by the settings (the key TableLocation keeps there).
    static bool tablesOnServer();

private:
    static WindowModule *find();
    static QString &tablesForThisRun();
    static QString &lastError();
};
