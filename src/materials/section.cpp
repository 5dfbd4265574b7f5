#include "section.h"

#include <cmath>

namespace {

bool isSize(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

bool Section::isValid() const
{
    switch (kind) {
    case Kind::SolidRound:
    case Kind::FlatBar:
        return isSize(height);
    case Kind::Tube:
        return isSize(height) && isSize(wall) && 2 * wall < height;
    case Kind::RectangularTube:
        return isSize(height) && isSize(width) && isSize(wall) && 2 * wall < height && 2 * wall < width;
    }
    return false;
}

QString Section::word(Kind kind)
{
    switch (kind) {
    case Kind::Tube:
        return QStringLiteral("tube");
    case Kind::SolidRound:
        return QStringLiteral("solid round");
    case Kind::FlatBar:
        return QStringLiteral("flat bar");
    case Kind::RectangularTube:
        return QStringLiteral("rectangular tube");
    }
    return {};
}

std::optional<Section::Kind> Section::kindOf(const QString &word)
{
    const QString wanted = word.trimmed();
    for (Kind kind : {Kind::Tube, Kind::SolidRound, Kind::FlatBar, Kind::RectangularTube}) {
        if (wanted.compare(Section::word(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}
