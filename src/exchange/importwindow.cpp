/*
 * Leads an import from opening the source to storing its records. start() makes a reader, and
 * readSome() reads a piece and queues itself again until readingDone() hands the table to the
 * preview. From then on the preview's evaluated() signal refreshes the notice, the left-out list
 * and the confirm button. confirm() passes the records to the store callback, whose progress
 * reports let events in so that a cancel is noticed. Flags for reading, storing, cancelling and
 * filling keep these paths from running into each other.
 */
#include "importwindow.h"

#include "accessfile.h"
#include "accesskind.h"
#include "csvreader.h"
#include "decimalmarkchoice.h"
#include "fieldname.h"
#include "importpreview.h"
#include "look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Rows read between two looks at the event queue: the progress moves and a
// cancel is taken without slowing the reading down.
constexpr int RowsPerPiece = 5000;
// Records stored between two progress reports.
constexpr qsizetype RecordsPerReport = 2000;
// The list of rows left out shows this many; the count tells the rest.
constexpr int LeftOutShown = 1000;

constexpr QColor ProblemColor{0x80, 0x00, 0x00};

// While the records are stored, the operator's input reaches this window
// only (its cancel button): the tables the other windows show must not
// change under the storing.
class InputGuard : public QObject
{
public:
    // Installed on the application, so it sees events before the widgets they are meant for. Its
    // life is the storing block in confirm(), and the destructor lifts it on every way out.
    explicit InputGuard(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            break;
        case QEvent::Close:
            // A spontaneous close comes from the window system, as when the operator closes
            // another window, and is judged like other input; a close() called by the program
            // passes.
            if (event->spontaneous())
                break;
            return false;
        default:
            return false;
        }
        // True swallows the event. An object that is no widget passes.
        auto *widget = qobject_cast<QWidget *>(object);
        return widget && widget->window() != m_window;
    }

private:
    QWidget *m_window;
};

} // namespace

ImportWindow::ImportWindow(const QString &path, const QStringList &fields, NumberFormat format, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_path(path),
      m_format(format),
      m_preview(new ImportPreview(fields, format, this)),
      m_source(new QLabel(this)),
      m_tableLabel(new QLabel(tr("Access table:"), this)),
      m_table(new QComboBox(this)),
      m_grid(new QTableView(this)),
      m_leftOut(new QListWidget(this)),
      m_decimalMark(new DecimalMarkChoice(format, this)),
      m_notice(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_confirm(new QPushButton(tr("import"), this)),
      m_cancel(new QPushButton(tr("cancel"), this))
{
    setObjectName(QStringLiteral("frmimport"));
    setWindowTitle(tr("IMPORT"));
    // An accepted close also deletes the window, so the code that calls close() must not count on
    // the window afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    Look::setBackground(this, Look::mediumBlue);
    Look::setButtonColor(m_confirm, Look::green);
    buildControls(fields);
    connect(m_preview, &ImportPreview::evaluated, this, &ImportWindow::showPreview);
    connect(m_table, &QComboBox::currentIndexChanged, this, &ImportWindow::readTable);
    connect(m_decimalMark, &DecimalMarkChoice::changed, m_preview, &ImportPreview::setNumbers);
    connect(m_confirm, &QPushButton::clicked, this, &ImportWindow::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &ImportWindow::cancel);
}

ImportWindow::~ImportWindow()
{
    // A table being read points into the Access file's catalog.
    m_preview->setSource(nullptr);
    // The preview is a child object and is deleted only after this body, so it had to let go of
    // the reader's table first.
    m_reader.reset();
}

void ImportWindow::buildControls(const QStringList &fields)
{
    m_source->setObjectName(QStringLiteral("source"));
    m_table->setObjectName(QStringLiteral("table"));
    m_grid->setObjectName(QStringLiteral("preview"));
    m_leftOut->setObjectName(QStringLiteral("leftOut"));
    m_notice->setObjectName(QStringLiteral("notice"));
    m_progress->setObjectName(QStringLiteral("progress"));
    m_confirm->setObjectName(QStringLiteral("confirm"));
    m_cancel->setObjectName(QStringLiteral("cancel"));

    QGridLayout *choices = buildChoices(fields);

    m_grid->setModel(m_preview);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // The grids keep the system's colours, not the window's blue.
    const QPalette system = QApplication::palette(m_grid);
    for (QWidget *widget : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_leftOut)}) {
        // Only these two roles change; the rest of the widget's palette stays as it was.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, system.color(QPalette::Window));
        palette.setColor(QPalette::Base, system.color(QPalette::Base));
        widget->setPalette(palette);
    }

    auto *records = new QVBoxLayout;
    records->addWidget(new QLabel(tr("records to import:"), this));
    records->addWidget(m_grid);
    auto *leftOut = new QVBoxLayout;
    leftOut->addWidget(new QLabel(tr("rows left out:"), this));
    leftOut->addWidget(m_leftOut);
    auto *lists = new QHBoxLayout;
    lists->addLayout(records, 1);
    lists->addLayout(leftOut, 1);

    m_notice->setWordWrap(true);
    m_progress->setRange(0, 100);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addSpacing(12);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addLayout(choices);
    layout->addWidget(m_decimalMark);
    layout->addLayout(lists, 1);
    layout->addWidget(m_notice);
    layout->addLayout(buttons);
    resize(720, 480);
}

