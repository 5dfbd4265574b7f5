#include "setupdrawing.h"

#include "scenefit.h"
#include "sketch.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

// Machine coordinates in millimetres: x to the right, y up, the origin in
// the middle between the centres of the two lower rolls.
//
// The bend radius R is the radius of the workpiece's outer face, the face
// that lies on the lower rolls; its inner face, T (the material size) above
// it, has the radius R - T that the bridge gauge measures. The bend centre
// stands on the vertical through the middle, R + Rr from each lower roll
// centre, so at H = sqrt((R + Rr)^2 - (A/2)^2) above them, and the piece
// sags between the rolls. The centre roll, of the same radius as the lower
// ones, stands on the inner face at its lowest point. Before the bend it
// stood on the straight piece lying across the tops of the lower rolls; the
// way down is the descent R + Rr - H.

namespace {

struct Machine
{
    double half = 0; // half the shaft distance, M
    double roll = 0; // roll radius, Rr
    QString distance;
};

struct Bend
{
    double radius = 0;    // outer face, R
    double thickness = 0; // material size, T
    double descent = 0;   // R + Rr - H, the adjustment steps
    double direct = 0;    // the direct adjustment: the descent times M / (M + Rr)
    double halfAngle = 0; // how far the drawn piece reaches to either side, radians
    QString radiusText, stepsText, directText;
};

bool finite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

std::optional<Machine> readMachine(const JobSheet &sheet)
{
    const auto shaft = Sketch::value(sheet, "txtmas");
    const auto roll = Sketch::value(sheet, "txtrolle");
    if (!shaft || !roll || !(*shaft > 0) || !(*roll > 0))
        return std::nullopt;
    const Machine machine{*shaft / 2, *roll, Sketch::text(sheet, "txtmas")};
    if (!finite({machine.half + 2 * machine.roll}))
        return std::nullopt;
    return machine;
}

std::optional<Bend> readBend(const JobSheet &sheet, const Machine &m)
{
    const auto radius = Sketch::value(sheet, "txtradius");
    const auto thickness = Sketch::value(sheet, "txtmat");
    const auto steps = Sketch::value(sheet, "txts");
    const auto direct = Sketch::value(sheet, "txtdz");
    if (!radius || !thickness || !steps || !direct)
        return std::nullopt;
    const double R = *radius, T = *thickness, M = m.half, Rr = m.roll;
    const double D = R + Rr; // bend centre to a lower roll centre
    if (!(R > 0) || !(T > 0) || !(T < R) || !std::isfinite(D) || !(D > M))
        return std::nullopt;
    // D - H written as M^2 / (D + H): exact however flat the arc.
    const double H = std::sqrt(D - M) * std::sqrt(D + M);
    Bend bend{R, T, M * (M / (D + H)), 0, 0, Sketch::text(sheet, "txtradius"), Sketch::text(sheet, "txts"),
              Sketch::text(sheet, "txtdz")};
    bend.direct = bend.descent * (M / (M + Rr));
    // The piece runs on past the lower rolls, which it touches asin(M / D)
    // from its lowest point.
    bend.halfAngle = Sketch::halfAngle(R, M + 1.3 * Rr, std::asin(M / D));
    if (!finite({H, bend.descent, bend.direct, bend.halfAngle}))
        return std::nullopt;
    return bend;
}

// Where everything lies, in millimetres.
struct Scene
{
    Machine machine;
    std::optional<Bend> bend;

    QPointF lowest() const { return {0, machine.roll - bend->descent}; }
    QPointF centreRoll() const { return {0, machine.roll - bend->descent + bend->thickness + machine.roll}; }
    QPointF startingCentreRoll() const { return {0, 2 * machine.roll + bend->thickness}; }
    QPolygonF band() const { return Sketch::bentBand(lowest(), bend->radius, bend->thickness, bend->halfAngle); }

    QRectF extent() const
    {
        const double M = machine.half, Rr = machine.roll;
        QRectF box(QPointF(-M - 1.3 * Rr, -Rr), QPointF(M + 1.3 * Rr, 3 * Rr));
        if (!bend)
            return box;
        const QPointF start = startingCentreRoll();
        return box.united(band().boundingRect()).united(QRectF(start - QPointF(Rr, Rr), start + QPointF(Rr, Rr)));
    }
};

// Radius arrow: from below up to the outer face at its lowest point, its
// label under its tail.
double radiusTail(const Scene &s, const SceneFit &f, double u)
{
    return f.map(s.lowest()).y() + 1.1 * u;
}

// The shaft distance runs under the lower rolls, and under the bend
// radius's label where the piece sags that low.
double shaftLevel(const Scene &s, const SceneFit &f, double u)
{
    const double underRolls = f.map(0, -s.machine.roll).y() + 0.7 * u;
    return s.bend ? std::max(underRolls, radiusTail(s, f, u) + 1.5 * u) : underRolls;
}

// Fits the scene into area with room for the labels around it: the
// descents' above, the shaft distance's below, lower still when the
// piece sags below the rolls.
SceneFit fitScene(const Scene &scene, const QRectF &area, double u)
{
    double below = 2.2 * u;
    SceneFit fit(scene.extent(), area.adjusted(0.6 * u, 2.6 * u, -0.6 * u, -below));
    for (int pass = 0; pass < 3 && fit.isValid(); ++pass) {
        const double overflow = shaftLevel(scene, fit, u) + 1.3 * u - area.bottom();
        if (overflow < 0.5)
            break;
        below += overflow;
        fit = SceneFit(scene.extent(), area.adjusted(0.6 * u, 2.6 * u, -0.6 * u, -below));
    }
    return fit;
}

// Paints one scene with one fit; the gaps around the parts and labels are
// reckoned in line heights of the labels' font.
class Painting
{
public:
    Painting(QPainter &painter, const Scene &scene, const SceneFit &fit, const QRectF &area)
        : m_painter(painter), m_scene(scene), m_fit(fit), m_unit(Sketch::unit(painter)), m_area(area)
    {
    }

