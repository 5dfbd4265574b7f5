#include "curveword.h"

namespace CurveWord {

namespace {

// Functions, not constants: the table's first records are written with
// them while statics may still be starting.
QString plateau()
{
    return QStringLiteral("plateau");
}

QString rounded()
{
    return QStringLiteral("rounded");
}

} // namespace

QString word(Material::Curve curve)
{
    return curve == Material::Curve::Rounded ? rounded() : plateau();
}

Material::Curve curveOf(const QString &word)
{
    return word.trimmed().compare(rounded(), Qt::CaseInsensitive) == 0 ? Material::Curve::Rounded
                                                                      : Material::Curve::Plateau;
}

bool isKnown(const QString &word)
{
    const QString trimmed = word.trimmed();
    return trimmed.compare(rounded(), Qt::CaseInsensitive) == 0 || trimmed.compare(plateau(), Qt::CaseInsensitive) == 0;
}

} // namespace CurveWord
