#pragma once

#include "numberformat.h"
#include "trialrecord.h"

#include <QCoreApplication>
#include <QStringList>

// The columns the trial bends window and its CSV export show, and each
// record's texts in them.
class TrialColumns
{
    Q_DECLARE_TR_FUNCTIONS(TrialColumns)

public:
    // On one line each, for the CSV.
    static QStringList titles();
    // A word a line, for the window.
    static QStringList shortTitles();
    // The texts of one record; a value that is missing stays empty, and
    // the springback of a record that cannot give one says so.
    enum class Seconds { Shown, Left };
    static QStringList texts(const TrialRecord &trial, const NumberFormat &format, Seconds seconds = Seconds::Shown);
    // The springback column's figure for a curvature lost in 1/mm.
    static double springbackPerMetre(double curvatureLost);
    // Springback follows the correction; the material kind, the station
    // and the radius set come after it.
    static int springbackColumn() { return 12; }
    static int materialKindColumn() { return 13; }
    static int stationColumn() { return 14; }
    static int radiusSetColumn() { return 15; }
    // The delivery the piece came from, last.
    static int deliveryColumn() { return 16; }
    // The date, the order number, the material kind, the station and the delivery are
    // texts, the others figures.
    static bool isText(int column);
};
