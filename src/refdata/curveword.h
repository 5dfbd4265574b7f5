#pragma once

#include "section.h"

#include <QString>

// The words the materials table keeps for the kind of a material's
// stress-strain curve, whatever the program's language: "plateau" and
// "rounded".
namespace CurveWord {

QString word(Material::Curve curve);
// The curve of a stored word, whatever its case and outer blanks; an empty
// or unknown word is the plateau.
Material::Curve curveOf(const QString &word);
// Whether the word is one of the two, whatever its case and outer blanks.
bool isKnown(const QString &word);

} // namespace CurveWord