// The table to import into and, for each of its fields, the column of the
// source it comes from.
QGridLayout *ImportWindow::buildChoices(const QStringList &fields)
{
    auto *choices = new QGridLayout;
    choices->addWidget(m_tableLabel, 0, 0);
    choices->addWidget(m_table, 0, 1);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *column = new QComboBox(this);
        column->setObjectName(QStringLiteral("column%1").arg(i));
        column->setMinimumContentsLength(16);
        auto *label = new QLabel(tr("%1 from column:").arg(FieldName::shown(fields[i])), this);
        label->setBuddy(column);
        choices->addWidget(label, int(i) + 1, 0);
        choices->addWidget(column, int(i) + 1, 1);
        // The index i is also the field's index in the preview, because m_columns grows in the
        // order of the fields. Grid row 0 holds the table choice, so field 0 stands in row 1.
        connect(column, &QComboBox::currentIndexChanged, this, [this, i](int choice) { columnPicked(int(i), choice); });
        m_columns << column;
    }
    // The empty third column takes the spare width, so the combo boxes do not stretch.
    choices->setColumnStretch(2, 1);
    return choices;
}

// Looked at only when the tables are listed, so it has to be called before start().
void ImportWindow::preferTable(const QString &table)
{
    m_preferredTable = table;
}

void ImportWindow::setConfirmCaption(const QString &caption)
{
    m_confirm->setText(caption);
}

QString ImportWindow::notice() const
{
    return m_notice->text();
}

void ImportWindow::showNotice(const QString &notice, bool problem)
{
    m_notice->setText(notice);
    Look::setTextColor(m_notice, problem ? ProblemColor : QColor(Qt::black));
}

// --- reading -----------------------------------------------------------------------

void ImportWindow::start()
{
    // Stays off until the preview has something to store; showPreview() turns it on.
    m_confirm->setEnabled(false);
    const AccessKind kind = accessKindOf(m_path);
    const QString name = QFileInfo(m_path).fileName();
    m_decimalMark->hide();
    m_tableLabel->setVisible(kind != AccessKind::None);
    m_table->setVisible(kind != AccessKind::None);
    if (kind == AccessKind::None) {
        m_source->setText(tr("from %1, a CSV file").arg(name));
        m_reader = std::make_unique<CsvReader>(m_path, m_format);
        // The first piece is read before start() returns, so a short file may already be previewed
        // by then.
        readSome();
        return;
    }
    m_source->setText(tr("from %1, an Access database (%2)").arg(name, accessKindName(kind)));
    m_access = std::make_unique<AccessFile>(m_path);
    if (!m_access->isOpen() || m_access->tables().isEmpty()) {
        showNotice(m_access->problem(), true);
        return;
    }
    openSource();
}

