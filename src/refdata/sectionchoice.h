#pragma once

#include "section.h"

#include <QComboBox>

#include <optional>

// The section kind of a material as a choice of the four kinds, each shown
// in the operator's language and kept as the table's word (Section::word),
// whatever the language. A word the program does not know (another
// program's, an import's) shows as it is, as an entry of its own, and is
// kept until another kind is chosen; a record without one shows none.
class SectionChoice : public QComboBox
{
    Q_OBJECT

public:
    SectionChoice(const QString &name, QWidget *parent);

    // The stored word to show: a kind's word (in any case, with outer
    // blanks), another word, or nothing.
    void showWord(const QString &word);
    // The word to store: the kind's, the unknown word as it came, or nothing.
    QString word() const;
    // The kind chosen; nothing for no choice or a word the program does not know.
    std::optional<Section::Kind> kind() const;

    // A kind as the operator reads it.
    static QString shown(Section::Kind kind);

protected:
    // The wheel changes the kind only where the operator works in the
    // choice: scrolling over the dialog changes no record.
    void wheelEvent(QWheelEvent *event) override;

private:
    void dropUnknown();
};
