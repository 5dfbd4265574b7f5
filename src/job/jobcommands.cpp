#include "jobcommands.h"

#include "commandbutton.h"
#include "descentcorrection.h"
#include "field.h"
#include "frmwendel.h"
#include "jobfile.h"
#include "jobonsheet.h"
#include "jobsheet.h"
#include "look.h"
#include "ordernumberwindow.h"
#include "regularfile.h"
#include "secondarywindow.h"
#include "spiralfields.h"
#include "step.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>

namespace {

const QString Suffix = QStringLiteral("arcovan");

// The spiral window's inputs by their field names.
const struct { const char *name; QString SpiralFields::*member; } SpiralInputs[] = {
    {"R", &SpiralFields::R},     {"uw", &SpiralFields::uw}, {"gh", &SpiralFields::gh}, {"abr", &SpiralFields::abr},
    {"sh", &SpiralFields::sh},   {"ast", &SpiralFields::ast}, {"KWG", &SpiralFields::KWG},
};

// An order number as a file name: what a file name cannot hold becomes "-".
QString fileNameOf(const QString &order)
{
    QString name;
    for (const QChar c : order.trimmed())
        name += (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) ? u'-' : c;
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

// The order number's field of a print window, or nullptr.
Field *orderNumberField(SecondaryWindow *window)
{
    const auto *holder = qobject_cast<OrderNumberWindow *>(window);
    return holder ? holder->orderNumberField() : nullptr;
}

} // namespace

JobCommands::JobCommands(JobSheet &sheet, DescentCorrection &correction, SpiralWindow spiralWindow,
                         PrintWindow printWindow, QWidget *mainWindow)
    : QObject(mainWindow),
      m_sheet(sheet),
      m_correction(correction),
      m_spiralWindow(std::move(spiralWindow)),
      m_printWindow(std::move(printWindow)),
      m_mainWindow(mainWindow)
{
    buildButtons(mainWindow);
}

JobCommands::~JobCommands() = default;

void JobCommands::buildButtons(QWidget *mainWindow)
{
    m_save = new CommandButton(QStringLiteral("speichern"), tr("save"), mainWindow);
    m_save->setToolTip(tr("save the job to a file (Ctrl+S)"));
    Look::setButtonColor(m_save, Look::white);
    connect(m_save, &QPushButton::clicked, this, &JobCommands::save);

    m_open = new QToolButton(mainWindow);
    m_open->setObjectName(QStringLiteral("oeffnen"));
    m_open->setText(tr("open"));
    m_open->setAccessibleName(m_open->text());
    m_open->setToolTip(tr("open a saved job (Ctrl+O); the arrow lists the recent jobs"));
    m_open->setFocusPolicy(Qt::StrongFocus);
    Look::setButtonColor(m_open, Look::white);
    // The list is read from the settings when it is first shown.
    m_recentMenu = new QMenu(m_open);
    m_recentMenu->setObjectName(QStringLiteral("zuletzt"));
    m_recentMenu->setToolTipsVisible(true);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &JobCommands::fillRecentMenu);
    m_open->setMenu(m_recentMenu);
    m_open->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_open, &QToolButton::clicked, this, &JobCommands::open);

    connect(new QShortcut(QKeySequence::Save, mainWindow), &QShortcut::activated, this, &JobCommands::save);
    connect(new QShortcut(QKeySequence::Open, mainWindow), &QShortcut::activated, this, &JobCommands::open);
}

void JobCommands::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = m_recent.files();
    QStringList gone;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QString text =
            QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&")));
        if (RegularFile::kindOf(path) == RegularFile::Kind::Missing) {
            gone << path;
            text = tr("%1 (gone)").arg(text);
        }
        QAction *action = m_recentMenu->addAction(text);
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openFrom(path); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("no recent jobs"))->setEnabled(false);
    m_recentMenu->addSeparator();
    if (!gone.isEmpty()) {
        QAction *remove = m_recentMenu->addAction(tr("remove the jobs that are gone"));
        connect(remove, &QAction::triggered, this, [this, gone] { m_recent.remove(gone); });
    }
    QAction *clear = m_recentMenu->addAction(tr("clear the list"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { m_recent.clear(); });
}

// --- the commands -----------------------------------------------------------------

