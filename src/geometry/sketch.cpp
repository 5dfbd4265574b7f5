/*
 * Turns job sheet fields into optional numbers or plain text, computes the outline of a bent
 * piece, and paints rolls, workpiece, dimension lines and labels. The outline functions need no
 * painter; their result is mapped to pixels before it is painted. The painting functions change
 * the painter's pen or brush and leave them changed, so a caller cannot count on its own settings
 * afterwards. Arrow sizes and label heights follow the painter's font, which therefore has to be
 * set first.
 */
#include "sketch.h"

#include "fieldtext.h"
#include "jobsheet.h"
#include "step.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Sketch {

namespace {

// Points along each face of a bent workpiece.
constexpr int BandPoints = 96;

// Takes pen and brush as the caller left them. Only the sense of direction counts, not its length;
// a zero direction draws nothing. With size 10 the head is 10 long and 7 wide at its base.
void drawArrowhead(QPainter &painter, QPointF tip, QPointF direction, double size)
{
    const double length = std::hypot(direction.x(), direction.y());
    if (!(length > 0))
        return;
    const QPointF d = direction / length * size;
    const QPointF n(-d.y() * 0.35, d.x() * 0.35);
    painter.drawPolygon(QPolygonF{tip, tip - d + n, tip - d - n});
}

QPen pen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(color, width, style);
    // Flat caps end a line exactly at its point; a square cap would run on by half the pen width.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

} // namespace

