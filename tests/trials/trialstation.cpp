// A second station of the workshop, as a program of its own: on the job of
// S235 tube 40 x 3 on 500 and 60 it takes the advice for a radius from the
// trial log and the materials table where the tables live, and records one
// piece through the trial bends, as the descent correction hands it over:
//
//   trialstation WHERE STATION RADIUS ACHIEVED
//
// WHERE is the tables' place (postgresql://...), STATION the station's name.
// It prints the radius the advice told it to set, then bends the piece at
// that radius; the piece comes out at ACHIEVED (mm). Exits 0 when the log
// took the piece, 1 when it did not, 2 on wrong arguments.

#include "correctionobserver.h"
#include "materialtable.h"
#include "memoryjobsheet.h"
#include "tablelocation.h"
#include "trialbends.h"

#include <QApplication>
#include <QSettings>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto where = arguments.size() == 5 ? TableLocation::fromText(arguments[1]) : std::nullopt;
    if (!where)
        return 2;
    TableLocation::setForThisRun(*where);
    QSettings().setValue(QStringLiteral("trials/station"), arguments[2]);
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 \u00d7 3"));
    sheet.setText(QStringLiteral("txtradius"), arguments[3]);
    TrialBends trials(sheet, {});
    trials.setMaterialLookup([](const QString &name, double size) { return MaterialTable().find(name, size); });
    trials.beginAdvice();
    const RadiusAdvice advice = trials.adviceFor(arguments[3]);
    std::cout << advice.radiusToAsk.toStdString() << std::endl;

    CorrectionFigures piece;
    piece.material = 40;
    piece.shaftDistance = 500;
    piece.rolls = 60;
    piece.bridgeLength = 500;
    piece.deduction = 10;
    piece.directAdjustment = 30;
    piece.radiusSet = advice.radiusToAsk.toDouble();
    piece.reading = 17.5;
    piece.radiusAchieved = arguments[4].toDouble();
    piece.correction = 0;
    trials.corrected(piece);
    return trials.waiting() == 0 ? 0 : 1;
}
