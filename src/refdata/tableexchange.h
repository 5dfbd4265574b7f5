#pragma once

#include "importwindow.h"
#include "numberformat.h"
#include "storeoutcome.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class TableDialog;

// A reference table's records in and out of its dialog: the export to a
// CSV file, the import from a CSV file or an Access table, and the
// conversion of an Access database that lies under the table's own file
// name into the program's table.
class TableExchange : public QObject
{
    Q_OBJECT

public:
    TableExchange(TableDialog &dialog, NumberFormat format);

    // "export": asks for the file, then writes it.
    void exportTable();
    // "import": asks for the file, then opens the import window on it.
    void importTable();
    // "convert": the import window on the Access file under the table's
    // name; on confirmation its records become the program's table and the
    // Access file is kept beside it under a backup name.
    void convertTable();

    void exportTo(const QString &path);
    ImportWindow *importFrom(const QString &path);
    // The import window while it is open.
    ImportWindow *window() const { return m_window; }

private:
    ImportWindow *openWindow(const QString &path);
    void imported(const StoreOutcome &outcome);
    StoreOutcome convert(const QList<QVariantList> &records, const StoreProgress &progress);
    void converted(const StoreOutcome &outcome);

    TableDialog &m_dialog;
    NumberFormat m_format;
    QPointer<ImportWindow> m_window;
    QString m_backup; // where the last conversion put the Access file
};