void JobCommands::save()
{
    const QString proposed = proposedPath();
    QFileDialog dialog(m_mainWindow, tr("save job"), QFileInfo(proposed).absolutePath(),
                       tr("Arcovan jobs (*.arcovan);;all files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveTo(dialog.selectedFiles().constFirst());
}

void JobCommands::open()
{
    QFileDialog dialog(m_mainWindow, tr("open job"), folder(), tr("Arcovan jobs (*.arcovan);;all files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFrom(dialog.selectedFiles().constFirst());
}

bool JobCommands::saveTo(const QString &path)
{
    if (const QString fault = JobFile::save(job(), path); !fault.isEmpty()) {
        notify(tr("The job cannot be saved as \"%1\": %2").arg(QFileInfo(path).fileName(), fault));
        return false;
    }
    m_file = QFileInfo(path).absoluteFilePath();
    m_recent.add(m_file);
    return true;
}

bool JobCommands::openFrom(const QString &path)
{
    const JobFile::Opening opening = JobFile::open(path);
    if (!opening.job) {
        notify(tr("\"%1\" cannot be opened: %2").arg(QFileInfo(path).fileName(), opening.fault));
        return false;
    }
    put(*opening.job, path);
    return true;
}

// --- the job --------------------------------------------------------------------------

Job JobCommands::job() const
{
    Job job = JobOnSheet::take(m_sheet);
    job.measuredIsSegmentHeight = m_correction.showsSegmentHeight();
    job.order = orderNumber();
    job.spiral = m_spiral;
    if (FrmWendel *spiral = m_spiralWindow ? m_spiralWindow() : nullptr) {
        const SpiralFields texts = spiral->texts();
        const NumberFormat format = m_sheet.numberFormat();
        job.spiral.emplace();
        for (const auto &input : SpiralInputs)
            job.spiral->insert(QString::fromLatin1(input.name), JobValue::fromFieldText(texts.*input.member, format));
    }
    return job;
}

// The spiral window and the print window show the job before: they close,
// the spiral window as on NEW, and open again with the opened job.
void JobCommands::put(const Job &job, const QString &path)
{
    step([&] {
        if (FrmWendel *spiral = m_spiralWindow ? m_spiralWindow() : nullptr)
            spiral->close();
    });
    step([&] {
        if (SecondaryWindow *print = m_printWindow ? m_printWindow() : nullptr)
            print->close();
    });
    JobOnSheet::put(job, m_sheet);
    m_correction.setShowsSegmentHeight(job.measuredIsSegmentHeight);
    m_order = job.order;
    m_orderOpened = true;
    m_spiral = job.spiral;
    m_file = QFileInfo(path).absoluteFilePath();
    m_recent.add(m_file);
    emit opened();
}

void JobCommands::spiralWindowOpened(FrmWendel &window)
{
    if (!m_spiral)
        return;
    SpiralFields texts = window.texts();
    const NumberFormat format = m_sheet.numberFormat();
    for (const auto &input : SpiralInputs)
        texts.*input.member = m_spiral->value(QString::fromLatin1(input.name)).fieldText(format);
    window.setTexts(texts);
    m_spiral.reset();
}

void JobCommands::printWindowOpened(SecondaryWindow &window)
{
    Field *order = orderNumberField(&window);
    if (!order)
        return;
    if (m_orderOpened)
        order->setText(m_order);
    connect(order, &Field::changed, this, [this, order] { m_order = order->text(); });
}

QString JobCommands::spiralRadius() const
{
    return m_spiral ? m_spiral->value(QStringLiteral("R")).fieldText(m_sheet.numberFormat()) : QString();
}

// As the print window shows it, or showed it last.
QString JobCommands::orderNumber() const
{
    const Field *field = orderNumberField(m_printWindow ? m_printWindow() : nullptr);
    return field ? field->text() : m_order;
}

void JobCommands::forget()
{
    m_file.clear();
    m_order.clear();
    m_orderOpened = false;
    m_spiral.reset();
}

// --- where --------------------------------------------------------------------------------

// The file the job came from, else a file named after its order number (or
// "job") in the folder of the last job.
QString JobCommands::proposedPath() const
{
    if (!m_file.isEmpty())
        return m_file;
    QString name = fileNameOf(orderNumber());
    if (name.isEmpty())
        name = tr("job");
    return QDir(folder()).filePath(name + u'.' + Suffix);
}

QString JobCommands::folder() const
{
    if (!m_file.isEmpty())
        return QFileInfo(m_file).absolutePath();
    const QStringList recent = m_recent.files();
    if (!recent.isEmpty() && QFileInfo(recent.constFirst()).absoluteDir().exists())
        return QFileInfo(recent.constFirst()).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void JobCommands::notify(const QString &notice)
{
    step([&] { m_sheet.showNotice(notice); });
}
