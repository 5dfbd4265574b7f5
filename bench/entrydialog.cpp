// A value entry dialog opening on a table of 100,000 records, against a bare
// QTableView over a QSqlTableModel on the same file: what the dialog adds to
// reading the table. Both open their own connection, read the table and
// paint; neither may read the whole table to show its first rows.
#include "firstpaint.h"
#include "frmmas.h"
#include "memoryjobsheet.h"
#include "referencetable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Records = 100000;
// The machine dialog's table, as it names it.
const TableDefinition Machines{QStringLiteral("maschine.mdb"), QStringLiteral("maschine"),
                               {QStringLiteral("shaft distance")}};

// Fills the machine table in the working directory with Records machines;
// the table is made by the program's own store, as a first opening makes it.
bool fillMachineTable()
{
    { ReferenceTable made(Machines); }
    const QString connection = QStringLiteral("bench-fill");
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(Machines.file);
        QSqlQuery insert(db);
        filled = db.open() && db.transaction()
                 && insert.prepare(QStringLiteral("INSERT INTO maschine (\"shaft distance\") VALUES (?)"));
        for (int record = 0; filled && record < Records; ++record) {
            insert.addBindValue(200 + record % 1800 + 0.5 * (record % 2));
            filled = insert.exec();
        }
        filled = filled && db.commit();
    }
    QSqlDatabase::removeDatabase(connection);
    return filled;
}

// The least a program needs to show the table: a connection, a table model,
// a view.
class BareTableView : public QTableView
{
public:
    BareTableView()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(Machines.file);
        db.open();
        m_model = new QSqlTableModel(this, db);
        m_model->setTable(Machines.table);
        m_model->select();
        setModel(m_model);
    }

    ~BareTableView() override
    {
        setModel(nullptr);
        delete m_model;
        QSqlDatabase::removeDatabase(Connection);
    }

    QSqlTableModel *table() const { return m_model; }

private:
    static constexpr QLatin1StringView Connection{"bench-bare"};
    QSqlTableModel *m_model;
};

QSqlTableModel *tableOf(const BareTableView &view)
{
    return view.table();
}

QSqlTableModel *tableOf(const FrmMas &dialog)
{
    return dialog.table()->model();
}

// Each iteration opens the window afresh in a working directory holding the
// large table, up to its first paint; closing it is not timed.
template <typename Window, typename Make>
void openOnLargeTable(benchmark::State &state, Make make)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(dir.path()) || !fillMachineTable()) {
        state.SkipWithError("cannot make the machine table");
        QDir::setCurrent(previous);
        return;
    }
    int rowsRead = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Window> window = make();
        const bool painted = showUntilFirstPaint(*window, Shown::AtItsSize);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        rowsRead = tableOf(*window) ? tableOf(*window)->rowCount() : 0;
        window.reset();
        if (!painted || rowsRead == 0) {
            state.SkipWithError("the window showed no table");
            break;
        }
    }
    state.counters["rowsRead"] = rowsRead;
    QDir::setCurrent(previous);
}

void entryDialogBare(benchmark::State &state)
{
    openOnLargeTable<BareTableView>(state, [] { return std::make_unique<BareTableView>(); });
}
BENCHMARK(entryDialogBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)
    ->DisplayAggregatesOnly(true);

void entryDialogMachine(benchmark::State &state)
{
    MemoryJobSheet sheet;
    openOnLargeTable<FrmMas>(state, [&] {
        auto dialog = std::make_unique<FrmMas>(sheet, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    });
}
BENCHMARK(entryDialogMachine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)
    ->DisplayAggregatesOnly(true);

} // namespace
