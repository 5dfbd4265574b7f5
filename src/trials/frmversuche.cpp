#include "frmversuche.h"

#include "commandbutton.h"
#include "fieldtext.h"
#include "job.h"
#include "look.h"
#include "springback.h"
#include "trialbends.h"
#include "trialcolumns.h"
#include "trialcsv.h"
#include "triallistmodel.h"
#include "groupadvice.h"
#include "regularfile.h"
#include "trialplot.h"
#include "trialplotdata.h"
#include "trialprint.h"

#include <QEvent>
#include <QBuffer>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSplitter>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

constexpr int WindowWidth = 11640;
constexpr int WindowHeight = 6600;

QString combinationText(const Springback::Combination &combination, const NumberFormat &format)
{
    if (!combination.isComplete())
        return FrmVersuche::tr("the job sheet has no material size, machine and rolls yet");
    const QString figures = FrmVersuche::tr("material %1 mm, shaft distance %2 mm, rolls %3 mm")
                                .arg(writeDouble(combination.material, format),
                                     writeDouble(combination.shaftDistance, format),
                                     writeDouble(combination.rolls, format));
    // Trials without a name of their material kind form a group of their own.
    return combination.materialName.isEmpty() ? figures : combination.materialName + QStringLiteral(", ") + figures;
}

} // namespace

FrmVersuche::FrmVersuche(TrialBends &trials, QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("frmversuche"), tr("TRIAL BENDS"), mainWindow),
      m_trials(trials),
      m_layout(this),
      m_current(new QRadioButton(tr("this material, machine and rolls"), this)),
      m_all(new QRadioButton(tr("all trial bends"), this)),
      m_combination(new QLabel(this)),
      m_kindLabel(new QLabel(tr("material kind:"), this)),
      m_kind(new QComboBox(this)),
      m_deliveryLabel(new QLabel(tr("delivery:"), this)),
      m_delivery(new QComboBox(this)),
      m_station(new QComboBox(this)),
      m_split(new QSplitter(Qt::Horizontal, this)),
      m_list(new QTableView(m_split)),
      m_model(new TrialListModel(this)),
      m_plot(new TrialPlot(m_split)),
      m_status(new QLabel(this)),
      m_delete(new CommandButton(QStringLiteral("loeschen"), tr("delete"), this)),
      m_nextPiece(new CommandButton(QStringLiteral("naechstes"), tr("next piece"), this)),
      m_export(new CommandButton(QStringLiteral("export"), tr("export CSV"), this)),
      m_print(new CommandButton(QStringLiteral("drucken"), tr("print"), this)),
      m_picture(new CommandButton(QStringLiteral("bild"), tr("export picture"), this)),
      m_close(new CommandButton(QStringLiteral("Command1"), tr("close"), this))
{
    build();
    setFixedSize(m_layout.size(WindowWidth, WindowHeight));
    setFixedPlace(m_layout.point(120, 120));
    // Opened, the window counts the log afresh: records another station
    // rewrote or deleted meanwhile count as they are now.
    m_trials.log().forgetCounts();
    connect(m_model, &TrialListModel::pageUnread, this, &FrmVersuche::pageUnread);
    refresh();
}

// Rows left blank by a lock or a server away: the status says why.
void FrmVersuche::pageUnread()
{
    const QString problem = m_trials.log().problem();
    if (!problem.isEmpty() && !m_status->text().contains(problem))
        m_status->setText(m_status->text() + QLatin1Char('\n') + problem);
}

