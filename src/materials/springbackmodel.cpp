#include "springbackmodel.h"

#include "materialbits.h"
#include "sectionbending.h"
#include "stressstrain.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace SpringbackModel {

namespace {

constexpr double None = Section::None;

// The x in [low, high] where a function that rises with x meets the target,
// f(low) < target <= f(high): false position with the Illinois rule, which
// keeps the crossing bracketed and needs a handful of steps where bisection
// needs fifty; each step costs an integration over the section.
template<typename F>
double solveRising(F f, double target, double low, double high, double atLow, double atHigh)
{
    double below = atLow - target;
    double above = atHigh - target;
    int lastMoved = 0; // -1: low, 1: high
    for (int i = 0; i < 100 && high - low > 1e-15 * high; ++i) {
        double x = (low * above - high * below) / (above - below);
        if (!(x > low && x < high))
            x = (low + high) / 2;
        const double error = f(x) - target;
        if (std::abs(error) <= 1e-14 * std::abs(target))
            return x;
        if (error < 0) {
            low = x;
            below = error;
            if (lastMoved == -1)
                above /= 2;
            lastMoved = -1;
        } else {
            high = x;
            above = error;
            if (lastMoved == 1)
                below /= 2;
            lastMoved = 1;
        }
    }
    return (low + high) / 2;
}

template<typename F>
double solveRising(F f, double target, double low, double high)
{
    return solveRising(f, target, low, high, f(low), f(high));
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
    // The piece keeps at least k minus the fully plastic moment's share, at
    // the highest stress of its curve.
    const double highest = StressStrain::isRounded(material) ? material.tensile : material.yield;
    const double plastic = highest * SectionBending::plasticModulus(material.section)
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
    material.tensile *= factor; // the whole curve: Rp0.2 and Rm together
    return material;
}

namespace {

double solveFactor(const Material &material, double curvatureSet, double curvatureReached)
{
    const double limit = SectionBending::elasticLimit(material);
    if (!std::isfinite(limit) || !std::isfinite(curvatureSet) || !std::isfinite(curvatureReached)
        || curvatureReached <= 0 || curvatureReached >= curvatureSet)
        return None;
    // The curvature lost rises with the yield strength, from nothing to all
    // of the curvature set where the section would stay elastic.
    const auto lost = [&](double factor) {
        return SectionBending::curvatureLost(withYieldFactor(material, factor), curvatureSet);
    };
    const double target = curvatureSet - curvatureReached;
    if (!StressStrain::isRounded(material))
        return solveRising(lost, target, 0, curvatureSet / limit);
    // A rounded curve never leaves the section elastic: it loses all of
    // the curvature set only as the factor grows without end, so the upper
    // end is found by doubling.
    double high = 1;
    double atHigh = lost(high);
    for (int i = 0; i < 64 && !(atHigh >= target); ++i)
        atHigh = lost(high *= 2);
    if (!(atHigh >= target))
        return None;
    double low = high;
    double atLow = atHigh;
    for (int i = 0; i < 64 && atLow >= target; ++i) {
        high = low;
        atHigh = atLow;
        atLow = lost(low /= 2);
    }
    if (!(atLow < target))
        return None;
    return solveRising(lost, target, low, high, atLow, atHigh);
}

} // namespace

double yieldFactor(const Material &material, double curvatureSet, double curvatureReached)
{
    // The bend radius dialog fits the same trials at each opening, and on a
    // rounded curve each factor is a search over the section: the factors
    // told are kept, by every figure they depend on, bit for bit.
    using Key = std::tuple<MaterialBits, std::uint64_t, std::uint64_t>;
    const Key key{bitsOf(material), std::bit_cast<std::uint64_t>(curvatureSet),
                  std::bit_cast<std::uint64_t>(curvatureReached)};
    thread_local std::map<Key, double> told;
    if (const auto known = told.find(key); known != told.end())
        return known->second;
    const double factor = solveFactor(material, curvatureSet, curvatureReached);
    if (told.size() >= 4096) // a long day of trials of many kinds
        told.clear();
    told.emplace(key, factor);
    return factor;
}

} // namespace SpringbackModel
