#include "springbackmodel.h"

#include "sectionbending.h"

#include <algorithm>
#include <cmath>

namespace SpringbackModel {

namespace {

constexpr double None = Section::None;

// Bisection of a function that rises with x over [low, high], where it
// crosses the target; to the last bits of a double.
template<typename F>
double solveRising(F f, double target, double low, double high)
{
    for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
        const double middle = (low + high) / 2;
        (f(middle) < target ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

double keptCurvature(const Material &material, double curvature)
{
    const double lost = SectionBending::curvatureLost(material, curvature);
    return std::isfinite(lost) ? std::max(0.0, curvature - lost) : None;
}

double curvatureToBend(const Material &material, double wanted)
{
    const double limit = SectionBending::elasticLimit(material);
    if (!std::isfinite(limit) || !std::isfinite(wanted) || wanted <= 0)
        return None;
    // The piece keeps at least k minus the fully plastic moment's share.
    const double plastic = material.yield * SectionBending::plasticModulus(material.section)
                           / (material.modulus * SectionBending::secondMoment(material.section));
    double high = wanted + plastic;
    for (int i = 0; i < 64 && keptCurvature(material, high) < wanted; ++i)
        high *= 2;
    if (!(keptCurvature(material, high) >= wanted))
        return None;
    return solveRising([&](double k) { return keptCurvature(material, k); }, wanted, limit, high);
}

Material withYieldFactor(Material material, double factor)
{
    material.yield *= factor;
    return material;
}

double yieldFactor(const Material &material, double curvatureSet, double curvatureReached)
{
    const double limit = SectionBending::elasticLimit(material);
    if (!std::isfinite(limit) || !std::isfinite(curvatureSet) || !std::isfinite(curvatureReached)
        || curvatureReached <= 0 || curvatureReached >= curvatureSet)
        return None;
    // The curvature lost rises with the yield strength, from nothing to all
    // of the curvature set where the section would stay elastic.
    const double elastic = curvatureSet / limit;
    const auto lost = [&](double factor) {
        return SectionBending::curvatureLost(withYieldFactor(material, factor), curvatureSet);
    };
    return solveRising(lost, curvatureSet - curvatureReached, 0, elastic);
}

} // namespace SpringbackModel
