#pragma once

#include <QColor>

class QWidget;

// Colours and fonts of the program's controls.
namespace Look {

// The colour the widget and its children stand on. Text boxes on it keep
// the system's colour inside (white): only makePlain gives a box another.
void setBackground(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);
// A button drawn in its own colour.
void setButtonColor(QWidget *button, const QColor &color);
// A field without border in the colour of what it stands on: a filled one
// reads like printed text, an empty one is invisible.
void makePlain(QWidget *field, const QColor &background);
// An ordinary bordered box in the system's colours again, after makePlain.
void makeBoxed(QWidget *field);

struct Font
{
    qreal points = 0; // 0: the window's standard size
    bool bold = false;
    bool underline = false;
};
void setFont(QWidget *widget, Font font);

constexpr QColor blue{0x00, 0x00, 0xFF};
constexpr QColor lightBlue{0xC0, 0xC0, 0xFF};
constexpr QColor mediumBlue{0x80, 0x80, 0xFF};
constexpr QColor green{0x00, 0xFF, 0x00};
constexpr QColor red{0xFF, 0x00, 0x00};
constexpr QColor paleRed{0xFF, 0xC0, 0xC0};
constexpr QColor lightRed{0xFF, 0x80, 0x80};
constexpr QColor paleYellow{0xFF, 0xFF, 0xC0};
constexpr QColor yellow{0xFF, 0xFF, 0x00};
constexpr QColor white{0xFF, 0xFF, 0xFF};

} // namespace Look
