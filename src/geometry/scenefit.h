#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Fits a scene measured in millimetres, y pointing up, into a rectangle of
// pixels, to scale and centred. A scene that cannot be fitted (empty, not
// finite, or so small or large that the scale leaves the double range) gives
// an invalid fit, and nothing should be drawn with it.
class SceneFit
{
public:
    SceneFit(const QRectF &scene, const QRectF &area);

    bool isValid() const { return m_valid; }
    double scale() const { return m_scale; } // pixels per millimetre

    QPointF map(QPointF point) const;
    QPointF map(double x, double y) const { return map(QPointF(x, y)); }
    QPolygonF map(const QPolygonF &polygon) const;
    double length(double millimetres) const;

private:
    bool m_valid = false;
    double m_scale = 0;
    QPointF m_sceneCentre;
    QPointF m_areaCentre;
};
