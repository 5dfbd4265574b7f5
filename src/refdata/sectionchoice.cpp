#include "sectionchoice.h"

#include <iterator>

namespace {

constexpr Section::Kind Kinds[] = {Section::Kind::Tube, Section::Kind::SolidRound, Section::Kind::FlatBar,
                                   Section::Kind::RectangularTube};

} // namespace

SectionChoice::SectionChoice(const QString &name, QWidget *parent) : WordChoice(name, parent)
{
    QList<std::pair<QString, QString>> words;
    for (Section::Kind kind : Kinds)
        words.append({Section::word(kind), shown(kind)});
    addWords(words);
}

QString SectionChoice::shown(Section::Kind kind)
{
    switch (kind) {
    case Section::Kind::Tube:
        return tr("tube");
    case Section::Kind::SolidRound:
        return tr("solid round");
    case Section::Kind::FlatBar:
        return tr("flat bar");
    case Section::Kind::RectangularTube:
        return tr("rectangular tube");
    }
    return {};
}

std::optional<Section::Kind> SectionChoice::kind() const
{
    const int chosen = known();
    return chosen >= 0 && chosen < int(std::size(Kinds)) ? std::optional(Kinds[chosen]) : std::nullopt;
}
