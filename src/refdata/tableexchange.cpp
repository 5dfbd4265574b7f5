#include "tableexchange.h"

#include "csvwriter.h"
#include "filechooser.h"
#include "importpreview.h"
#include "importwindow.h"
#include "referencetable.h"
#include "tabledialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// "maschine (Access backup).mdb", or with a number where that is taken: an
// earlier backup is never overwritten.
QString backupName(const QString &file)
{
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? QStringLiteral("%1 (Access backup)%2").arg(info.completeBaseName(), suffix)
                                         : QStringLiteral("%1 (Access backup %3)%2")
                                               .arg(info.completeBaseName(), suffix)
                                               .arg(number);
        const QString path = info.dir().filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
}

// A free name beside the file for the table being built.
QString buildingName(const QString &file)
{
    QTemporaryFile reserve(file + QStringLiteral(".XXXXXX.converting"));
    if (!reserve.open())
        return QString();
    const QString name = reserve.fileName();
    reserve.close();
    reserve.remove(); // the new table is made where nothing is
    return name;
}

void removeBuilt(const QString &file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

} // namespace

TableExchange::TableExchange(TableDialog &dialog, NumberFormat format)
    : QObject(&dialog), m_dialog(dialog), m_format(format)
{
}

// --- export ------------------------------------------------------------------------------

void TableExchange::exportTable()
{
    m_dialog.saveRecord();
    const TableDefinition &definition = m_dialog.table()->definition();
    const QString path = FileChooser::saveFile(
        &m_dialog, tr("export %1").arg(definition.table),
        QDir::current().filePath(definition.table + QStringLiteral(".csv")), tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

void TableExchange::exportTo(const QString &path)
{
    ReferenceTable *table = m_dialog.table();
    if (!table->model()) {
        m_dialog.showNote(tr("nothing exported: %1").arg(table->problem()));
        return;
    }
    const QList<QVariantList> records = table->records();
    const QString name = QFileInfo(path).fileName();
    QString why;
    if (!CsvWriter(CsvFormat::forNumbers(m_format)).writeFile(path, table->definition().fields, records, &why)) {
        m_dialog.showNote(tr("%1: not written (%2)").arg(name, why));
        return;
    }
    m_dialog.showNote(tr("records written to %1: %2").arg(name).arg(records.size()));
}

// --- import --------------------------------------------------------------------------------

void TableExchange::importTable()
{
    if (m_dialog.table()->accessKind() != AccessKind::None) {
        convertTable();
        return;
    }
    m_dialog.saveRecord();
    const QString path = FileChooser::openFile(
        &m_dialog, tr("import into %1").arg(m_dialog.table()->definition().table), QDir::currentPath(),
        tr("tables (*.csv *.txt *.mdb *.accdb);;all files (*)"));
    if (!path.isEmpty())
        importFrom(path);
}

ImportWindow *TableExchange::importFrom(const QString &path)
{
    ImportWindow *window = openWindow(path);
    window->setStore([this](const QList<QVariantList> &records, const StoreProgress &progress) {
        m_dialog.saveRecord();
        return m_dialog.table()->addRecords(records, progress);
    });
    connect(window, &ImportWindow::stored, this, &TableExchange::imported);
    window->start();
    return window;
}

ImportWindow *TableExchange::openWindow(const QString &path)
{
    if (m_window)
        m_window->close();
    m_window = new ImportWindow(path, m_dialog.table()->definition().fields, m_format, &m_dialog);
    m_window->preview()->setTextFields(m_dialog.table()->definition().textFields);
    // In the middle of the main window, which the entry dialog stands on.
    const QWidget *main = m_dialog.parentWidget() ? m_dialog.parentWidget()->window() : &m_dialog;
    m_window->move(main->geometry().center() - m_window->rect().center());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

void TableExchange::imported(const StoreOutcome &outcome)
{
    m_dialog.recordsAdded();
    m_dialog.showNote(tr("records imported: %1, already in the table: %2").arg(outcome.added).arg(outcome.skipped));
}

// --- converting an Access file ------------------------------------------------------------

void TableExchange::convertTable()
{
    const TableDefinition definition = m_dialog.table()->definition();
    ImportWindow *window = openWindow(definition.file);
    window->preferTable(definition.table);
    window->setConfirmCaption(tr("convert"));
    window->setStore([this](const QList<QVariantList> &records, const StoreProgress &progress) {
        return convert(records, progress);
    });
    connect(window, &ImportWindow::stored, this, &TableExchange::converted);
    window->start();
}

StoreOutcome TableExchange::convert(const QList<QVariantList> &records, const StoreProgress &progress)
{
    TableDefinition definition = m_dialog.table()->definition();
    const QString original = definition.file;
    StoreOutcome outcome;
    // The new table is built beside the Access file first; the Access file
    // is moved aside only when the new table holds every record, and the
    // new table takes its name.
    definition.file = buildingName(original);
    // The converted table holds the Access file's records alone.
    definition.firstRecords.clear();
    if (definition.file.isEmpty()) {
        outcome.problem = tr("%1: no new table can be made beside it, nothing converted").arg(original);
        return outcome;
    }
    {
        ReferenceTable built(definition);
        outcome = built.addRecords(records, progress);
    }
    if (!outcome.stored) {
        removeBuilt(definition.file);
        return outcome;
    }
    const QString backup = backupName(original);
    if (!QFile::rename(original, backup)) {
        removeBuilt(definition.file);
        return StoreOutcome{false, 0, 0, tr("%1 cannot be renamed, nothing converted").arg(original)};
    }
    if (!QFile::rename(definition.file, original)) {
        QFile::rename(backup, original);
        removeBuilt(definition.file);
        return StoreOutcome{false, 0, 0, tr("%1: the new table cannot take its name, nothing converted").arg(original)};
    }
    m_backup = backup;
    return outcome;
}

void TableExchange::converted(const StoreOutcome &outcome)
{
    m_dialog.reopenTable();
    m_dialog.showNote(tr("records converted: %1; the Access file is kept as %2")
                          .arg(outcome.added)
                          .arg(QFileInfo(m_backup).fileName()));
}