std::optional<double> value(const JobSheet &sheet, const char *field)
{
    QString fieldText;
    if (!step([&] { fieldText = sheet.text(QString::fromLatin1(field)); }))
        return std::nullopt;
    NumberFormat format;
    if (!step([&] { format = sheet.numberFormat(); }))
        return std::nullopt;
    const std::optional<double> number = parseDouble(fieldText, format);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

QString text(const JobSheet &sheet, const char *field)
{
    QString fieldText;
    // A failed step leaves fieldText empty, so its result needs no check.
    step([&] { fieldText = sheet.text(QString::fromLatin1(field)).trimmed(); });
    return fieldText;
}

QPointF arcPoint(double radius, double theta)
{
    // r (1 - cos t) as 2 r sin^2(t / 2): no cancellation for a flat arc.
    const double half = std::sin(theta / 2);
    // At theta = pi / 2 and radius 100, half squared is 0.5 and the point is (100, 100), level
    // with the centre.
    return {radius * std::sin(theta), 2 * radius * half * half};
}

double halfAngle(double radius, double reach, double contact)
{
    // Also keeps the argument of asin below 1. Radius 100, reach 50 and contact 0.4 give asin(0.5)
    // = 0.524, under the cap of 0.9.
    if (reach < radius)
        return std::min(std::asin(reach / radius), contact + 0.5);
    // Contact 0.8 gives 1.3, where the cap wins; contact 1.2 gives pi / 2.
    return std::min(std::max(std::numbers::pi / 2, contact + 0.05), contact + 0.5);
}

// Raising the lowest point by thickness while shortening the radius by as much keeps both faces on
// one centre. The outer face runs left to right and the inner one back, so the polygon closes
// without crossing itself. Each face has 97 points, the middle one exactly at its lowest point.
QPolygonF bentBand(QPointF lowest, double outer, double thickness, double sweep)
{
    const double inner = outer - thickness;
    const QPointF innerLowest = lowest + QPointF(0, thickness);
    QPolygonF band;
    band.reserve(2 * (BandPoints + 1));
    for (int i = 0; i <= BandPoints; ++i)
        band.append(lowest + arcPoint(outer, sweep * (2.0 * i / BandPoints - 1)));
    for (int i = BandPoints; i >= 0; --i)
        band.append(innerLowest + arcPoint(inner, sweep * (2.0 * i / BandPoints - 1)));
    return band;
}

void fillBackground(QPainter &painter, const QRectF &area)
{
    painter.fillRect(area, paper);
    painter.setPen(pen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards, the one pixel wide frame lies wholly inside area.
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawRoll(QPainter &painter, QPointF centre, double radius)
{
    painter.setPen(pen(steelEdge, 1.4));
    painter.setBrush(steel);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(pen(steelEdge, 1));
    painter.setBrush(steel.lighter(112));
    painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
    // At most half the hub's radius, so the cross stays inside the hub on a small roll.
    const double mark = std::min(radius * 0.15, unit(painter) * 0.4);
    painter.drawLine(centre - QPointF(mark, 0), centre + QPointF(mark, 0));
    painter.drawLine(centre - QPointF(0, mark), centre + QPointF(0, mark));
}

void drawRollOutline(QPainter &painter, QPointF centre, double radius)
{
    painter.setPen(pen(steelEdge, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

void drawWorkpiece(QPainter &painter, const QPolygonF &band)
{
    painter.setPen(pen(sandEdge, 1.2));
    painter.setBrush(sand);
    painter.drawPolygon(band);
}

void drawDimensionLine(QPainter &painter, QPointF a, QPointF b)
{
    const double arrow = unit(painter) * 0.45;
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    painter.setPen(pen(dimension, 1));
    painter.setBrush(dimension);
    // With a line height of 20 an arrow is 9 long, so lines from 22.5 up hold both heads with some
    // line between.
    if (length >= 2.5 * arrow) {
        painter.drawLine(a, b);
        drawArrowhead(painter, a, a - b, arrow);
        drawArrowhead(painter, b, b - a, arrow);
        return;
    }
    // Too short for the arrows: they point in from outside.
    const QPointF out = length > 0 ? d / length * (2 * arrow) : QPointF(0, 2 * arrow);
    // When a and b coincide, out points down the screen, so there is still a direction for both
    // arrows.
    painter.drawLine(a - out, b + out);
    drawArrowhead(painter, a, out, arrow);
    drawArrowhead(painter, b, -out, arrow);
}

void drawExtensionLine(QPainter &painter, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF beyond = length > 0 ? d / length * (unit(painter) * 0.25) : QPointF();
    painter.setPen(pen(dimension, 0.8));
    painter.drawLine(from, to + beyond);
}

QRectF drawLabel(QPainter &painter, QPointF anchor, Qt::Alignment align, const QString &label,
                 double maxWidth)
{
    const QFontMetricsF metrics(painter.font());
    QStringList lines = label.split(u'\n');
    double width = 0;
    for (QString &line : lines) {
        // Elided line by line, so a long line does not shorten its neighbours. A negative maxWidth
        // counts as 0.
        line = metrics.elidedText(line, Qt::ElideRight, std::max(0.0, maxWidth));
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    QRectF box(0, 0, width, metrics.height() * lines.size());
    const double x = align & Qt::AlignLeft ? anchor.x() : align & Qt::AlignRight ? anchor.x() - width
                                                                                : anchor.x() - width / 2;
    const double y = align & Qt::AlignTop ? anchor.y() : align & Qt::AlignBottom ? anchor.y() - box.height()
                                                                                : anchor.y() - box.height() / 2;
    box.moveTo(x, y);
    // Slightly transparent, so lines under the label stay faintly visible while the text remains
    // readable.
    QColor veil = paper;
    veil.setAlpha(200);
    painter.fillRect(box.adjusted(-2, 0, 2, 0), veil);
    painter.setPen(ink);
    // Only the horizontal part is kept: the box already stands where the vertical part put it, and
    // shorter lines still align to the anchored edge.
    const Qt::Alignment side = align & (Qt::AlignLeft | Qt::AlignRight);
    painter.drawText(box, (side ? side : Qt::AlignHCenter) | Qt::AlignVCenter, lines.join(u'\n'));
    return box;
}

double unit(const QPainter &painter)
{
    return QFontMetricsF(painter.font()).height();
}

} // namespace Sketch
