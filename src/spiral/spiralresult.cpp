#include "spiralresult.h"

#include "jobsheet.h"

SpiralResult::SpiralResult(SpiralFields &fields, NumberFormat format) : SpiralSteps(fields, format) { }

// A carrier that cannot be computed is emptied instead of keeping what an
// earlier calculation left in it.
template <typename Value>
bool SpiralResult::carrier(QString &target, Value &&value)
{
    if (step([&] { write(target, value()); }))
        return true;
    target.clear();
    return false;
}

template <typename Value>
bool SpiralResult::rounded(QString &target, int decimals, Value &&value)
{
    if (step([&] { writeRounded(target, value(), decimals); }))
        return true;
    target.clear();
    return false;
}

bool SpiralResult::calculate()
{
    step([&] { write(m_f.pi, piValue()); }); // read back as 3.14159265358979
    stepAngle();
    tubeFigures();
    const bool bendRadiusComputed = bendRadius();
    tubeRotation();
    return bendRadiusComputed;
}

// Y from the chord T on radius R, to 0.1 degree; then the arc of one step.
void SpiralResult::stepAngle()
{
    Real apothem = 0; // distance from the axis to the chord; 0 when no chord fits
    step([&] { apothem = sqrt(R() * R() * 4 - T() * T()) / 2; });
    step([&] {
        const Real half = 90 - (180 / pi()) * atan(apothem / (T() / 2));
        writeRounded(m_f.stw, half + half, 1);
    });
    carrier(m_f.s0, [&] { return (pi() * (Y() * R())) / 180; });
}

// Step height, gradient, developed step and the tube length.
void SpiralResult::tubeFigures()
{
    step([&] { writeRounded(m_f.sh, H() / (n() + 1), 1); });
    carrier(m_f.b, [&] { return S() / read(m_f.s0); });
    rounded(m_f.s, 1, [&] { return (180 / pi()) * atan(read(m_f.b)); });
    carrier(m_f.coss, [&] { return cos((pi() * X()) / 180); });
    carrier(m_f.ss, [&] { return read(m_f.s0) / read(m_f.coss); });
    rounded(m_f.RL, 1, [&] { return ((n() + 1) * read(m_f.s0)) / read(m_f.coss); });
}

// The rail turns by y = Y cos X (degrees) over the developed step ss, so its
// radius is ss over y in radians: R / cos²X.
bool SpiralResult::bendRadius()
{
    carrier(m_f.x, [&] { return read(m_f.ss) / read(m_f.s0); });
    carrier(m_f.y, [&] { return Y() / read(m_f.x); });
    return rounded(m_f.BR, 1, [&] { return (((read(m_f.ss) / read(m_f.y)) * 360) / pi()) / 2; });
}

// The rotation written back as n Y; the twist of the tube over one step
// (Y sin X) and the length over which it turns by KWG.
void SpiralResult::tubeRotation()
{
    step([&] { writeRounded(m_f.uw, ((read(m_f.s0) * n()) / (pi() * (R() + R()))) * 360, 1); });
    carrier(m_f.RS, [&] { return ((read(m_f.ss) * 180) / Y()) / pi(); });
    carrier(m_f.VS, [&] { return ((S() * 180) / read(m_f.RS)) / pi(); });
    rounded(m_f.KWL, 1, [&] { return read(m_f.KWG) * (read(m_f.ss) / read(m_f.VS)); });
}

// The main window comes to the front; the rotation, the bend radius and the
// tube length are shown with their labels, in this order.
void SpiralResult::handOver(JobSheet &sheet) const
{
    const auto show = [&](const char *name) { step([&] { sheet.setShown(QString::fromLatin1(name), true); }); };
    const auto put = [&](const char *name, const QString &text) {
        step([&] { sheet.setText(QString::fromLatin1(name), text); });
    };
    step([&] { sheet.activate(); });
    show("kwl");
    show("KWG");
    show("lbkwl");
    show("lbkwg");
    put("kwl", m_f.KWL);
    put("KWG", m_f.KWG);
    show("lbradius");
    put("txtradius", m_f.BR);
    show("rl");
    put("rl", m_f.RL);
    show("lbrl");
}
