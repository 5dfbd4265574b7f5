/*
 * A line edit that reports writes and focus changes, and keeps its whole text selected through the
 * click that focuses it.
 */
#include "field.h"

#include <QFocusEvent>

Field::Field(QWidget *parent) : QLineEdit(parent)
{
    // textEdited stays silent on setText(), so setText() emits changed() itself and neither way
    // notifies twice.
    connect(this, &QLineEdit::textEdited, this, &Field::changed);
}

Field::Field(const QString &name, QWidget *parent) : Field(parent)
{
    setObjectName(name);
}

void Field::setText(const QString &text)
{
    QLineEdit::setText(text);
    emit changed();
}

void Field::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAllOnFocus) {
        selectAll();
        // The press that follows this event sets the cursor and would drop the selection, so press
        // and release select again.
        m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    }
    emit focusEntered();
}

void Field::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_focusedByClick = false;
    emit focusLeft();
}

void Field::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_focusedByClick)
        selectAll();
}

void Field::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_focusedByClick) {
        selectAll();
        m_focusedByClick = false;
    }
}