void FrmVersuche::build()
{
    Look::setBackground(this, Look::lightBlue);
    m_current->setObjectName(QStringLiteral("nurdiese"));
    m_all->setObjectName(QStringLiteral("alle"));
    m_combination->setObjectName(QStringLiteral("kombination"));
    m_list->setObjectName(QStringLiteral("liste"));
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_list->setAccessibleName(tr("trial bends"));
    m_current->setAccessibleName(m_current->text());
    m_all->setAccessibleName(m_all->text());
    m_current->setChecked(true);
    m_kind->setObjectName(QStringLiteral("werkstoff"));
    m_kind->setEditable(true);
    m_kind->setInsertPolicy(QComboBox::NoInsert);
    m_kind->setAccessibleName(m_kindLabel->text());
    m_kind->setToolTip(tr("the name of the material kind, for example \"S235 tube 42.4x2.6\": trials are grouped by "
                          "it; the list offers the kinds of earlier trials with their material size"));
    m_kindLabel->setBuddy(m_kind);
    Look::setFont(m_kind, {7.2});
    m_delivery->setObjectName(QStringLiteral("charge"));
    m_delivery->setEditable(true);
    m_delivery->setInsertPolicy(QComboBox::NoInsert);
    m_delivery->lineEdit()->setMaxLength(Job::MaxDeliveryLength);
    m_delivery->setAccessibleName(m_deliveryLabel->text());
    m_delivery->setToolTip(tr("the heat or batch number of the tubes or bars: the advice learns from the trials of "
                              "the job's delivery; the list offers those of earlier trials, the most recent first"));
    m_deliveryLabel->setBuddy(m_delivery);
    Look::setFont(m_delivery, {7.2});
    m_station->setObjectName(QStringLiteral("station"));
    m_station->setAccessibleName(tr("station"));
    m_station->setToolTip(tr("the trials of all stations of the workshop, or those of one computer"));
    Look::setFont(m_station, {7.2});

    buildList();

    for (CommandButton *button : {m_delete, m_nextPiece, m_export, m_print, m_picture, m_close})
        Look::setButtonColor(button, Look::white);
    m_delete->setEnabled(false);
    m_nextPiece->setToolTip(tr("the next reading is of a new piece, even at the same setting"));

    m_layout.place(m_current, 120, 120, 3600, 300);
    m_layout.place(m_all, 3840, 120, 2400, 300);
    m_layout.place(m_kindLabel, 6360, 120, 1200, 300);
    m_layout.place(m_kind, 7560, 90, 2160, 360);
    // The group's figures on up to two lines, beside them the delivery.
    m_combination->setWordWrap(true);
    m_layout.place(m_combination, 120, 450, 4560, 390);
    m_layout.place(m_deliveryLabel, 4800, 480, 960, 300);
    m_layout.place(m_delivery, 5760, 450, 1560, 360);
    m_layout.place(m_station, 7440, 450, 2280, 360);
    m_layout.place(m_nextPiece, 9840, 120, 1680, 660);
    m_layout.place(m_split, 120, 840, 11400, 4800);
    m_layout.place(m_status, 120, 5760, 3960, 720);
    m_layout.place(m_print, 4200, 5760, 1380, 720);
    m_layout.place(m_picture, 5670, 5760, 1380, 720);
    m_layout.place(m_delete, 7200, 5760, 1380, 720);
    m_layout.place(m_export, 8670, 5760, 1380, 720);
    m_layout.place(m_close, 10140, 5760, 1380, 720);
    m_split->setSizes({m_layout.pixels(6000), m_layout.pixels(5400)});

    connect(m_current, &QRadioButton::toggled, this, &FrmVersuche::refresh);
    connect(m_kind, &QComboBox::activated, this, &FrmVersuche::kindChosen);
    connect(m_station, &QComboBox::activated, this, &FrmVersuche::refresh);
    connect(m_kind->lineEdit(), &QLineEdit::editingFinished, this, &FrmVersuche::kindTyped);
    connect(m_delivery, &QComboBox::activated, this, &FrmVersuche::deliveryChosen);
    connect(m_delivery->lineEdit(), &QLineEdit::editingFinished, this, &FrmVersuche::deliveryTyped);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FrmVersuche::selectionChanged);
    connect(m_delete, &QPushButton::clicked, this, &FrmVersuche::deleteAsked);
    connect(m_nextPiece, &QPushButton::clicked, this, [this] {
        m_trials.startNextPiece();
        m_status->setText(tr("The next reading is recorded as a new piece."));
    });
    connect(m_export, &QPushButton::clicked, this, &FrmVersuche::exportAsked);
    connect(m_print, &QPushButton::clicked, this, &FrmVersuche::printAsked);
    connect(m_picture, &QPushButton::clicked, this, &FrmVersuche::pictureAsked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

// The list of trial bends: one row a record, read only, chosen by the row;
// the plot beside it, each as wide as the operator drags the handle.
void FrmVersuche::buildList()
{
    m_split->setObjectName(QStringLiteral("teilung"));
    m_split->setChildrenCollapsible(false);
    m_split->setStretchFactor(0, 1);
    m_split->setStretchFactor(1, 1);
    m_list->setMinimumWidth(m_layout.pixels(3000));
    m_plot->setMinimumWidth(m_layout.pixels(3000));
    m_list->setModel(m_model);
    Look::setFont(m_list, {7});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAlternatingRowColors(true);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    m_list->horizontalHeader()->setMinimumSectionSize(40);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The widths from the rows in sight, the rows one line high: nothing
    // measures the rows that are not shown, which are not read.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
}

// Each column as wide as its heading and its texts in the rows the list
// has room for: the rows further down are not read for it.
void FrmVersuche::fitColumns()
{
    const int rows = std::min(m_model->rowCount(), m_list->height() / m_list->verticalHeader()->defaultSectionSize() + 1);
    const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    const QFontMetrics metrics(m_list->font());
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int width = m_list->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(m_model->index(row, column).data().toString()) + margin);
        m_list->setColumnWidth(column, width);
    }
}

