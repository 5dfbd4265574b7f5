#include "sectionchoice.h"

#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

constexpr Section::Kind Kinds[] = {Section::Kind::Tube, Section::Kind::SolidRound, Section::Kind::FlatBar,
                                   Section::Kind::RectangularTube};
constexpr int KnownCount = int(std::size(Kinds));

} // namespace

SectionChoice::SectionChoice(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    for (Section::Kind kind : Kinds)
        addItem(shown(kind), Section::word(kind));
    setCurrentIndex(-1);
    setFocusPolicy(Qt::StrongFocus);
}

void SectionChoice::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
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

void SectionChoice::dropUnknown()
{
    while (count() > KnownCount)
        removeItem(count() - 1);
    for (int i = 0; i < KnownCount; ++i)
        setItemData(i, Section::word(Kinds[i]));
}

void SectionChoice::showWord(const QString &word)
{
    dropUnknown();
    if (word.trimmed().isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    if (const std::optional<Section::Kind> known = Section::kindOf(word)) {
        // The stored word as it is, a word in capitals or with blanks too:
        // only a choice changes it.
        setCurrentIndex(int(std::find(std::begin(Kinds), std::end(Kinds), *known) - std::begin(Kinds)));
        setItemData(currentIndex(), word);
        return;
    }
    addItem(word, word);
    setCurrentIndex(KnownCount);
}

QString SectionChoice::word() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

std::optional<Section::Kind> SectionChoice::kind() const
{
    return currentIndex() >= 0 && currentIndex() < KnownCount ? std::optional(Kinds[currentIndex()]) : std::nullopt;
}
