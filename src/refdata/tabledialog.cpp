#include "tabledialog.h"

#include "commandbutton.h"
#include "field.h"
#include "jobsheet.h"
#include "look.h"
#include "numberdelegate.h"
#include "wordchoice.h"
#include "step.h"
#include "tableexchange.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSqlTableModel>
#include <QTableView>

#include <cmath>

namespace {

constexpr QColor ProblemColor{0x80, 0x00, 0x00};

} // namespace

TableDialog::TableDialog(const QString &name, const QString &caption, const TableDefinition &definition, JobSheet &sheet,
                         QWidget *mainWindow)
    : EntryDialog(name, caption, sheet, mainWindow),
      m_grid(new QTableView(this)),
      m_neu(new CommandButton(QStringLiteral("neu"), tr("new"), this)),
      m_loeschen(new CommandButton(QStringLiteral("loeschen"), tr("delete"), this)),
      m_import(new CommandButton(QStringLiteral("import"), tr("import"), this)),
      m_export(new CommandButton(QStringLiteral("export"), tr("export"), this)),
      m_convert(new CommandButton(QStringLiteral("convert"), tr("convert"), this)),
      m_status(addLabel(QStringLiteral("tableStatus"), QString())),
      m_table(std::make_unique<ReferenceTable>(definition)),
      m_delegate(new NumberDelegate(sheet.numberFormat(), this)),
      m_mapper(new QDataWidgetMapper(this)),
      m_exchange(new TableExchange(*this, sheet.numberFormat()))
{
    setUpGrid();
    m_status->setWordWrap(false);
    Look::setTextColor(m_status, ProblemColor);
    m_status->hide();
    m_convert->setToolTip(tr("bring the records of this Access file into the program's table"));

    m_mapper->setItemDelegate(m_delegate);
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    attachTable();
    connect(m_neu, &QPushButton::clicked, this, &TableDialog::newRecord);
    connect(m_loeschen, &QPushButton::clicked, this, &TableDialog::deleteRecord);
    connect(m_import, &QPushButton::clicked, m_exchange, &TableExchange::importTable);
    connect(m_export, &QPushButton::clicked, m_exchange, &TableExchange::exportTable);
    connect(m_convert, &QPushButton::clicked, m_exchange, &TableExchange::convertTable);
}

void TableDialog::attachTable()
{
    connect(m_table.get(), &ReferenceTable::problemChanged, this, &TableDialog::showProblem);
    if (QSqlTableModel *model = m_table->model()) {
        QList<int> textColumns;
        for (const QString &field : m_table->definition().textFields)
            textColumns << m_table->column(field);
        m_delegate->setTextColumns(textColumns);
        m_grid->setModel(model);
        if (m_table->keyColumn() >= 0)
            m_grid->setColumnHidden(m_table->keyColumn(), true);
        m_mapper->setModel(model);
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TableDialog::rowPicked);
    }
    m_convert->setVisible(m_table->accessKind() != AccessKind::None);
}

void TableDialog::setUpGrid()
{
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The program's own means of change are the fields, "new" and "delete".
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as in every other dialog, not to the
    // next cell: without it the keyboard could not leave a grid with records.
    m_grid->setTabKeyNavigation(false);
    m_grid->setItemDelegate(m_delegate);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // The grid keeps the system's colours, not the dialog's blue.
    const QPalette system = QApplication::palette(m_grid);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Window, system.color(QPalette::Window));
    palette.setColor(QPalette::Base, system.color(QPalette::Base));
    m_grid->setPalette(palette);
}

TableDialog::~TableDialog()
{
    m_moving = true;
    if (!isClosing())
        leaveRecord();
    // The grid and the field binding let go of the model before the table
    // closes its connection.
    delete m_mapper;
    m_mapper = nullptr;
    m_grid->setModel(nullptr);
    m_table.reset();
}

void TableDialog::bind(QWidget *entry, const QString &field, const QString &heading)
{
    m_bound.append(entry);
    m_boundFields.append(field);
    m_boundHeadings.append(heading);
    mapField(entry, field, heading);
}

void TableDialog::mapField(QWidget *entry, const QString &field, const QString &heading)
{
    if (QSqlTableModel *model = m_table->model()) {
        m_mapper->addMapping(entry, m_table->column(field));
        if (heading != field)
            model->setHeaderData(m_table->column(field), Qt::Horizontal, heading);
    }
}

void TableDialog::showFirstRecord()
{
    QScopedValueRollback moving(m_moving, true);
    showProblem(m_table->problem());
    makeCurrent(0);
}

void TableDialog::showProblem(const QString &problem)
{
    m_problem = problem;
    updateNote();
}

void TableDialog::updateNote()
{
    QStringList lines{m_problem, recordNote()};
    lines.removeAll(QString());
    const QString note = lines.join(QStringLiteral("; "));
    // One line, beside "convert" where it shows; the whole of a long one in
    // the tooltip.
    const int width = !m_convert->isHidden() ? m_convert->x() - m_status->x() - 6 : m_status->width();
    m_status->setText(m_status->fontMetrics().elidedText(note, Qt::ElideRight, width));
    m_status->setToolTip(note);
    m_status->setVisible(!note.isEmpty());
}

bool TableDialog::showsRecord() const
{
    return m_grid->model() && m_grid->currentIndex().isValid();
}

double TableDialog::numberIn(const Field *field) const
{
    const QVariant value = m_delegate->value(field->text());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && !value.isNull() && value.typeId() == QMetaType::Double ? number : std::nan("");
}

