#include "look.h"

#include <QLineEdit>
#include <QWidget>

namespace Look {

const QColor blue{0x00, 0x00, 0xFF};
const QColor lightBlue{0xC0, 0xC0, 0xFF};
const QColor mediumBlue{0x80, 0x80, 0xFF};
const QColor green{0x00, 0xFF, 0x00};
const QColor red{0xFF, 0x00, 0x00};
const QColor paleRed{0xFF, 0xC0, 0xC0};
const QColor lightRed{0xFF, 0x80, 0x80};
const QColor paleYellow{0xFF, 0xFF, 0xC0};
const QColor yellow{0xFF, 0xFF, 0x00};
const QColor white{0xFF, 0xFF, 0xFF};

void setBackground(QWidget *widget, const QColor &color)
{
    // The window colour only: the text boxes on the widget, which inherit
    // its palette, keep the system's colour inside them and stand out as
    // ordinary input boxes.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setButtonColor(QWidget *button, const QColor &color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
}

void makePlain(QWidget *field, const QColor &background)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

void makeBoxed(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setFrame(true);
    // Without colours of its own the box takes the system's again.
    field->setPalette(QPalette());
    field->setAutoFillBackground(false);
}

void setFont(QWidget *widget, Font look)
{
    QFont font = widget->font();
    if (look.points > 0)
        font.setPointSizeF(look.points);
    font.setBold(look.bold);
    font.setUnderline(look.underline);
    widget->setFont(font);
}

} // namespace Look