    void machine() const;
    void bend() const;
    void shaftDistance() const;
    void bendRadius() const;
    void descents() const;

private:
    double rollRadius() const { return m_fit.length(m_scene.machine.roll); }
    void label(QPointF anchor, Qt::Alignment align, const QString &text, double maxWidth) const
    {
        Sketch::drawLabel(m_painter, anchor, align, text, maxWidth);
    }

    QPainter &m_painter;
    const Scene &m_scene;
    const SceneFit &m_fit;
    const double m_unit;
    QRectF m_area;
};

void Painting::machine() const
{
    Sketch::drawRoll(m_painter, m_fit.map(-m_scene.machine.half, 0), rollRadius());
    Sketch::drawRoll(m_painter, m_fit.map(m_scene.machine.half, 0), rollRadius());
}

void Painting::bend() const
{
    Sketch::drawRollOutline(m_painter, m_fit.map(m_scene.startingCentreRoll()), rollRadius());
    Sketch::drawWorkpiece(m_painter, m_fit.map(m_scene.band()));
    Sketch::drawRoll(m_painter, m_fit.map(m_scene.centreRoll()), rollRadius());
}

void Painting::shaftDistance() const
{
    const QPointF left = m_fit.map(-m_scene.machine.half, 0), right = m_fit.map(m_scene.machine.half, 0);
    const double y = shaftLevel(m_scene, m_fit, m_unit);
    Sketch::drawExtensionLine(m_painter, left, QPointF(left.x(), y));
    Sketch::drawExtensionLine(m_painter, right, QPointF(right.x(), y));
    Sketch::drawDimensionLine(m_painter, QPointF(left.x(), y), QPointF(right.x(), y));
    label(QPointF((left.x() + right.x()) / 2, y + 0.1 * m_unit), Qt::AlignHCenter | Qt::AlignTop,
          QCoreApplication::translate("SetupDrawing", "shaft distance %1").arg(m_scene.machine.distance), m_area.width() - m_unit);
}

void Painting::bendRadius() const
{
    const QPointF tip = m_fit.map(m_scene.lowest());
    const QPointF tail(tip.x(), radiusTail(m_scene, m_fit, m_unit));
    Sketch::drawDimensionLine(m_painter, tail, tip);
    label(tail, Qt::AlignHCenter | Qt::AlignTop, QCoreApplication::translate("SetupDrawing", "bend radius %1").arg(m_scene.bend->radiusText),
          m_area.width() - m_unit);
}

// Both descents are measured from the top of the centre roll where it stood
// on the straight piece: the adjustment steps at its right, down to its top
// now, the direct adjustment at its left. Their lengths are the geometry's,
// their labels the job sheet's texts (the operator may have typed another
// direct adjustment); the labels stand above them.
void Painting::descents() const
{
    const double r = rollRadius(), u = m_unit;
    const QPointF startTop = m_fit.map(m_scene.startingCentreRoll()) - QPointF(0, r);
    const QPointF top = m_fit.map(m_scene.centreRoll()) - QPointF(0, r);
    const QPointF right(r + 0.5 * u, 0), left = -right, inset(0.2 * u, 0), lift(0, 0.9 * u);
    Sketch::drawExtensionLine(m_painter, startTop + inset, startTop + right);
    Sketch::drawExtensionLine(m_painter, top + inset, top + right);
    Sketch::drawDimensionLine(m_painter, startTop + right, top + right);
    const QPointF steps = startTop + right - lift - QPointF(0.5 * u, 0);
    label(steps, Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("SetupDrawing", "adjustment steps\n%1").arg(m_scene.bend->stepsText),
          m_area.right() - steps.x() - 0.3 * u);

    const QPointF directEnd = startTop + QPointF(0, m_fit.length(m_scene.bend->direct));
    Sketch::drawExtensionLine(m_painter, startTop - inset, startTop + left);
    Sketch::drawExtensionLine(m_painter, directEnd + left * 0.6, directEnd + left);
    Sketch::drawDimensionLine(m_painter, startTop + left, directEnd + left);
    const QPointF direct = startTop + left - lift + QPointF(0.5 * u, 0);
    label(direct, Qt::AlignRight | Qt::AlignBottom,
          QCoreApplication::translate("SetupDrawing", "direkt adjustment\n%1").arg(m_scene.bend->directText), direct.x() - m_area.left() - 0.3 * u);
}

} // namespace

void SetupDrawing::drawScene(QPainter &painter, const QRectF &area) const
{
    const std::optional<Machine> machine = readMachine(sheet());
    if (machine) {
        const Scene scene{*machine, readBend(sheet(), *machine)};
        const SceneFit fit = fitScene(scene, area, Sketch::unit(painter));
        if (fit.isValid()) {
            const Painting painting(painter, scene, fit, area);
            painting.machine();
            painting.shaftDistance();
            if (scene.bend) {
                painting.bend();
                painting.bendRadius();
                painting.descents();
            }
        }
    }
}
