#pragma once

#include <QString>

#include <random>

class QFileDialog;
class QWidget;

// The operator's answer to the modal dialog an action may open: the printer
// dialog is mostly cancelled and now and then told to print into a PDF file
// in the working directory. The file dialogs of "save" and "open" are
// mostly cancelled; now and then the job is saved into a new file there, or
// the last job saved is opened again; the export of the trial bends is
// cancelled. Any other modal dialog is a fault: it
// is noted and closed, so that nothing is left waiting.
class ModalAnswer
{
public:
    ModalAnswer(std::mt19937 &random, QString pdfDir);

    // Before an action: the answer for a modal dialog it opens.
    void prepare();
    // After it: withdraws an answer no dialog took.
    void withdraw();

    // How the dialog of the last action was answered, for the log, or an
    // empty text.
    QString told() const { return m_told; }
    // The caption of a modal dialog other than the printer dialog that the
    // last action opened, or an empty text.
    QString strayModal() const { return m_strayModal; }
    // The PDF file the last action printed into, or an empty text.
    QString printedFile() const { return m_pdf; }
    int printedCount() const { return m_printed; }
    // The last action opened a job file.
    bool openedJob() const { return m_openedJob; }
    int savedJobs() const { return m_saved; }
    int openedJobs() const { return m_opened; }

private:
    void answer(QWidget *modal, bool print, const QString &file);
    void answerFiles(QFileDialog *dialog, bool go);

    std::mt19937 &m_random;
    QString m_pdfDir;
    QString m_told;
    QString m_strayModal;
    QString m_pdf;
    int m_printed = 0;
    QString m_lastJob; // the last job file saved
    int m_saved = 0;
    bool m_openedJob = false;
    int m_opened = 0;
};
