#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QSqlDatabase;

#include <functional>
#include <memory>

class Eingang;
class Field;
class ImportWindow;
class QTableView;

// What the reference data tests share: driving the dialogs as the operator
// does, and looking into the database files beside the program.
using Records = QList<QVariantList>;
Q_DECLARE_METATYPE(Records)

namespace RefdataTesting {

// A new main window, shown and active.
std::unique_ptr<Eingang> showMain();

// Presses a command button of the main window and returns the dialog it
// opened (or brought to the front), nullptr when none is open. A dialog
// reached through another names the steps with '/': "material/werkstoffe"
// with "frmm/frmwerkstoff" presses "material" in the main window, then
// "werkstoffe" in the dialog frmm it opened.
QWidget *press(Eingang &main, const char *button, const char *dialog);
// The open dialog of this name (the last of "frmm/frmwerkstoff"), nullptr
// when none is.
QWidget *openDialog(Eingang &main, const char *dialog);

template <typename Control>
Control *control(QWidget *dialog, const char *name)
{
    return dialog ? dialog->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

void click(QWidget *dialog, const char *button);
// Clicks into the field, which selects its text, and types over it.
void typeInto(QWidget *dialog, const char *field, const QString &text);
// Clicks a row of the grid.
void pickRow(QWidget *dialog, int row);
// Chooses the entry of this text in a choice of the dialog by the keyboard,
// as the operator does: Home, then Down until it shows.
void choose(QWidget *dialog, const char *choice, const QString &text);
// The text of a field of the dialog (what a choice shows), "<no field>"
// when it has none.
QString entry(QWidget *dialog, const char *field);
// The dialog's one-line note on its table, whole (the label elides a long
// one), or empty while none shows.
QString status(QWidget *dialog);
// Closes the dialog by OK and waits until it and its table are gone.
void confirm(QWidget *dialog);
// The texts the grid shows in its visible columns, row by row.
QList<QStringList> gridRows(QWidget *dialog);

// Creates a table of REAL fields (TEXT where the program's table has a text
// field) behind an integer key (or without one) and fills it, one list of
// values per record.
void createTable(const QString &file, const QString &table, const QStringList &fields,
                 const QList<QVariantList> &records, bool withKey = true);
void execute(const QString &file, const QString &statement);
// The statements one after another up to the first that fails: false with
// the database's message for it.
bool tryExecute(const QString &file, const QStringList &statements, QString *message);
// The values of these fields, record by record, in the table's order.
QList<QVariantList> records(const QString &file, const QString &table, const QStringList &fields);
// The records with every empty value as QVariant(), whatever its type.
Records plainNulls(Records records);
// Whether the program's table keeps this field as text (a material's name).
bool isTextField(const QString &table, const QString &field);
QByteArray bytes(const QString &file);
void writeFile(const QString &path, const QByteArray &content);

// Clicks the import window's confirm button and waits until it has closed;
// false when the button cannot be pressed.
bool confirmImport(ImportWindow *window);
// Picks the entry of this text in a choice box of the window.
void pick(QWidget *window, const char *combo, const QString &text);

// The tables on a PostgreSQL server instead of the files: with
// ARCOVAN_TEST_TABLES=server, on the throwaway server that
// scripts/pgtest.sh starts (ARCOVAN_PG_*), in a database of this test
// program's own. The helpers above then act on that database, file names
// standing for their tables.
bool onServer();
// The reason the server cases cannot run, or nothing.
QString serverMissing();
// Makes this program's database afresh and puts the program's tables there.
// false when there is no server to use.
bool useServerTables(const QString &database);
// Drops the three tables (and any other the test made).
void clearServerTables();
// What the tables' notes start with: "maschine.mdb: " or "maschine on ...: ".
QString noteStart(const QString &file, const QString &table);

// The machine table maschine.mdb with its one field.
inline const QString Maschine = QStringLiteral("maschine.mdb");
inline const QStringList ShaftDistance{QStringLiteral("shaft distance")};
void machines(const Records &records);
Records machineRecords();

// The materials table werkstoff.mdb as the version before the stress-strain
// curve wrote it: its fields, three records of it, and the three fields
// that version did not have.
inline const QString Werkstoff = QStringLiteral("werkstoff.mdb");
inline const QStringList OldMaterialFields{QStringLiteral("name"),      QStringLiteral("modulus E"),
                                           QStringLiteral("yield strength"), QStringLiteral("section"),
                                           QStringLiteral("height"),    QStringLiteral("width"),
                                           QStringLiteral("wall")};
inline const QStringList CurveFields{QStringLiteral("tensile strength"), QStringLiteral("exponent n"),
                                     QStringLiteral("curve")};
Records oldMaterialRecords();
// The records with the three fields added, empty.
Records withEmptyCurves(Records records);
// The columns of a table as the driver lists them, through a connection of
// the test's own that setUp points at the database.
QStringList columnsOf(const QString &driver, const std::function<void(QSqlDatabase &)> &setUp, const QString &table);

} // namespace RefdataTesting
