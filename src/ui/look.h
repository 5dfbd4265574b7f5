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

// Defined once, in the shared library (look.cpp).
extern const QColor blue;
extern const QColor lightBlue;
extern const QColor mediumBlue;
extern const QColor green;
extern const QColor red;
extern const QColor paleRed;
extern const QColor lightRed;
extern const QColor paleYellow;
extern const QColor yellow;
extern const QColor white;

} // namespace Look
