#include "curvechoice.h"

#include "curveword.h"

CurveChoice::CurveChoice(const QString &name, QWidget *parent) : WordChoice(name, parent)
{
    addWords({{CurveWord::word(Material::Curve::Plateau), shown(Material::Curve::Plateau)},
              {CurveWord::word(Material::Curve::Rounded), shown(Material::Curve::Rounded)}});
}

QString CurveChoice::shown(Material::Curve curve)
{
    return curve == Material::Curve::Rounded ? tr("rounded") : tr("plateau");
}

Material::Curve CurveChoice::curve() const
{
    return CurveWord::curveOf(word());
}
