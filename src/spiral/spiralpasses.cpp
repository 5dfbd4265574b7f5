#include "spiralpasses.h"

SpiralPasses::SpiralPasses(SpiralFields &fields, NumberFormat format) : SpiralSteps(fields, format) { }

void SpiralPasses::widthPass()
{
    angleFromWidth();
    countFromAngle();
    angleFromCount();
    chordRule();
    heightFromCount();
}

void SpiralPasses::heightPass()
{
    countFromHeight();
    heightFromCount();
    angleFromCount();
    chordRule();
}

void SpiralPasses::countPass()
{
    heightFromCount();
    angleFromCount();
    chordRule();
}

// Completes the staircase from whichever of T, S and n is there. An empty
// field passes every test, so its branch runs and its failing steps fall
// through to the ones that can be computed. Once T and S are both
// positive, nothing changes.
void SpiralPasses::okFocusPass()
{
    const auto atMostZero = [this](const QString &field) { return test([&] { return read(field) <= 0; }); };
    const auto atLeastZero = [this](const QString &field) { return test([&] { return read(field) >= 0; }); };

    // No width yet, but a height: n from S, then S, Y and T.
    if (atMostZero(m_f.abr) && atLeastZero(m_f.sh))
        heightPass();
    // No height yet: Y, n, T and S from the width, else S, Y and T from n.
    if (atMostZero(m_f.sh)) {
        if (atLeastZero(m_f.abr))
            widthPass();
        if (atMostZero(m_f.abr) && atLeastZero(m_f.ast))
            countPass();
    }
}

// Y from the chord T on radius R: twice the angle between the radius and
// the perpendicular on the chord, that is 2 arcsin(T / 2R). When no chord of
// that width fits, the apothem stays 0 and Y comes out as 180.
void SpiralPasses::angleFromWidth()
{
    const Real pi = piValue();
    Real apothem = 0; // distance from the axis to the chord
    step([&] {
        const Real R = read(m_f.R);
        const Real T = read(m_f.abr);
        apothem = sqrt(R * R * 4 - T * T) / 2;
    });
    step([&] { writeRounded(m_f.stw, (90 - (180 / pi) * atan(apothem / (read(m_f.abr) / 2))) * 2, 2); });
}

// n = U / Y, whole steps.
void SpiralPasses::countFromAngle()
{
    step([&] { writeRounded(m_f.ast, read(m_f.uw) / read(m_f.stw), 0); });
}

// Y = U / n.
void SpiralPasses::angleFromCount()
{
    step([&] { writeRounded(m_f.stw, read(m_f.uw) / read(m_f.ast), 2); });
}

// T = 2 R sin(Y / 2): the chord of the step angle on radius R, by way of
// Y / 2 and 1 / sin(Y / 2) in the hidden carriers.
void SpiralPasses::chordRule()
{
    const Real pi = piValue();
    step([&] { write(m_f.Text1, read(m_f.stw) / 2); });
    step([&] { write(m_f.Text2, 1 / sin((pi * read(m_f.Text1)) / 180)); });
    step([&] { writeRounded(m_f.abr, read(m_f.R) / read(m_f.Text2) * 2, 2); });
}

// n = H / S - 1: the height is made of n + 1 rises.
void SpiralPasses::countFromHeight()
{
    step([&] { writeRounded(m_f.ast, read(m_f.gh) / read(m_f.sh) - 1, 0); });
}

// S = H / (n + 1).
void SpiralPasses::heightFromCount()
{
    step([&] { writeRounded(m_f.sh, read(m_f.gh) / (read(m_f.ast) + 1), 2); });
}
