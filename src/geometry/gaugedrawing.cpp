#include "gaugedrawing.h"

#include "scenefit.h"
#include "sketch.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

// Millimetres, x to the right, y up, the origin at the lowest point of the
// inner face, where the measuring pin touches. The bent piece lies with its
// inside up, as it left the machine; the gauge measures the inner face, the
// circle of radius r = R - T (bend radius less material size). Its bridge,
// B long, rests with both ends on that circle, so its underside is the chord
// B of it, h = r - sqrt(r^2 - (B/2)^2) above the pin's point. The gauge is
// zeroed E (the bridge thickness deduction) above the underside, so it shows
// h + E.

namespace {

struct Gauge
{
    double half = 0;      // half the bridge length, b
    double deduction = 0; // E
    QString length;

    double bar() const { return std::clamp(deduction, 0.06 * half, 0.4 * half); } // drawn thickness
    double dialRadius() const { return 0.18 * half; }
    double stem() const { return 0.08 * half; }
};

struct Arc
{
    double inner = 0;     // r
    double thickness = 0; // T
    double rise = 0;      // h, chord to the lowest point
    double sweep = 0;
    QString value;
};

std::optional<Gauge> readGauge(const JobSheet &sheet)
{
    const auto length = Sketch::value(sheet, "txtbruecke");
    if (!length || !(*length > 0))
        return std::nullopt;
    const Gauge gauge{*length / 2, Sketch::value(sheet, "txtabzug").value_or(0), Sketch::text(sheet, "txtbruecke")};
    if (!std::isfinite(gauge.half + gauge.dialRadius() * 4))
        return std::nullopt;
    return gauge;
}

std::optional<Arc> readArc(const JobSheet &sheet, const Gauge &gauge)
{
    const auto radius = Sketch::value(sheet, "txtradius");
    const auto thickness = Sketch::value(sheet, "txtmat");
    if (!radius || !thickness || !Sketch::value(sheet, "txtabzug") || !Sketch::value(sheet, "txtmw"))
        return std::nullopt;
    const double r = *radius - *thickness, b = gauge.half;
    if (!(*thickness > 0) || !std::isfinite(r) || !(r >= b) || !(r > 0))
        return std::nullopt;
    // r - sqrt(r^2 - b^2) written as b^2 / (r + sqrt(r^2 - b^2)): exact however flat.
    const double rise = b * (b / (r + std::sqrt(r - b) * std::sqrt(r + b)));
    const Arc arc{r, *thickness, rise, Sketch::halfAngle(r, 1.3 * b, std::asin(b / r)),
                  Sketch::text(sheet, "txtmw")};
    if (!std::isfinite(arc.rise) || !std::isfinite(arc.sweep) || !std::isfinite(arc.rise + gauge.deduction))
        return std::nullopt;
    return arc;
}

struct Scene
{
    Gauge gauge;
    std::optional<Arc> arc;

    // Underside of the bridge; without a piece the pin reaches a little below it.
    double chord() const { return arc ? arc->rise : 0; }
    double pinEnd() const { return arc ? 0 : -0.15 * gauge.half; }
    double barTop() const { return chord() + gauge.bar(); }
    QPointF dialCentre() const { return {0, barTop() + gauge.stem() + gauge.dialRadius()}; }
    double top() const { return dialCentre().y() + gauge.dialRadius(); }
    QPolygonF band() const
    {
        return Sketch::bentBand(QPointF(0, -arc->thickness), arc->inner + arc->thickness, arc->thickness, arc->sweep);
    }

    QRectF extent() const
    {
        const double b = gauge.half;
        QRectF box(QPointF(-1.3 * b, pinEnd()), QPointF(1.3 * b, top()));
        if (!arc)
            return box;
        const double zero = chord() + gauge.deduction;
        return box.united(band().boundingRect()).united(QRectF(QPointF(0, std::min(zero, 0.0)), QPointF(b, zero)));
    }
};

// Paints one scene with one fit; the gaps around the parts and labels are
// reckoned in line heights of the labels' font.
class Painting
{
public:
    Painting(QPainter &painter, const Scene &scene, const SceneFit &fit, const QRectF &area)
        : m_painter(painter), m_scene(scene), m_fit(fit), m_unit(Sketch::unit(painter)), m_area(area)
    {
    }

    void piece() const { Sketch::drawWorkpiece(m_painter, m_fit.map(m_scene.band())); }
    void gauge() const;
    void bridgeLength() const;
    void valueToMeasure() const;

private:
    void dial() const;
    QPolygonF block(double left, double bottom, double right, double top) const
    {
        return m_fit.map(QPolygonF(QRectF(QPointF(left, bottom), QPointF(right, top))));
    }

