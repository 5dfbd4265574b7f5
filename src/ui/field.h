#pragma once

#include <QLineEdit>

// A single-line text field as the program's windows use it.
//  - changed() follows every write from code, even of the text the field
//    already holds, and every edit of the operator;
//  - focusEntered() and focusLeft() follow the focus;
//  - with selectAllOnFocus, the whole text is selected whenever the field
//    gets the focus, by Tab or by a click, so that typing replaces it.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    explicit Field(QWidget *parent = nullptr);
    Field(const QString &name, QWidget *parent);

    // Hides QLineEdit::setText so that every write from code notifies.
    void setText(const QString &text);
    void clear() { setText(QString()); }

    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }
    bool selectsAllOnFocus() const { return m_selectAllOnFocus; }

signals:
    void changed();
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selectAllOnFocus = false;
    bool m_focusedByClick = false; // the click that gave the focus keeps the selection
};
