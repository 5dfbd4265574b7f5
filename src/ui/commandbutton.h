#pragma once

#include <QIcon>
#include <QPushButton>

// A push button with an optional picture above its caption, the caption
// wrapped over as many lines as it needs. It takes the focus on a click, so
// that a click delivers, in this order, focus-left of the element that had
// the focus, focusEntered() of the button, then clicked().
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &name, const QString &caption, QWidget *parent);

    void setPicture(const QIcon &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

    QSize sizeHint() const override;

signals:
    void focusEntered();
    void focusLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QIcon m_picture;
};