void FrmVersuche::refresh()
{
    const Springback::Combination combination = m_trials.currentCombination();
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    m_combination->setText(combinationText(combination, format));
    // Opened or refreshed, the window tries the log again.
    m_trials.log().retry();
    m_trials.storeWaiting();
    showStations();
    TrialLog::Filter filter;
    if (m_current->isChecked())
        filter.group = combination;
    filter.station = m_station->currentData().toString();
    QList<TrialRecord> waiting;
    const QList<TrialRecord> &kept = m_trials.waitingTrials();
    for (auto trial = kept.crbegin(); trial != kept.crend(); ++trial) {
        if (filter.accepts(*trial))
            waiting.append(*trial);
    }
    m_model->show([this]() -> TrialLog & { return m_trials.log(); }, waiting, filter);
    fitColumns();
    m_delete->setEnabled(false);
    // Left out of the advice: of the pieces the advice for the job's group
    // reads; the list's first rows are those pieces when it shows the
    // group of all stations.
    int leftOut = 0;
    QList<TrialRecord> pieces;
    if (filter.group && filter.station.isEmpty()) {
        for (int row = 0; row < std::min(m_model->rowCount(), GroupAdvice::TrialsRead); ++row) {
            if (const TrialRecord *trial = m_model->record(row))
                pieces.append(*trial);
        }
    } else if (combination.isComplete()) {
        pieces = GroupAdvice::trialsOf(m_trials.log(), kept, combination);
    }
    for (const TrialRecord &trial : std::as_const(pieces)) {
        if (!std::isfinite(Springback::curvatureLost(trial)))
            ++leftOut;
    }
    showStatus(leftOut);
    showKinds(combination.materialName);
    showDeliveries();
    showPlot(combination, filter.group && filter.station.isEmpty());
}

// The deliveries of the group's earlier trials, the most recent first, and
// the job's own in the box.
void FrmVersuche::showDeliveries()
{
    const QStringList deliveries = m_trials.knownDeliveries();
    const QSignalBlocker blocker(m_delivery);
    bool same = deliveries.size() == m_delivery->count();
    for (int i = 0; same && i < deliveries.size(); ++i)
        same = m_delivery->itemText(i) == deliveries[i];
    if (!same) {
        m_delivery->clear();
        m_delivery->addItems(deliveries);
    }
    // The entry of the sheet's delivery current where the list has it: a
    // box left as shown then activates no entry of its own (the combo box
    // activates one whose text the box holds when it is left).
    m_shownDelivery = m_trials.currentDelivery();
    m_delivery->setCurrentIndex(m_delivery->findText(m_shownDelivery));
    m_delivery->setEditText(m_shownDelivery);
}

void FrmVersuche::changeEvent(QEvent *event)
{
    SecondaryWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (m_trials.currentDelivery() != m_shownDelivery
        || m_trials.currentCombination().materialName != m_shownKind)
        refresh();
}

void FrmVersuche::deliveryChosen(int index)
{
    if (index < 0 || index >= m_delivery->count())
        return;
    m_trials.nameDelivery(m_delivery->itemText(index));
    refresh();
}

void FrmVersuche::deliveryTyped()
{
    // Only what the operator typed here goes onto the sheet: a box left
    // as the window showed it never writes back a delivery the sheet has
    // changed since.
    if (!m_delivery->lineEdit()->isModified())
        return;
    m_delivery->lineEdit()->setModified(false);
    const QString text = m_delivery->currentText();
    if (text.trimmed() == m_trials.currentDelivery())
        return;
    m_trials.nameDelivery(text);
    refresh();
}

