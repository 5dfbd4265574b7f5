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

    // The pages at the printer's page size: the plot's and the list's.
    int pages(QPrinter &printer) const;
    // Prints; false when the printer fails or progress stopped it (the
    // printer is aborted then).
    bool print(QPrinter &printer, const Progress &progress) const;

private:
    struct Layout;
    Layout layoutFor(QPrinter &printer, QPainter *painter) const;
    static void drawHeading(QPainter &painter, const Layout &layout, const QString &text);
    void printPlot(QPainter &painter, const Layout &layout) const;
    void printRows(QPainter &painter, const Layout &layout, int first) const;

    const TrialPlot &m_plot;
    QString m_heading;
    QList<TrialRecord> m_trials;
    QStringList m_titles;
};