    QPainter &m_painter;
    const Scene &m_scene;
    const SceneFit &m_fit;
    const double m_unit;
    QRectF m_area;
};

// The pin runs from the dial through the bridge down to the piece.
void Painting::gauge() const
{
    const double b = m_scene.gauge.half, stem = m_scene.gauge.dialRadius() * 0.3;
    m_painter.setPen(QPen(Sketch::steelEdge, 2));
    m_painter.drawLine(m_fit.map(0, m_scene.pinEnd()), m_fit.map(m_scene.dialCentre()));
    m_painter.setPen(QPen(Sketch::steelEdge, 1.2));
    m_painter.setBrush(Sketch::steel);
    m_painter.drawPolygon(block(-b, m_scene.chord(), b, m_scene.barTop()));
    m_painter.drawPolygon(block(-stem, m_scene.barTop(), stem, m_scene.dialCentre().y()));
    dial();
}

void Painting::dial() const
{
    const QPointF centre = m_fit.map(m_scene.dialCentre());
    const double radius = m_fit.length(m_scene.gauge.dialRadius());
    m_painter.setPen(QPen(Sketch::steelEdge, 1.2));
    m_painter.setBrush(Sketch::steel);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.setBrush(QColor(0xF8, 0xF8, 0xF4));
    m_painter.drawEllipse(centre, radius * 0.78, radius * 0.78);
    m_painter.setPen(QPen(Sketch::ink, 1));
    m_painter.drawLine(centre, centre + QPointF(radius * 0.45, -radius * 0.45));
}

// Over the top of the dial, from the ends of the bridge.
void Painting::bridgeLength() const
{
    const double b = m_scene.gauge.half, u = m_unit;
    const double y = m_fit.map(0, m_scene.top()).y() - 0.6 * u;
    const QPointF left = m_fit.map(-b, m_scene.barTop()), right = m_fit.map(b, m_scene.barTop());
    Sketch::drawExtensionLine(m_painter, left - QPointF(0, 0.2 * u), QPointF(left.x(), y));
    Sketch::drawExtensionLine(m_painter, right - QPointF(0, 0.2 * u), QPointF(right.x(), y));
    Sketch::drawDimensionLine(m_painter, QPointF(left.x(), y), QPointF(right.x(), y));
    Sketch::drawLabel(m_painter, QPointF((left.x() + right.x()) / 2, y - 0.05 * u), Qt::AlignHCenter | Qt::AlignBottom,
                      QCoreApplication::translate("GaugeDrawing", "bridge %1").arg(m_scene.gauge.length), m_area.width() - u);
}

// From where the gauge reads zero down to the pin's point, beside the pin;
// its label above the bridge, beside the dial.
void Painting::valueToMeasure() const
{
    const double u = m_unit;
    const QPointF aside(m_fit.length(m_scene.gauge.dialRadius()) + 0.4 * u, 0), inset(0.2 * u, 0);
    const QPointF zero = m_fit.map(0, m_scene.chord() + m_scene.gauge.deduction), point = m_fit.map(0, 0);
    Sketch::drawExtensionLine(m_painter, zero + inset, zero + aside);
    Sketch::drawExtensionLine(m_painter, point + inset, point + aside);
    Sketch::drawDimensionLine(m_painter, zero + aside, point + aside);
    const double above = std::min(zero.y(), m_fit.map(0, m_scene.barTop()).y()) - 0.2 * u;
    const QPointF anchor(zero.x() + aside.x() + 0.3 * u, above);
    Sketch::drawLabel(m_painter, anchor, Qt::AlignLeft | Qt::AlignBottom,
                      QCoreApplication::translate("GaugeDrawing", "value meas.\n%1").arg(m_scene.arc->value), m_area.right() - anchor.x() - 0.3 * u);
}

} // namespace

void GaugeDrawing::drawScene(QPainter &painter, const QRectF &area) const
{
    const std::optional<Gauge> gauge = readGauge(sheet());
    if (gauge) {
        const Scene scene{*gauge, readArc(sheet(), *gauge)};
        const double u = Sketch::unit(painter);
        const SceneFit fit(scene.extent(), area.adjusted(u * 0.6, u * 2.2, -u * 0.6, -u * 0.6));
        if (fit.isValid()) {
            const Painting painting(painter, scene, fit, area);
            if (scene.arc)
                painting.piece();
            painting.gauge();
            painting.bridgeLength();
            if (scene.arc)
                painting.valueToMeasure();
        }
    }
}
