#pragma once

#include "windowmodule.h"

#include <QObject>

// The entry dialogs over the reference tables, the print window and the
// trial bends, as the shared module the program loads when the first of them opens, and as a
// static plugin the tests link in.
class WindowModulePlugin : public QObject, public WindowModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ArcovanWindowModule_iid)
    Q_INTERFACES(WindowModule)

public:
    SecondaryWindow *material(JobSheet &sheet, QWidget *mainWindow) override;
    SecondaryWindow *machine(JobSheet &sheet, QWidget *mainWindow) override;
    SecondaryWindow *rolls(JobSheet &sheet, QWidget *mainWindow) override;
    SecondaryWindow *gauge(JobSheet &sheet, QWidget *mainWindow) override;
    SecondaryWindow *printWindow(JobSheet &sheet, SpiralRadius spiralRadius, QWidget *mainWindow) override;
    SecondaryWindow *settings(QWidget *mainWindow) override;
    SecondaryWindow *help(QWidget *mainWindow) override;
    bool useTablesForThisRun(const QString &where) override;
    bool copyTablesToServer(QString &message) override;
    int importTable(const TableImportRequest &request) override;
    int exportTable(const QString &table, const QString &file) override;
    QWidget *focusOnOpening(SecondaryWindow &window) override;
    QObject *trialBook(JobSheet &sheet, std::function<QString()> orderNumber, QObject *parent) override;
};