// The group's newest trials, and its material of the table read at the
// window's opening and when the sheet names another group. Where the list
// shows the group of all stations, its first rows are those trials, read
// a page at a time as the list reads them.
void FrmVersuche::showPlot(const Springback::Combination &combination, bool listShowsGroup)
{
    static_assert(TrialPlotData::TrialsShown <= TrialListModel::PageSize, "the plot's trials are on the list's first page");
    QList<TrialRecord> trials;
    if (listShowsGroup) {
        for (int row = 0; row < std::min(m_model->rowCount(), TrialPlotData::TrialsShown); ++row) {
            if (const TrialRecord *trial = m_model->record(row))
                trials.append(*trial);
        }
    } else if (combination.isComplete()) {
        trials = m_trials.newestOf(combination, TrialPlotData::TrialsShown);
    }
    if (!m_materialRead || !m_materialGroup.sameGroup(combination)) {
        m_material = m_trials.materialOf(combination);
        m_materialGroup = combination;
        m_materialRead = true;
    }
    // The fitted curve is the advice's: from the trials it learns from.
    const QString delivery = m_trials.currentDelivery();
    const QList<TrialRecord> learnedFrom
        = combination.isComplete()
              ? GroupAdvice::trialsOf(m_trials.log(), m_trials.waitingTrials(), combination, delivery)
              : QList<TrialRecord>();
    m_plot->show(TrialPlotData(combination, trials, m_material, delivery, learnedFrom));
}

// The kinds of earlier trials, each with its material size, and the job's
// own in the box.
void FrmVersuche::showKinds(const QString &current)
{
    m_shownKind = current;
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    QStringList items;
    QList<TrialBends::MaterialKind> kinds = m_trials.knownMaterials();
    for (const TrialBends::MaterialKind &kind : std::as_const(kinds)) {
        const QString size = std::isfinite(kind.size) ? writeDouble(kind.size, format) : QStringLiteral("?");
        items << kind.name + QStringLiteral("  (") + size + QStringLiteral(" mm)");
    }
    const QSignalBlocker blocker(m_kind);
    // The box is filled again only when the kinds have changed.
    bool same = items.size() == m_kind->count();
    for (int i = 0; same && i < items.size(); ++i)
        same = m_kind->itemText(i) == items[i];
    if (!same) {
        m_kind->clear();
        for (qsizetype i = 0; i < items.size(); ++i) {
            m_kind->addItem(items[i], QVariant::fromValue(kinds[i].size));
            m_kind->setItemData(m_kind->count() - 1, kinds[i].name, Qt::UserRole + 1);
        }
    }
    m_kind->setCurrentIndex(-1);
    m_kind->setEditText(current);
}

// All stations first, then each station the trials name; the one chosen
// stays chosen while it is there.
void FrmVersuche::showStations()
{
    const QString chosen = m_station->currentData().toString();
    QStringList stations = m_trials.log().stations();
    for (const TrialRecord &trial : m_trials.waitingTrials()) {
        if (!trial.station.isEmpty() && !stations.contains(trial.station))
            stations.append(trial.station);
    }
    stations.sort(Qt::CaseInsensitive);
    const QSignalBlocker blocker(m_station);
    bool same = m_station->count() == stations.size() + 1;
    for (int i = 0; same && i < stations.size(); ++i)
        same = m_station->itemData(i + 1).toString() == stations[i];
    if (same)
        return;
    m_station->clear();
    m_station->addItem(tr("all stations"), QString());
    for (const QString &station : std::as_const(stations))
        m_station->addItem(station, station);
    m_station->setCurrentIndex(std::max(0, m_station->findData(chosen)));
}

void FrmVersuche::kindChosen(int index)
{
    if (index < 0 || index >= m_kind->count())
        return;
    m_trials.nameMaterial(m_kind->itemData(index, Qt::UserRole + 1).toString(), m_kind->itemData(index).toDouble());
    refresh();
}

void FrmVersuche::kindTyped()
{
    if (!m_kind->lineEdit()->isModified())
        return;
    m_kind->lineEdit()->setModified(false);
    const QString text = m_kind->currentText();
    if (text.trimmed() == m_trials.currentCombination().materialName)
        return;
    // A list entry left in the box as shown names its kind and size.
    if (const int index = m_kind->findText(text); index >= 0) {
        kindChosen(index);
        return;
    }
    m_trials.nameMaterial(text);
    refresh();
}

void FrmVersuche::showStatus(int leftOut)
{
    QString status = tr("trial bends shown: %1").arg(m_model->rowCount());
    if (leftOut > 0)
        status += QStringLiteral("; ") + tr("left out of the advice (a radius missing, zero or negative): %1").arg(leftOut);
    if (m_trials.waiting() > 0)
        status += QLatin1Char('\n') + tr("waiting to be recorded: %1").arg(m_trials.waiting());
    if (!m_trials.problem().isEmpty())
        status += QLatin1Char('\n') + m_trials.problem();
    m_status->setText(status);
}

