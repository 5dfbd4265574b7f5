/*
 * Treats springback as a change of curvature, 1 / radius, on the centre line. Sheet radii are
 * converted to it, curvatures are subtracted or added there, and the result is converted back. A
 * failed step gives NaN, which the next function's checks turn into NaN again.
 */
#include "bendcurvature.h"

#include <cmath>
#include <limits>

namespace BendCurvature {

namespace {

constexpr double None = std::numeric_limits<double>::quiet_NaN();

bool isLength(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

double centreLine(double sheetRadius, double material)
{
    if (!std::isfinite(material) || material < 0)
        return None;
    const double line = sheetRadius - material / 2;
    return isLength(line) ? line : None;
}

double sheetRadius(double centreLine, double material)
{
    if (!isLength(centreLine) || !std::isfinite(material) || material < 0)
        return None;
    const double radius = centreLine + material / 2;
    return std::isfinite(radius) ? radius : None;
}

double curvatureLost(double radiusSet, double radiusReached, double material)
{
    const double set = centreLine(radiusSet, material);
    const double reached = centreLine(radiusReached, material);
    if (!isLength(set) || !isLength(reached))
        return None;
    const double lost = 1 / set - 1 / reached;
    return std::isfinite(lost) ? lost : None;
}

double radiusToSet(double wanted, double curvatureLost, double material)
{
    const double line = centreLine(wanted, material);
    if (!isLength(line) || !std::isfinite(curvatureLost))
        return None;
    const double curvature = 1 / line + curvatureLost;
    if (!std::isfinite(curvature) || curvature <= 0)
        return None;
    return sheetRadius(1 / curvature, material);
}

} // namespace BendCurvature
