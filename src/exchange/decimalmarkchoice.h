#pragma once

#include "numberformat.h"

#include <QWidget>

class QLabel;
class QRadioButton;

// Asks the operator for the decimal mark of a file that does not show its
// own: an example value of the file with both of its readings, written in
// the operator's format, the one that goes with the operator's format
// chosen at first.
class DecimalMarkChoice : public QWidget
{
    Q_OBJECT

public:
    DecimalMarkChoice(NumberFormat operatorFormat, QWidget *parent);

    // Shows the question for this value; the first time, picks the
    // operator's reading, later keeps what was picked.
    void ask(const QString &example);
    // The format the chosen reading reads the file with.
    NumberFormat chosen() const;

signals:
    void changed(NumberFormat numbers);

private:
    NumberFormat m_operator;
    QLabel *m_question;
    QRadioButton *m_point;
    QRadioButton *m_comma;
    bool m_asked = false;
};
