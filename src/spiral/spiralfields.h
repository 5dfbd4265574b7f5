#pragma once

#include <QString>

// The texts of the spiral window: the staircase data the operator enters,
// the results shown on the window, and the hidden carriers in which the
// calculations keep intermediate values. Every value that goes through a
// carrier is written as field text and read back, so it keeps at most 15
// significant digits; the handrail figures have always been computed so.
//
// The passes and the result calculation work on this struct; the window
// copies its fields in and the outcome back, so both run without widgets.
struct SpiralFields
{
    // On the window. Lengths in mm, angles in degrees.
    QString R;   // spiral radius: from the axis to the line of the handrail
    QString uw;  // spiral rotation U: total turn of the staircase
    QString gh;  // total height H, floor to floor
    QString abr; // step width T: the chord of the step angle on radius R
    QString sh;  // step height S: one rise
    QString ast; // number of steps n; H is made of n + 1 rises
    QString s;   // gradient X of the rail against the horizontal (result)
    QString stw; // step angle Y: the angle one step covers about the axis
    QString KWG = QStringLiteral("10"); // turn of the tube about its own axis
    QString KWL; // tube length over which that turn is made (result)

    // Hidden carriers. "Text1" is the designer's default text of a text
    // box: it reads as no number until a step writes the carrier.
    QString Text1; // Y / 2
    QString Text2; // 1 / sin(Y / 2)
    QString pi = QStringLiteral("Text1");
    QString s0 = QStringLiteral("Text1");   // arc of one step on radius R
    QString b = QStringLiteral("Text1");    // tan X
    QString coss = QStringLiteral("Text1"); // cos X
    QString ss = QStringLiteral("Text1");   // developed step: the rail over one step
    QString x = QStringLiteral("Text1");    // 1 / cos X
    QString y = QStringLiteral("Text1");    // step angle along the rail, Y cos X
    QString RS = QStringLiteral("Text1");   // radius of the developed step arc, R / cos X
    QString VS = QStringLiteral("Text1");   // twist of the tube over one step
    QString RL;                             // tube length, floor to floor, 0.1 mm
    QString BR;                             // bend radius of the handrail, 0.1 mm

    friend bool operator==(const SpiralFields &, const SpiralFields &) = default;
};