void ImportWindow::openSource()
{
    const QStringList tables = m_access->tables();
    // The first table is taken when no name matches.
    qsizetype preferred = 0;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (tables[i].compare(m_preferredTable, Qt::CaseInsensitive) == 0)
            preferred = i;
    }
    {
        // Adding items to an empty combo box already selects the first one, and setCurrentIndex()
        // may select another. Without the flag each of these signals would start a reading.
        QScopedValueRollback filling(m_filling, true);
        m_table->addItems(tables);
        m_table->setCurrentIndex(int(preferred));
    }
    // Called directly, because the signals above were ignored.
    readTable(int(preferred));
}

void ImportWindow::readTable(int index)
{
    if (m_filling || !m_access || index < 0)
        return;
    // The preview points into the old reader's table and must drop it before the reader goes. This
    // also runs showPreview() without a source; the notice it leaves is replaced by readSome().
    m_preview->setSource(nullptr);
    // The old reader is gone before the next one is made; assigning alone would keep both alive
    // for a moment.
    m_reader.reset();
    m_reader = m_access->reader(m_access->tables().value(index));
    readSome();
}

void ImportWindow::readSome()
{
    // A call queued earlier can still arrive after a cancel.
    if (m_cancelled || !m_reader)
        return;
    m_reading = true;
    m_confirm->setEnabled(false);
    // With the choice of table off, the operator cannot replace the reader between two pieces.
    m_table->setEnabled(false);
    showNotice(tr("reading..."), false);
    const bool more = m_reader->readRows(RowsPerPiece);
    m_progress->setValue(m_reader->percent());
    if (more) {
        // A zero timer goes back through the event loop, so painting and the cancel button get
        // their turn. With this window as its context, the call is dropped if the window is
        // deleted first.
        QTimer::singleShot(0, this, &ImportWindow::readSome);
        return;
    }
    readingDone();
}

void ImportWindow::readingDone()
{
    // Cleared before the preview gets the table, since confirm() refuses to run while it is set.
    m_reading = false;
    m_table->setEnabled(true);
    m_progress->setValue(100);
    if (!m_reader->problem().isEmpty()) {
        // The preview gets no source after a failed reading, so the confirm button stays off.
        showNotice(m_reader->problem(), true);
        return;
    }
    // Has to come before the combo boxes are filled: it matches the columns by name, and they show
    // that match. The preview keeps the pointer, so the reader must stay until the source is set
    // anew.
    m_preview->setSource(&m_reader->table());
    fillColumnChoices();
}

// Asked again whenever the columns chosen for the numbers leave it open;
// the operator's answer stays while they do.
bool ImportWindow::askDecimalMark()
{
    const bool open = m_preview->source() && !m_preview->told() && !m_preview->undecided().isEmpty();
    m_decimalMark->setVisible(open);
    if (!open)
        return false;
    m_decimalMark->ask(m_preview->undecided());
    const QChar chosen = m_decimalMark->chosen().decimalPoint;
    // Ends the round trip. Say the comma is chosen and the preview has no format: setNumbers()
    // below emits evaluated(), showPreview() comes back here, finds the comma on both sides and
    // goes on to show the result. Without this test the two would call each other endlessly.
    if (m_preview->numbers() && m_preview->numbers()->decimalPoint == chosen)
        return false;
    m_preview->setNumbers(m_decimalMark->chosen()); // evaluated again: shown then
    return true;
}

void ImportWindow::fillColumnChoices()
{
    // Clearing and filling emit index changes, which columnPicked() would otherwise take for the
    // operator's choice and so overwrite the match by name.
    QScopedValueRollback filling(m_filling, true);
    const QStringList columns = m_reader->table().columns;
    for (qsizetype field = 0; field < m_columns.size(); ++field) {
        QComboBox *choice = m_columns[field];
        choice->clear();
        choice->addItem(tr("(none)"));
        choice->addItems(columns);
        // Entry 0 is "(none)", so column 0 is entry 1 and the -1 of an unmatched field becomes
        // entry 0. columnPicked() subtracts the 1 again.
        choice->setCurrentIndex(m_preview->sourceColumn(int(field)) + 1);
    }
}

