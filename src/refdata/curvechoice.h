#pragma once

#include "section.h"
#include "wordchoice.h"

// The kind of a material's stress-strain curve as a choice of "plateau" and
// "rounded", kept as those words (CurveWord) whatever the language. An
// unknown word reads as the plateau.
class CurveChoice : public WordChoice
{
    Q_OBJECT

public:
    CurveChoice(const QString &name, QWidget *parent);

    Material::Curve curve() const;
    // A curve as the operator reads it.
    static QString shown(Material::Curve curve);
};
