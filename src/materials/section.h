#pragma once

#include <QString>

#include <limits>
#include <optional>

// The cross-section of the bar or tube that is bent, as the materials table
// keeps it. Sizes in millimetres; a size the kind does not use is NaN.
//
// The height is the section's size in the plane of the bend, the material
// size of the job sheet: the outer diameter of a tube, the diameter of a
// solid round, the height of a flat bar bent on its flat side, the height of
// a square or rectangular tube. The width (rectangular tube only) lies across
// the plane of the bend; the wall belongs to both kinds of tube.
struct Section
{
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();

    enum class Kind { Tube, SolidRound, FlatBar, RectangularTube };

    Kind kind = Kind::Tube;
    double height = None;
    double width = None;
    double wall = None;

    // The sizes the kind needs are all finite and greater than 0, and a wall
    // leaves a hollow (less than half the height, and the width).
    bool isValid() const;

    // The word the table keeps for a kind: "tube", "solid round",
    // "flat bar", "rectangular tube", whatever the program's language.
    static QString word(Kind kind);
    // The kind of a stored word, whatever its case and outer blanks.
    static std::optional<Kind> kindOf(const QString &word);
};

// One record of the materials table: a material and the section it comes in.
// E, the yield strength (Rp0.2) and the tensile strength Rm in N/mm²; NaN
// where the record has none.
//
// The curve is the shape of its stress-strain curve: a plateau (elastic up
// to the yield strength, then flowing at it: the structural steels) or a
// rounded curve that hardens from the first plastic strain (stainless
// steel, aluminium, copper), given by Rp0.2, Rm and the exponent n. A record
// without Rm or n has the plateau, whatever its curve says.
struct Material
{
    enum class Curve { Plateau, Rounded };

    QString name;
    double modulus = Section::None;
    double yield = Section::None;
    Section section;
    double tensile = Section::None;  // Rm
    double exponent = Section::None; // n of the rounded curve
    Curve curve = Curve::Plateau;
};
