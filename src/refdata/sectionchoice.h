#pragma once

#include "section.h"
#include "wordchoice.h"

#include <optional>

// The section kind of a material as a choice of the four kinds the program
// knows, kept as the table's word (Section::word).
class SectionChoice : public WordChoice
{
    Q_OBJECT

public:
    SectionChoice(const QString &name, QWidget *parent);

    // The kind chosen; nothing for no choice or a word the program does not know.
    std::optional<Section::Kind> kind() const;

    // A kind as the operator reads it.
    static QString shown(Section::Kind kind);
};
