#include "refdatatesting.h"

#include "eingang.h"
#include "field.h"
#include "importwindow.h"
#include "secondarywindow.h"
#include "tabledefinitions.h"
#include "tablelocation.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

namespace RefdataTesting {

namespace {

bool g_onServer = false;

TableLocation serverLocation(const QString &database)
{
    TableLocation location;
    location.kind = TableLocation::Kind::Server;
    location.host = qEnvironmentVariable("ARCOVAN_PG_HOST");
    location.port = qEnvironmentVariableIntValue("ARCOVAN_PG_PORT");
    location.user = qEnvironmentVariable("ARCOVAN_PG_USER");
    location.database = database;
    location.sslmode = QStringLiteral("disable");
    return location;
}

// Runs fn on a connection of its own that is closed and removed afterwards:
// to the file, or with the tables on the server to the server's database.
template <typename Fn>
void withDatabase(const QString &file, Fn &&fn)
{
    const QString name = QStringLiteral("test-") + file;
    {
        QSqlDatabase db;
        if (g_onServer) {
            const TableLocation location = TableLocation::current();
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(location.host);
            db.setPort(location.port);
            db.setUserName(location.user);
            db.setDatabaseName(file.startsWith(u"postgres:") ? file.mid(9) : location.database);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
        }
        if (!db.open())
            qFatal("cannot open %s: %s", qPrintable(file), qPrintable(db.lastError().text()));
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

std::unique_ptr<Eingang> showMain()
{
    auto main = std::make_unique<Eingang>();
    main->show();
    if (!QTest::qWaitForWindowActive(main.get()))
        qWarning("main window not active");
    return main;
}

QWidget *openDialog(Eingang &main, const char *dialog)
{
    const QString name = QString::fromLatin1(dialog).section(u'/', -1);
    const auto windows = main.findChildren<SecondaryWindow *>(name);
    for (SecondaryWindow *window : windows) {
        if (window->isVisible() && !window->isClosing())
            return window;
    }
    return nullptr;
}

QWidget *press(Eingang &main, const char *button, const char *dialog)
{
    const QStringList buttons = QString::fromLatin1(button).split(u'/');
    const QStringList dialogs = QString::fromLatin1(dialog).split(u'/');
    QWidget *from = &main;
    QWidget *window = nullptr;
    for (qsizetype step = 0; step < buttons.size() && from; ++step) {
        auto *command = from->findChild<QPushButton *>(buttons[step]);
        if (!command)
            return nullptr;
        QTest::mouseClick(command, Qt::LeftButton);
        const QByteArray name = dialogs.value(step).toLatin1();
        window = openDialog(main, name.constData());
        // The operator goes on in the dialog once it is in front.
        if (window && !QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }))
            qWarning("%s did not become active", name.constData());
        from = window;
    }
    return window;
}

void click(QWidget *dialog, const char *button)
{
    auto *command = control<QPushButton>(dialog, button);
    QVERIFY(command);
    QTest::mouseClick(command, Qt::LeftButton);
}

void typeInto(QWidget *dialog, const char *field, const QString &text)
{
    auto *entry = control<Field>(dialog, field);
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    // A click into a field that had the focus already places the cursor;
    // select the whole text to type over it.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(entry, Qt::Key_Delete);
    else
        QTest::keyClicks(entry, text);
}

void pickRow(QWidget *dialog, int row)
{
    auto *grid = control<QTableView>(dialog, "DataGrid1");
    QVERIFY(grid && grid->model());
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

QString entry(QWidget *dialog, const char *field)
{
    if (auto *choice = control<QComboBox>(dialog, field))
        return choice->currentText();
    Field *box = control<Field>(dialog, field);
    return box ? box->text() : QStringLiteral("<no field>");
}

void choose(QWidget *dialog, const char *choice, const QString &text)
{
    auto *box = control<QComboBox>(dialog, choice);
    QVERIFY(box);
    QVERIFY2(box->findText(text) >= 0, qPrintable(text));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int presses = 0; presses < box->count() && box->currentText() != text; ++presses)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
}

QString status(QWidget *dialog)
{
    auto *label = control<QLabel>(dialog, "tableStatus");
    return label && label->isVisible() ? label->toolTip() : QString();
}

void confirm(QWidget *dialog)
{
    QPointer<QWidget> window = dialog;
    click(dialog, "Command1");
    QTRY_VERIFY(window.isNull());
}

QList<QStringList> gridRows(QWidget *dialog)
{
    QList<QStringList> rows;
    auto *grid = control<QTableView>(dialog, "DataGrid1");
    if (!grid || !grid->model())
        return rows;
    QAbstractItemModel *model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (grid->isColumnHidden(column))
                continue;
            auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegate());
            cells << (delegate ? delegate->displayText(index.data(), grid->locale()) : index.data().toString());
        }
        rows << cells;
    }
    return rows;
}

void execute(const QString &file, const QString &statement)
{
    withDatabase(file, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (!query.exec(statement))
            qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    });
}

bool tryExecute(const QString &file, const QStringList &statements, QString *message)
{
    bool done = true;
    withDatabase(file, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                *message = query.lastError().databaseText();
                done = false;
                return;
            }
        }
    });
    return done;
}

bool onServer()
{
    return qEnvironmentVariable("ARCOVAN_TEST_TABLES") == u"server";
}

