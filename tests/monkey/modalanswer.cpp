#include "modalanswer.h"

#include "guitest.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Percent of the printer dialogs answered by printing.
constexpr int PrintShare = 15;

} // namespace

ModalAnswer::ModalAnswer(std::mt19937 &random, QString pdfDir) : m_random(random), m_pdfDir(std::move(pdfDir)) { }

void ModalAnswer::prepare()
{
    m_told.clear();
    m_strayModal.clear();
    m_pdf.clear();
    m_openedJob = false;
    // Decided now, so that the run draws the same numbers whether a dialog
    // opens or not.
    const bool print = std::uniform_int_distribution<int>(0, 99)(m_random) < PrintShare;
    const QString file = QDir(m_pdfDir).filePath(QStringLiteral("sheet-%1.pdf").arg(m_printed));
    GuiTest::answerNextModal([this, print, file](QWidget *modal) { answer(modal, print, file); });
}

void ModalAnswer::withdraw()
{
    GuiTest::answerNextModal(nullptr);
}

void ModalAnswer::answer(QWidget *modal, bool print, const QString &file)
{
    // The trial bends' export asks for a CSV file: the operator thinks better of it.
    if (auto *files = qobject_cast<QFileDialog *>(modal); files && files->nameFilters().join(u' ').contains(u"*.csv")) {
        m_told = QStringLiteral(", export cancelled");
        files->reject();
        return;
    }
    // So does the export of the trial bends' plot as a picture.
    if (auto *files = qobject_cast<QFileDialog *>(modal); files && files->nameFilters().join(u' ').contains(u"*.png")) {
        m_told = QStringLiteral(", picture export cancelled");
        files->reject();
        return;
    }
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        // The reference tables' export and import (CSV) are cancelled: the
        // run writes no file beside the tables and reads none.
        if (files->nameFilters().join(u' ').contains(QStringLiteral("*.csv"))) {
            m_told = QStringLiteral(", table file dialog cancelled");
            files->reject();
            return;
        }
        answerFiles(files, print);
        return;
    }
    // The trial bends' "delete" asks once: sometimes the operator means it.
    if (auto *question = qobject_cast<QMessageBox *>(modal);
        question && question->objectName() == QLatin1String("loeschenfrage")) {
        m_told = print ? QStringLiteral(", deletion confirmed") : QStringLiteral(", deletion declined");
        question->done(print ? QMessageBox::Yes : QMessageBox::No);
        return;
    }
    // Closing while trial bends wait for the log asks: the run closes, as
    // END does when nothing waits.
    if (auto *question = qobject_cast<QMessageBox *>(modal);
        question && question->objectName() == QLatin1String("schliessenfrage")) {
        m_told = QStringLiteral(", closed with trial bends waiting");
        for (QAbstractButton *button : question->buttons()) {
            if (question->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
        }
        return;
    }
    auto *dialog = qobject_cast<QPrintDialog *>(modal);
    if (!dialog) {
        m_strayModal = modal->windowTitle();
        modal->close();
        return;
    }
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (print && fileName && fileName->isEnabled()) {
        fileName->setText(file);
        m_pdf = file;
        ++m_printed;
        m_told = QStringLiteral(", printed to ") + file;
        // A long print shows its pages in a progress dialog: it runs to the end.
        GuiTest::answerNextModal(GuiTest::progressRuns());
        dialog->accept();
    } else {
        m_told = QStringLiteral(", printer dialog cancelled");
        dialog->reject();
    }
}

void ModalAnswer::answerFiles(QFileDialog *dialog, bool go)
{
    const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
    if (!go || (!saving && m_lastJob.isEmpty())) {
        m_told = QStringLiteral(", file dialog cancelled");
        dialog->reject();
        return;
    }
    if (saving)
        m_lastJob = QDir(m_pdfDir).filePath(QStringLiteral("job-%1.arcovan").arg(++m_saved));
    // Typed into the file name, as the operator does; typing deselects the
    // file the dialog proposed.
    for (auto *view : dialog->findChildren<QAbstractItemView *>())
        view->clearSelection();
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(m_lastJob);
    m_openedJob = !saving;
    m_opened += m_openedJob ? 1 : 0;
    m_told = (saving ? QStringLiteral(", job saved as ") : QStringLiteral(", job opened from ")) + m_lastJob;
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, protected there
}
