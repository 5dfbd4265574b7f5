#pragma once

#include <QString>

class QWidget;

// What the operator's hands do, as events the windows get.
namespace Hands {

// Types each character as a key press that carries it, in any script.
void typeInto(QWidget *field, const QString &text);

// The operator's click brings a window to the front and makes it active
// before the control under the pointer gets the click.
void activate(QWidget *window);

// Lets the program handle what is pending, windows that closed deleted.
void settle();

} // namespace Hands
