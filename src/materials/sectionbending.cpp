#include "sectionbending.h"

#include "stressstrain.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace SectionBending {

namespace {

constexpr double None = Section::None;

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool usable(const Material &material)
{
    return material.section.isValid() && isPositive(material.modulus) && isPositive(material.yield);
}

// The hollow of a tube: its inner half height and, for a rectangular tube,
// its inner width.
double innerHalf(const Section &section)
{
    return section.height / 2 - section.wall;
}

double innerWidth(const Section &section)
{
    return section.width - 2 * section.wall;
}

// The section's full width at the distance y from the neutral axis.
double widthAt(const Section &section, double y)
{
    const double c = section.height / 2;
    const auto chord = [](double r, double at) { return at < r ? 2 * std::sqrt(r * r - at * at) : 0.0; };
    switch (section.kind) {
    case Section::Kind::FlatBar:
        return 1;
    case Section::Kind::SolidRound:
        return chord(c, y);
    case Section::Kind::Tube:
        return chord(c, y) - chord(innerHalf(section), y);
    case Section::Kind::RectangularTube:
        return y < innerHalf(section) ? section.width - innerWidth(section) : section.width;
    }
    return None;
}

// 16-point Gauss-Legendre on [0, 1]: nodes and weights of the half rule.
constexpr std::array<double, 8> GaussNodes = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274,
                                              0.6178762444026438, 0.7554044083550030, 0.8656312023878318,
                                              0.9445750230732326, 0.9894009349916499};
constexpr std::array<double, 8> GaussWeights = {0.1894506104550685, 0.1826034150449236, 0.1691565193950025,
                                                0.1495959888165767, 0.1246289712555339, 0.0951585116824928,
                                                0.0622535239386479, 0.0271524594117541};

// The integral of f over [a, b]. The edges of a round section make the
// width a square root that is steep at its ends; the substitution
// y = a + (b - a)(3t² - 2t³) flattens both ends, so that the rule meets a
// smooth integrand on every piece between two breaks.
template<typename F>
double integrate(F f, double a, double b)
{
    constexpr int Panels = 4;
    double sum = 0;
    for (int panel = 0; panel < Panels; ++panel) {
        for (std::size_t i = 0; i < GaussNodes.size(); ++i) {
            for (double side : {-1.0, 1.0}) {
                const double t = (panel + 0.5 + side * GaussNodes[i] / 2) / Panels;
                const double y = a + (b - a) * t * t * (3 - 2 * t);
                const double dy = (b - a) * 6 * t * (1 - t);
                sum += GaussWeights[i] / (2 * Panels) * f(y) * dy;
            }
        }
    }
    return sum;
}