// --- moving between records ---------------------------------------------------

void TableDialog::takeTypedValues()
{
    // What the fields show becomes the pending edit of the record they
    // show; the store sees it only when the record is saved.
    QSqlTableModel *model = m_table->model();
    const int row = m_mapper->currentIndex();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    for (QWidget *entry : std::as_const(m_bound))
        m_delegate->setModelData(entry, model, model->index(row, m_mapper->mappedSection(entry)));
}

void TableDialog::leaveRecord()
{
    // Dropping a new record moves the grid's current row: that is no pick.
    QScopedValueRollback moving(m_moving, true);
    // The record keeps what was typed into it; a new record nothing was
    // typed into is not kept.
    step([&] { takeTypedValues(); });
    step([&] { m_table->save(); });
    step([&] { m_table->dropNewRecord(); });
}

void TableDialog::rowPicked(const QModelIndex &current)
{
    if (m_moving)
        return;
    QScopedValueRollback moving(m_moving, true);
    const int row = current.row();
    leaveRecord();
    // Saving a new record reads the table again; the picked row stays.
    makeCurrent(row);
}

void TableDialog::makeCurrent(int row)
{
    QSqlTableModel *model = m_table->model();
    if (model) {
        while (row >= model->rowCount() && model->canFetchMore())
            model->fetchMore();
        row = qMin(row, model->rowCount() - 1);
        if (row >= 0) {
            const QModelIndex index = model->index(row, m_mapper->mappedSection(m_bound.value(0)));
            m_grid->setCurrentIndex(index);
            m_grid->scrollTo(index);
        }
    }
    showCurrent();
}

void TableDialog::showCurrent()
{
    const int row = m_grid->model() ? m_grid->currentIndex().row() : -1;
    if (row >= 0) {
        m_mapper->setCurrentIndex(row);
        updateNote();
        return;
    }
    // No current record: the fields show their starting text, a text
    // field none.
    for (qsizetype i = 0; i < m_bound.size(); ++i) {
        if (auto *field = qobject_cast<Field *>(m_bound[i]))
            field->setText(m_table->definition().isText(m_boundFields[i]) ? QString() : QStringLiteral("0"));
        else if (auto *choice = qobject_cast<WordChoice *>(m_bound[i]))
            choice->showWord(QString());
    }
    updateNote();
}

// --- records in and out --------------------------------------------------------------

void TableDialog::saveRecord()
{
    QScopedValueRollback moving(m_moving, true);
    leaveRecord();
}

void TableDialog::recordsAdded()
{
    QScopedValueRollback moving(m_moving, true);
    const int row = m_grid->model() ? m_grid->currentIndex().row() : -1;
    makeCurrent(qMax(row, 0));
}

void TableDialog::reopenTable()
{
    QScopedValueRollback moving(m_moving, true);
    const TableDefinition definition = m_table->definition();
    m_mapper->clearMapping();
    m_grid->setModel(nullptr);
    m_table = std::make_unique<ReferenceTable>(definition);
    attachTable();
    for (qsizetype i = 0; i < m_bound.size(); ++i)
        mapField(m_bound[i], m_boundFields[i], m_boundHeadings[i]);
    showFirstRecord();
}

void TableDialog::showNote(const QString &note)
{
    showProblem(note);
}

// --- the buttons -------------------------------------------------------------------

void TableDialog::newRecord()
{
    QScopedValueRollback moving(m_moving, true);
    leaveRecord();
    step([&] {
        const int row = m_table->append();
        if (row >= 0)
            makeCurrent(row);
    });
    step([&] { m_grid->setFocus(); });
}

void TableDialog::deleteRecord()
{
    QScopedValueRollback moving(m_moving, true);
    // A saved record keeps its row; a new record the store refused is gone,
    // and nothing is deleted in its place.
    const int row = m_grid->model() ? m_grid->currentIndex().row() : -1;
    step([&] { takeTypedValues(); });
    step([&] { m_table->save(); });
    step([&] {
        if (row >= 0 && m_table->remove(row))
            makeCurrent(row); // the record that took its place, or the last one
    });
}

void TableDialog::closeEvent(QCloseEvent *event)
{
    EntryDialog::closeEvent(event);
    if (event->isAccepted() && isClosing())
        leaveRecord();
}

// --- layout -------------------------------------------------------------------------

void TableDialog::placeSingleEntry(QLabel *label, Field *entry, const QString &picture)
{
    m_layout.place(label, 120, 150, 2880, 480);
    m_layout.place(entry, 3120, 180, 1512, 345);
    QLabel *picture1 = addPicture(picture, 120, 720, 2400, 1440);
    m_layout.place(m_ok, 3120, 720, 1512, 540);
    m_layout.place(m_grid, 120, 2280, 3480, 1920);
    m_layout.place(m_neu, 3720, 2280, 912, 420);
    m_layout.place(m_import, 3720, 2780, 912, 420);
    m_layout.place(m_export, 3720, 3280, 912, 420);
    m_layout.place(m_loeschen, 3720, 3780, 912, 420);
    m_layout.place(m_status, 120, 4290, 4512, 300);
    m_layout.place(m_convert, 3432, 4260, 1200, 360);
    setDesignSize(4752, 4680);

    chainTabOrder({entry}, picture1);
}

void TableDialog::chainTabOrder(const QList<QWidget *> &fields, QWidget *picture)
{
    QList<QWidget *> chain = fields;
    chain << m_ok;
    if (picture)
        chain << picture;
    chain << m_grid << m_neu << m_loeschen << m_import << m_export << m_convert;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