QString serverMissing()
{
    if (qEnvironmentVariableIsEmpty("ARCOVAN_PG_HOST"))
        return QStringLiteral("no PostgreSQL server: run the tests through scripts/pgtest.sh");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
    return QString();
}

bool useServerTables(const QString &database)
{
    if (!serverMissing().isEmpty())
        return false;
    TableLocation::setForThisRun(serverLocation(QStringLiteral("postgres")));
    g_onServer = true;
    execute(QStringLiteral("postgres:postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
    execute(QStringLiteral("postgres:postgres"), QStringLiteral("CREATE DATABASE %1").arg(database));
    TableLocation::setForThisRun(serverLocation(database));
    return true;
}

void clearServerTables()
{
    if (!g_onServer)
        return;
    TableLocation location = TableLocation::current();
    execute(location.database, QStringLiteral("DROP SCHEMA public CASCADE"));
    execute(location.database, QStringLiteral("CREATE SCHEMA public"));
}

QString noteStart(const QString &file, const QString &table)
{
    if (g_onServer)
        return QStringLiteral("%1 on %2: ").arg(table, TableLocation::current().describe());
    return file + QStringLiteral(": ");
}

void createTable(const QString &file, const QString &table, const QStringList &fields,
                 const QList<QVariantList> &records, bool withKey)
{
    QStringList columns;
    if (withKey)
        columns << (g_onServer ? QStringLiteral("\"ID\" integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                               : QStringLiteral("ID INTEGER PRIMARY KEY"));
    // A text field of the program's table (a material's name) is a text
    // column here too.
    for (const QString &field : fields) {
        columns << quoted(field)
                       + (isTextField(table, field) ? QStringLiteral(" TEXT")
                          : g_onServer  ? QStringLiteral(" double precision")
                                        : QStringLiteral(" REAL"));
    }
    execute(file, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), columns.join(u", ")));
    QStringList names;
    for (const QString &field : fields)
        names << quoted(field);
    for (const QVariantList &record : records) {
        QStringList values;
        for (const QVariant &value : record)
            values << (value.isNull()                            ? QStringLiteral("NULL")
                       : value.typeId() == QMetaType::QString ? u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\''
                                                              : value.toString());
        execute(file, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted(table), names.join(u", "), values.join(u", ")));
    }
}

QList<QVariantList> records(const QString &file, const QString &table, const QStringList &fields)
{
    QList<QVariantList> result;
    QStringList names;
    for (const QString &field : fields)
        names << quoted(field);
    withDatabase(file, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // On the server a changed record moves in the table's storage:
        // the order that counts is the key's.
        const bool keyed = g_onServer && db.record(quoted(table)).indexOf(QStringLiteral("ID")) >= 0;
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2%3")
                            .arg(names.join(u", "), quoted(table), keyed ? QStringLiteral(" ORDER BY \"ID\"") : QString())))
            qFatal("cannot read %s", qPrintable(table));
        while (query.next()) {
            QVariantList record;
            for (int i = 0; i < fields.size(); ++i)
                record << query.value(i);
            result << record;
        }
    });
    return result;
}

Records plainNulls(Records records)
{
    for (QVariantList &record : records) {
        for (QVariant &value : record) {
            if (value.isNull())
                value = QVariant();
        }
    }
    return records;
}

bool isTextField(const QString &table, const QString &field)
{
    for (const TableDefinition &definition : TableDefinitions::all()) {
        if (definition.table == table && definition.isText(field))
            return true;
    }
    return false;
}

QByteArray bytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

bool confirmImport(ImportWindow *window)
{
    QPointer<ImportWindow> open = window;
    auto *confirm = control<QPushButton>(window, "confirm");
    if (!confirm || !confirm->isEnabled())
        return false;
    QTest::mouseClick(confirm, Qt::LeftButton);
    return QTest::qWaitFor([&] { return open.isNull(); });
}

void pick(QWidget *window, const char *combo, const QString &text)
{
    auto *box = control<QComboBox>(window, combo);
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

void machines(const Records &records)
{
    createTable(Maschine, QStringLiteral("maschine"), ShaftDistance, records);
}

Records machineRecords()
{
    return records(Maschine, QStringLiteral("maschine"), ShaftDistance);
}

Records oldMaterialRecords()
{
    const QVariant none;
    return {{QStringLiteral("S235 tube 40 × 3"), 210000.0, 235.0, QStringLiteral("tube"), 40.0, none, 3.0},
            {QStringLiteral("1.4301 tube 42.4 × 2"), 200000.0, 230.0, QStringLiteral("tube"), 42.4, none, 2.0},
            {QStringLiteral("S355 flat bar 60 × 8"), 210000.0, 355.0, QStringLiteral("flat bar"), 8.0, none, none}};
}

QStringList columnsOf(const QString &driver, const std::function<void(QSqlDatabase &)> &setUp, const QString &table)
{
    QStringList columns;
    const QString name = QStringLiteral("columns-of");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        setUp(db);
        if (db.open()) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i)
                columns << record.fieldName(i);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return columns;
}

Records withEmptyCurves(Records records)
{
    for (QVariantList &record : records)
        record << QVariant() << QVariant() << QVariant();
    return records;
}

} // namespace RefdataTesting
