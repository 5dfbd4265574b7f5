#pragma once

#include "trialrecord.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class TrialPlot;

// The trial bends window on paper: the plot on the first page, then the
// list as shown, as many rows a page as fit under the column titles, which
// every page repeats.
class TrialPrint
{
    Q_DECLARE_TR_FUNCTIONS(TrialPrint)

public:
    // Told the pages printed and the pages in all after each page; false
    // stops the print.
    using Progress = std::function<bool(int done, int pages)>;

    TrialPrint(const TrialPlot &plot, QString heading, QList<TrialRecord> trials);

    // Prints; false when the printer fails, when progress stopped it (the
    // printer is aborted then) or when the paper is too small for the
    // list: then nothing is printed and refusal says why.
    bool print(QPrinter &printer, const Progress &progress, QString *refusal = nullptr) const;

private:
    struct Layout;
    Layout layoutFor(QPrinter &printer) const;
    // The order, the material kind, the station and the delivery: the
    // columns cut short first where the page is too narrow.
    static bool isName(int column);
    static void drawHeading(QPainter &painter, const Layout &layout, const QString &form, const QString &group);
    void printPlot(QPainter &painter, const Layout &layout) const;
    void printRows(QPainter &painter, const Layout &layout, int first) const;

    const TrialPlot &m_plot;
    QString m_heading;
    QList<TrialRecord> m_trials;
    QStringList m_titles;
};
