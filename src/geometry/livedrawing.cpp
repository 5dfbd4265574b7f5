/*
 * Gives painting by a paint event and by an outside caller one route, through draw to the
 * subclass's drawScene.
 */
#include "livedrawing.h"

#include "sketch.h"

#include <QPainter>

LiveDrawing::LiveDrawing(const JobSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the drawing fills all of it
}

void LiveDrawing::draw(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must precede drawScene, since the fill would cover the scene.
    Sketch::fillBackground(painter, area);
    drawScene(painter, area);
    painter.restore();
}

void LiveDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    draw(painter, rect());
}
