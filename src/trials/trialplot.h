#pragma once

#include <QChartView>
#include <QImage>

class QAreaSeries;
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class TrialPlotData;

// The plot of the trial bends window: the group's trials, those of the
// job's delivery filled and the others hollow, the springback over the
// radius set, with the model's curve for the material at the table's
// values and fitted to the trials, its band shaded; the group in the
// title, a note of what is missing in it.
class TrialPlot : public QChartView
{
    Q_OBJECT

public:
    explicit TrialPlot(QWidget *parent = nullptr);

    void show(const TrialPlotData &data);

    // The plot laid out at this size, drawn scale times as many pixels
    // each way: for the picture and the print.
    QImage picture(const QSize &size, qreal scale = 1) const;
    // The plot as SVG laid out at this size in pixels.
    QByteArray svg(const QSize &size) const;

private:
    void build();
    void fitAxes(const TrialPlotData &data);
    void renderAt(QPainter &painter, const QSizeF &size) const;

    QChart *m_chart;
    QValueAxis *m_radius;
    QValueAxis *m_springback;
    QLineSeries *m_bandLow;
    QLineSeries *m_bandHigh;
    QAreaSeries *m_band = nullptr; // between the two above
    QLineSeries *m_nominal;
    QLineSeries *m_fitted;
    QScatterSeries *m_current;
    QScatterSeries *m_others;
};
