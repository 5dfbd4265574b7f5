#pragma once

#include "compiledpicture.h"

#include <QLabel>
#include <QList>

// One of the spiral window's explanatory drawings, with the letters of the
// window's fields put on it as transparent labels. The drawing is scaled to
// the label's size, its proportions kept; a letter stands centred on its
// place, given as fractions of the drawing's width and height.
class SpiralDiagram : public QLabel
{
    Q_OBJECT

public:
    struct Letter
    {
        QString text;
        qreal x;
        qreal y;
    };

    SpiralDiagram(const QString &name, const QString &picture, const QList<Letter> &letters, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect drawingRect() const;
    void render();
    void placeLetters();

    CompiledPicture m_drawing;
    QList<Letter> m_letters;
    QList<QLabel *> m_letterLabels;
};
