#pragma once

#include "entrydialog.h"
#include "referencetable.h"

#include <QList>

#include <memory>

class NumberDelegate;
class TableExchange;
class QDataWidgetMapper;
class QModelIndex;
class QTableView;

// A value entry dialog over a reference table. The grid DataGrid1 lists the
// records; the entry fields show the current record's values and take what
// the operator types as a pending edit of it. The pending edit is saved when
// another row is picked, by "new" and "delete", and when the dialog closes
// (by OK or by END): nothing typed is lost.
class TableDialog : public EntryDialog
{
    Q_OBJECT

public:
    ~TableDialog() override;

    QTableView *grid() const { return m_grid; }
    ReferenceTable *table() const { return m_table.get(); }

    // "new": save the pending edit, append an empty record and make it
    // current, put the focus on the grid.
    void newRecord();
    // "delete": save the pending edit, delete the current record.
    void deleteRecord();

    // "export", "import" and, for an Access file under the table's name,
    // "convert" (tableexchange.h).
    TableExchange *exchange() const { return m_exchange; }
    // Saves the pending edit before records go out or come in.
    void saveRecord();
    // The grid shows the table again after an import, on the record that
    // was current.
    void recordsAdded();
    // Opens the table anew, after its file changed (a conversion).
    void reopenTable();
    // One line in the dialog's note: what an export or import did.
    void showNote(const QString &note);

protected:
    TableDialog(const QString &name, const QString &caption, const TableDefinition &definition, JobSheet &sheet,
                QWidget *mainWindow);

    // Binds an entry field to a field of the table.
    // heading is the grid's column heading for the field, in the
    // operator's language (in English the field's own name).
    // entry is a Field or a WordChoice (a section or curve kind).
    void bind(QWidget *entry, const QString &field, const QString &heading);
    // After the bindings: the first record becomes current.
    void showFirstRecord();
    // The layout that frmmas and frmrol share: one entry with its label,
    // the picture under the label, OK under the entry, the grid below with
    // "new" and "delete" at its right.
    void placeSingleEntry(QLabel *label, Field *entry, const QString &picture);
    // The Tab key's order: the fields, OK, the picture if the dialog has
    // one, the grid, "new", "delete", "import", "export", "convert", and
    // round to the first field. Tab leaves the grid; the arrow keys move in it.
    void chainTabOrder(const QList<QWidget *> &fields, QWidget *picture = nullptr);

    void closeEvent(QCloseEvent *event) override;

    // What the note says of the record as the fields show it, after the
    // table's own line: empty by default. updateNote() shows it anew.
    virtual QString recordNote() const { return {}; }
    void updateNote();
    // Whether the fields show a record of the table.
    bool showsRecord() const;
    // The number a bound field shows, read as it would be stored; NaN for
    // none or a text that is no number.
    double numberIn(const Field *field) const;

    QTableView *m_grid;
    CommandButton *m_neu;
    CommandButton *m_loeschen;
    CommandButton *m_import;
    CommandButton *m_export;
    CommandButton *m_convert;
    QLabel *m_status;

private:
    void setUpGrid();
    void attachTable();
    void mapField(QWidget *entry, const QString &field, const QString &heading);
    void showConvert();
    void rowPicked(const QModelIndex &current);
    void takeTypedValues();
    void leaveRecord();
    void makeCurrent(int row);
    void showCurrent();
    void showProblem(const QString &problem);

    std::unique_ptr<ReferenceTable> m_table;
    NumberDelegate *m_delegate;
    QDataWidgetMapper *m_mapper;
    TableExchange *m_exchange;
    QList<QWidget *> m_bound;
    QStringList m_boundFields;
    QStringList m_boundHeadings;
    QString m_problem; // the table's line, or what an export or import did
    bool m_moving = false;
};