void FrmVersuche::selectionChanged()
{
    m_delete->setEnabled(selectedRow() >= 0);
}

int FrmVersuche::selectedRow() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    return m_model->record(row) ? row : -1;
}

// A record once deleted is gone: the operator says so once more.
void FrmVersuche::deleteAsked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    const TrialRecord trial = *m_model->record(row);
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         tr("Delete the trial bend of %1, reading %2 mm?")
                             .arg(QLocale().toString(trial.taken, QLocale::ShortFormat),
                                  std::isfinite(trial.reading) ? writeDouble(trial.reading, format) : QString()),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("loeschenfrage"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        deleteSelected();
}

void FrmVersuche::deleteSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const bool removed = m_trials.remove(*m_model->record(row));
    // Refused by the log (locked by another program): the status says so,
    // and why, as the log said it before the refresh reads it again.
    const QString why = removed ? QString() : m_trials.log().problem();
    refresh();
    if (!removed)
        m_status->setText(QStringLiteral("%1\n%2").arg(tr("The trial bend could not be deleted."), why).trimmed());
}

void FrmVersuche::exportAsked()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("export trial bends"), QStringLiteral("trialbends.csv"),
                                                      tr("CSV files (*.csv)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    exportTo(file);
}

// Written as the table export writes: only to a regular file or a new one,
// whole or not at all; the status says why not.
bool FrmVersuche::exportTo(const QString &file)
{
    QString refusal;
    QString why;
    const QByteArray csv = TrialCsv::write(m_model->all(), NumberFormat::fromLocale(QLocale())).toUtf8();
    if (RegularFile::write(file, csv, &refusal, &why))
        return true;
    QString reason = refusal.isEmpty() ? why : refusal;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    m_status->setText(QStringLiteral("%1 %2").arg(tr("The list could not be written to %1.").arg(file), reason).trimmed());
    return false;
}

QSize FrmVersuche::pictureSize()
{
    return {1200, 800};
}

void FrmVersuche::pictureAsked()
{
    QString filter;
    const QString file = QFileDialog::getSaveFileName(this, tr("export the plot"), QStringLiteral("trialbends.png"),
                                                      tr("PNG pictures (*.png)") + QStringLiteral(";;")
                                                          + tr("SVG pictures (*.svg)"),
                                                      &filter, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    exportPicture(file, filter);
}

// SVG or PNG by the name's ending, else by the filter chosen; written as
// the list's export writes.
bool FrmVersuche::exportPicture(const QString &file, const QString &filter)
{
    const QString ending = QFileInfo(file).suffix().toLower();
    const bool svg = ending == QLatin1String("svg") || (ending != QLatin1String("png") && filter.contains(QLatin1String("*.svg")));
    QByteArray bytes;
    if (svg) {
        bytes = m_plot->svg(pictureSize());
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m_plot->picture(pictureSize()).save(&buffer, "PNG");
    }
    QString refusal;
    QString why;
    if (!bytes.isEmpty() && RegularFile::write(file, bytes, &refusal, &why))
        return true;
    QString reason = refusal.isEmpty() ? why : refusal;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    m_status->setText(QStringLiteral("%1 %2").arg(tr("The plot could not be written to %1.").arg(file), reason).trimmed());
    return false;
}

void FrmVersuche::printAsked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("druckdialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(printer);
}

// A list of years prints for a while: the progress shows the pages, and
// the operator may stop.
bool FrmVersuche::printTo(QPrinter &printer)
{
    const TrialPrint print(*m_plot, m_combination->text(), m_model->all());
    QProgressDialog progress(tr("printing the trial bends"), tr("stop"), 0, 1, this);
    progress.setObjectName(QStringLiteral("druckfortschritt"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QString refusal;
    const bool printed = print.print(
        printer,
        [&](int done, int pages) {
            progress.setMaximum(pages);
            progress.setValue(done);
            progress.setLabelText(tr("printing the trial bends: page %1 of %2").arg(done).arg(pages));
            return !progress.wasCanceled();
        },
        &refusal);
    if (!printed) {
        const QString failed = tr("The trial bends could not be printed.");
        m_status->setText(progress.wasCanceled() ? tr("The print was stopped.")
                                                 : refusal.isEmpty() ? failed : failed + u' ' + refusal);
    }
    return printed;
}
