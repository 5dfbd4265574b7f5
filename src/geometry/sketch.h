#pragma once

#include "look.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <optional>

class JobSheet;
class QPainter;

// What the set-up and gauge drawings share: their colours, reading the job
// sheet without ever failing, and the pieces they are drawn from (rolls, a
// bent workpiece, dimension lines with their labels). The shapes of a bent
// piece are worked out in millimetres; everything that paints takes pixels,
// mapped from millimetres with a SceneFit.
namespace Sketch {

const QColor paper = Look::lightBlue; // as the job sheet's groups
const QColor frame = Look::mediumBlue;
constexpr QColor steel{0xA8, 0xB0, 0xB9};
constexpr QColor steelEdge{0x2E, 0x33, 0x38};
constexpr QColor sand{0xE2, 0xBA, 0x76};
constexpr QColor sandEdge{0x7A, 0x56, 0x1E};
constexpr QColor dimension{0xD6, 0x28, 0x28};
constexpr QColor ink{0x14, 0x14, 0x30};

// The number a job sheet field holds, if its text reads as a finite number
// in the sheet's number format. A missing field counts as empty.
std::optional<double> value(const JobSheet &sheet, const char *field);
// The field's text as the job sheet shows it, empty when there is none.
QString text(const JobSheet &sheet, const char *field);

// A point of a circle of the given radius, theta radians from its lowest
// point (positive to the right), relative to that lowest point. Written
// without the centre, so a radius of 1e15 mm costs no precision.
QPointF arcPoint(double radius, double theta);
// How far round, in radians to either side, a bent piece of this radius is
// drawn so that it reaches out to reach millimetres on either side; a ring
// too small for that goes no further than a little beyond the contact
// angle, where it rests on what carries it.
double halfAngle(double radius, double reach, double contact);
// The cross-section of a bent workpiece: the band between its outer face
// (radius outer, lowest point at lowest) and its inner face thickness above,
// sweeping sweep radians to either side. Millimetres, y up.
QPolygonF bentBand(QPointF lowest, double outer, double thickness, double sweep);

void fillBackground(QPainter &painter, const QRectF &area);
// A roll in section: steel, with its hub and centre mark.
void drawRoll(QPainter &painter, QPointF centre, double radius);
// Where a roll stood before it moved: its outline only.
void drawRollOutline(QPainter &painter, QPointF centre, double radius);
void drawWorkpiece(QPainter &painter, const QPolygonF &band);

// A dimension line from a to b with arrowheads at both ends; arrows point
// in from outside when the line is too short to hold them.
void drawDimensionLine(QPainter &painter, QPointF a, QPointF b);
// A thin line from the part to its dimension line, running on a little past it.
void drawExtensionLine(QPainter &painter, QPointF from, QPointF to);
// A label at anchor: align names the edge of the label that sits on the
// anchor (Qt::AlignLeft: the text starts there, Qt::AlignTop: it hangs
// below), or its middle. Lines break at '\n' and are elided to maxWidth
// pixels; returns the rectangle the label took.
QRectF drawLabel(QPainter &painter, QPointF anchor, Qt::Alignment align, const QString &label,
                 double maxWidth);
// Line height of the painter's font, the unit of every gap in the drawings.
double unit(const QPainter &painter);

} // namespace Sketch
