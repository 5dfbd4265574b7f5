#include "scenefit.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Nothing drawn lies further out than this many pixels; it keeps the painter
// away from coordinates it cannot handle, whatever went into the scene.
constexpr double PixelLimit = 1e5;

bool finite(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width())
        && std::isfinite(r.height());
}

double clampPixel(double value)
{
    return std::isfinite(value) ? qBound(-PixelLimit, value, PixelLimit) : 0.0;
}

} // namespace

SceneFit::SceneFit(const QRectF &scene, const QRectF &area)
{
    if (!finite(scene) || !finite(area) || area.width() <= 0 || area.height() <= 0)
        return;
    const QRectF s = scene.normalized();
    if (!(s.width() > 0 || s.height() > 0))
        return;
    const double byWidth = s.width() > 0 ? area.width() / s.width() : HUGE_VAL;
    const double byHeight = s.height() > 0 ? area.height() / s.height() : HUGE_VAL;
    m_scale = std::min(byWidth, byHeight);
    m_sceneCentre = s.center();
    m_areaCentre = area.center();
    m_valid = std::isfinite(m_scale) && m_scale > 0 && std::isfinite(m_sceneCentre.x())
        && std::isfinite(m_sceneCentre.y());
}

QPointF SceneFit::map(QPointF point) const
{
    // Differences first: a scene far from the origin keeps its precision.
    const double x = (point.x() - m_sceneCentre.x()) * m_scale;
    const double y = (point.y() - m_sceneCentre.y()) * m_scale;
    return {clampPixel(m_areaCentre.x() + x), clampPixel(m_areaCentre.y() - y)};
}

QPolygonF SceneFit::map(const QPolygonF &polygon) const
{
    QPolygonF mapped;
    mapped.reserve(polygon.size());
    for (const QPointF &point : polygon)
        mapped.append(map(point));
    return mapped;
}

double SceneFit::length(double millimetres) const
{
    return clampPixel(millimetres * m_scale);
}
