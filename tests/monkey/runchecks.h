#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

class QAbstractItemView;
class QWidget;

// What must hold after every action of a random run:
//  - no modal dialog is left waiting;
//  - a notice shows one of the program's own texts;
//  - no field and no grid cell shows "nan" or "inf" that the operator did
//    not type;
//  - a calculated result the action wrote reads as a number, or is empty;
//  - a window that closed is gone.
// It also counts what the run reached, so that a run that never gets far
// shows.
class RunChecks
{
public:
    explicit RunChecks(QSet<QString> programTexts);

    // Before each action: the results as they stand.
    void before();
    // After it: what is wrong, or an empty text. The edited widget shows
    // what the operator typed, not a result.
    QString after(const QWidget *edited, const QString &typed);
    // After an action that opened a job file: its texts are the operator's
    // own from when the job was saved, not results the action wrote.
    void jobOpened() { m_before = results(); }

    // How often each result was written with a number, by "window.field".
    const QMap<QString, int> &resultsWritten() const { return m_written; }
    const QSet<QString> &noticesSeen() const { return m_notices; }
    const QSet<QString> &windowsSeen() const { return m_windows; }

private:
    QString modalProblem() const;
    QString noticeProblem();
    bool showsNotANumber(const QString &text) const;
    QString nanProblem() const;
    QString gridProblem(const QAbstractItemView *grid) const;
    QString resultProblem(const QWidget *edited);
    QString closedWindowProblem() const;
    QHash<QString, QString> results() const;

    QSet<QString> m_programTexts;
    QSet<QString> m_typedNan; // operator's texts with "nan" or "inf" in them
    QHash<QString, QString> m_before;
    QMap<QString, int> m_written;
    QSet<QString> m_notices;
    QSet<QString> m_windows;
    int m_unexpectedModals = 0;
};