// Where the integrand breaks: the edge of the elastic core, and the inner
// faces of a tube, where the width jumps or bends.
std::vector<double> breaks(const Section &section, double core)
{
    const double c = section.height / 2;
    std::vector<double> at = {0, c, std::min(core, c)};
    if (section.kind == Section::Kind::Tube || section.kind == Section::Kind::RectangularTube)
        at.push_back(innerHalf(section));
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// The breaks of a rounded curve's integrand: where the strain k y leaves
// the nearly straight start of the curve, where the curve changes its
// formula at the proof stress and where it reaches Rm; and the inner faces.
std::vector<double> roundedBreaks(const Section &section, const StressStrain &curve, double curvature)
{
    const double c = section.height / 2;
    std::vector<double> at = {0, c};
    for (double strain : {curve.elasticStrain(), curve.proofStrain(), curve.ultimateStrain()})
        at.push_back(std::min(strain / curvature, c));
    if (section.kind == Section::Kind::Tube || section.kind == Section::Kind::RectangularTube)
        at.push_back(innerHalf(section));
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// The moment of a rounded curve, integrated over the real section: its
// stress at the strain k y, times the lever arm.
double roundedMoment(const Material &material, double curvature)
{
    const Section &section = material.section;
    const StressStrain curve(material);
    const auto stressTimesArm = [&](double y) { return curve.stressAt(curvature * y) * y * widthAt(section, y); };
    const std::vector<double> at = roundedBreaks(section, curve, curvature);
    double sum = 0;
    for (std::size_t i = 1; i < at.size(); ++i)
        sum += integrate(stressTimesArm, at[i - 1], at[i]);
    return 2 * sum; // both sides of the neutral axis
}

// A solid circle of radius a with an elastic core of half height e.
double circleMoment(double a, double e, double modulus, double yield, double curvature)
{
    if (e >= a)
        return modulus * curvature * M_PI * std::pow(a, 4) / 4;
    const double root = std::sqrt(a * a - e * e);
    const double core = e / 8 * (2 * e * e - a * a) * root + std::pow(a, 4) / 8 * std::asin(e / a);
    return 4 * modulus * curvature * core + 4 * yield * std::pow(root, 3) / 3;
}

// A flat bar of half height c, per millimetre of width.
double barMoment(double c, double e, double modulus, double curvature)
{
    if (e >= c)
        return modulus * curvature * 2 * std::pow(c, 3) / 3;
    return modulus * curvature * e * (c * c - e * e / 3);
}

} // namespace

double outerFibre(const Section &section)
{
    return section.isValid() ? section.height / 2 : None;
}

double secondMoment(const Section &section)
{
    if (!section.isValid())
        return None;
    const double h = section.height;
    const double d = h - 2 * section.wall;
    switch (section.kind) {
    case Section::Kind::FlatBar:
        return std::pow(h, 3) / 12;
    case Section::Kind::SolidRound:
        return M_PI * std::pow(h, 4) / 64;
    case Section::Kind::Tube:
        return M_PI * (std::pow(h, 4) - std::pow(d, 4)) / 64;
    case Section::Kind::RectangularTube:
        return (section.width * std::pow(h, 3) - innerWidth(section) * std::pow(d, 3)) / 12;
    }
    return None;
}

double plasticModulus(const Section &section)
{
    if (!section.isValid())
        return None;
    const double h = section.height;
    const double d = h - 2 * section.wall;
    switch (section.kind) {
    case Section::Kind::FlatBar:
        return h * h / 4;
    case Section::Kind::SolidRound:
        return std::pow(h, 3) / 6;
    case Section::Kind::Tube:
        return (std::pow(h, 3) - std::pow(d, 3)) / 6;
    case Section::Kind::RectangularTube:
        return (section.width * h * h - innerWidth(section) * d * d) / 4;
    }
    return None;
}

double elasticLimit(const Material &material)
{
    if (!usable(material))
        return None;
    if (StressStrain::isRounded(material))
        return 0; // it yields a little from the first strain
    return material.yield / (material.modulus * outerFibre(material.section));
}

double momentIntegrated(const Material &material, double curvature)
{
    if (!usable(material) || !std::isfinite(curvature) || curvature < 0)
        return None;
    if (curvature == 0)
        return 0;
    if (StressStrain::isRounded(material))
        return roundedMoment(material, curvature);
    const Section &section = material.section;
    const double core = material.yield / (material.modulus * curvature);
    const auto stressTimesArm = [&](double y) {
        const double stress = y < core ? material.modulus * curvature * y : material.yield;
        return stress * y * widthAt(section, y);
    };
    const std::vector<double> at = breaks(section, core);
    double sum = 0;
    for (std::size_t i = 1; i < at.size(); ++i)
        sum += integrate(stressTimesArm, at[i - 1], at[i]);
    return 2 * sum; // both sides of the neutral axis
}

double moment(const Material &material, double curvature)
{
    if (!usable(material) || !std::isfinite(curvature) || curvature < 0)
        return None;
    if (StressStrain::isRounded(material))
        return momentIntegrated(material, curvature);
    const Section &section = material.section;
    const double core = curvature > 0 ? material.yield / (material.modulus * curvature) : HUGE_VAL;
    switch (section.kind) {
    case Section::Kind::FlatBar:
        return barMoment(section.height / 2, core, material.modulus, curvature);
    case Section::Kind::SolidRound:
        return circleMoment(section.height / 2, core, material.modulus, material.yield, curvature);
    case Section::Kind::Tube:
    case Section::Kind::RectangularTube:
        return momentIntegrated(material, curvature);
    }
    return None;
}

double curvatureLost(const Material &material, double curvature)
{
    const double m = moment(material, curvature);
    if (!std::isfinite(m))
        return None;
    if (curvature <= elasticLimit(material))
        return curvature; // elastic throughout: it springs back straight
    return m / (material.modulus * secondMoment(material.section));
}

} // namespace SectionBending
