#pragma once

#include "job.h"
#include "recentjobs.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class CommandButton;
class DescentCorrection;
class FrmWendel;
class JobSheet;
class QMenu;
class QToolButton;
class QWidget;
class SecondaryWindow;

// Saving the current job to a file and opening it again: the buttons
// "save" and "open" (with the recent jobs on its arrow), Ctrl+S and Ctrl+O.
//
// A job is the job sheet and three things beside it: whether txtmw holds
// the segment height the correction wrote (DescentCorrection), the print
// window's order number and the spiral window's inputs. The print window
// and the spiral window are made afresh when they open, so an opened job
// keeps its order number and its spiral inputs here and hands them to the
// next print or spiral window; the main window tells when one opens.
//
// A file that cannot be read or is no job is refused with a notice that
// names it and says why, before anything on the sheet changes; a job that
// cannot be saved leaves the sheet as it was.
class JobCommands : public QObject
{
    Q_OBJECT

public:
    // The open window, or nullptr.
    using SpiralWindow = std::function<FrmWendel *()>;
    using PrintWindow = std::function<SecondaryWindow *()>;

    JobCommands(JobSheet &sheet, DescentCorrection &correction, SpiralWindow spiralWindow, PrintWindow printWindow,
                QWidget *mainWindow);
    ~JobCommands() override;

    // The buttons, children of the main window, for it to place.
    CommandButton *saveButton() const { return m_save; }
    QToolButton *openButton() const { return m_open; }

    // The commands: "save" asks where, "open" which file.
    void save();
    void open();
    bool saveTo(const QString &path);
    bool openFrom(const QString &path);

    // The job as it stands.
    Job job() const;
    // The order number of the job: the print window's while it is open,
    // else the one last typed there or opened with the job.
    QString orderNumber() const;
    // The file the job was last opened from or saved to, or empty.
    QString file() const { return m_file; }
    const RecentJobs &recentJobs() const { return m_recent; }

    // Told by the main window.
    void spiralWindowOpened(FrmWendel &window);
    void printWindowOpened(SecondaryWindow &window);
    // The spiral radius of an opened job whose spiral window has not opened
    // yet, or an empty text.
    QString spiralRadius() const;
    // NEW: the next job starts without a file, order number or spiral.
    void forget();

signals:
    // A job from a file is on the sheet.
    void opened();

private:
    void buildButtons(QWidget *mainWindow);
    void fillRecentMenu();
    QString proposedPath() const;
    QString folder() const;
    void put(const Job &job, const QString &path);
    void notify(const QString &notice);

    JobSheet &m_sheet;
    DescentCorrection &m_correction;
    SpiralWindow m_spiralWindow;
    PrintWindow m_printWindow;
    QWidget *m_mainWindow;
    CommandButton *m_save = nullptr;
    QToolButton *m_open = nullptr;
    QMenu *m_recentMenu = nullptr;
    RecentJobs m_recent;

    QString m_file;
    QString m_order;            // the order number as last typed or opened
    bool m_orderOpened = false; // the print window starts with it
    std::optional<QMap<QString, JobValue>> m_spiral; // for the next spiral window
};