void ImportWindow::columnPicked(int field, int choice)
{
    if (m_filling || choice < 0)
        return;
    m_preview->setSourceColumn(field, choice - 1);
}

void ImportWindow::showPreview()
{
    // True means that a nested evaluation has already shown the newer state.
    if (askDecimalMark())
        return;
    showLeftOut();
    const QString problem = m_preview->problem();
    // Without a store set there is nothing to confirm, however good the records are; setStore()
    // itself does not refresh the button.
    m_confirm->setEnabled(problem.isEmpty() && static_cast<bool>(m_store));
    if (!problem.isEmpty()) {
        showNotice(problem, true);
        return;
    }
    showNotice(tr("records to import: %1, rows left out: %2")
                   .arg(m_preview->records().size())
                   .arg(m_preview->leftOut().size()),
               false);
}

void ImportWindow::showLeftOut()
{
    m_leftOut->clear();
    const QList<LeftOutRow> &rows = m_preview->leftOut();
    QStringList lines;
    // With 1200 rows left out, 1000 lines are listed, followed by "... and 200 more".
    for (qsizetype i = 0; i < rows.size() && i < LeftOutShown; ++i)
        lines << tr("line %1: %2").arg(rows[i].line).arg(rows[i].reason);
    if (rows.size() > LeftOutShown)
        lines << tr("... and %1 more").arg(rows.size() - LeftOutShown);
    m_leftOut->addItems(lines);
}

// --- storing -------------------------------------------------------------------------

void ImportWindow::confirm()
{
    if (!m_store || m_reading || m_storing || !m_preview->problem().isEmpty())
        return;
    // A copy, because events handled while storing can make the preview rebuild its own list.
    const QList<QVariantList> records = m_preview->records();
    const qsizetype total = records.size();
    StoreOutcome outcome;
    {
        // The flag and the guard must end with this block: closeEvent() refuses to close while
        // m_storing is set, so the close() calls below would do nothing.
        QScopedValueRollback busy(m_storing, true);
        InputGuard guard(this);
        m_confirm->setEnabled(false);
        showNotice(tr("storing..."), false);
        m_progress->setValue(0);
        outcome = m_store(records, [&](qsizetype done) { return storing(done, total); });
    }
    // Tested before the cancel: once the records are stored, a cancel that came too late does not
    // hide it.
    if (outcome.stored) {
        // Sent before close(), which gives the window up for deletion.
        emit stored(outcome);
        close();
        return;
    }
    if (m_cancelled) {
        close();
        return;
    }
    // After a failure the window stays open, and the operator can try again or change the columns.
    showNotice(outcome.problem, true);
    m_confirm->setEnabled(true);
}

// Called by the store with the number of records done; false asks it to stop. If it reports each
// of 4500 records, the bar moves at 2000 (44), 4000 (88) and 4500 (100).
bool ImportWindow::storing(qsizetype done, qsizetype total)
{
    if (done % RecordsPerReport == 0 || done == total) {
        // An empty total counts as finished, which also avoids dividing by zero.
        m_progress->setValue(total > 0 ? int(done * 100 / total) : 100);
        QCoreApplication::processEvents();
    }
    // Read after the events were handled, since cancel() or closeEvent() may have set it just now.
    return !m_cancelled;
}

void ImportWindow::cancel()
{
    // Also stops a reading: the next queued readSome() returns at once.
    m_cancelled = true;
    // While storing, the store sees the cancel at its next report, takes
    // nothing and the window closes then.
    if (!m_storing)
        close();
}

void ImportWindow::closeEvent(QCloseEvent *event)
{
    // Closing now would delete the window while confirm() is still running in it. The request
    // becomes a cancel, and confirm() closes the window once the store has returned.
    if (m_storing) {
        m_cancelled = true;
        event->ignore();
        return;
    }
    // Closing by the title bar does not pass through cancel(), so a reading still queued is
    // stopped here.
    m_cancelled = true;
    QWidget::closeEvent(event);
}
