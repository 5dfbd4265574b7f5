#include "trialplot.h"

#include "trialplotdata.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor TrialColour(0x1f, 0x4e, 0x9a);
const QColor NominalColour(0x60, 0x60, 0x60);
const QColor FitColour(0xc0, 0x30, 0x20);

// A round upper end for the axis: 1, 2 or 5 times a power of ten.
double roundUp(double value)
{
    if (!(value > 0))
        return 1;
    const double power = std::pow(10, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

} // namespace

TrialPlot::TrialPlot(QWidget *parent)
    // The view made with its chart: a view made without one makes a chart
    // of its own, which setChart() would leave behind undeleted.
    : QChartView(new QChart, parent), m_chart(chart()), m_radius(new QValueAxis(m_chart)), m_springback(new QValueAxis(m_chart)),
      m_bandLow(new QLineSeries), m_bandHigh(new QLineSeries), m_nominal(new QLineSeries(m_chart)),
      m_fitted(new QLineSeries(m_chart)), m_current(new QScatterSeries(m_chart)), m_others(new QScatterSeries(m_chart))
{
    setObjectName(QStringLiteral("plot"));
    setAccessibleName(tr("plot of the trial bends"));
    setRenderHint(QPainter::Antialiasing);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setBackgroundRoundness(0);
    // Beside the plot, one entry a line: each name whole, however long.
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setShowToolTips(true);
    // German numbers on the axes in German.
    m_chart->setLocalizeNumbers(true);
    m_radius->setTitleText(tr("radius set (mm)"));
    m_springback->setTitleText(tr("springback (1/m)"));
    m_radius->setLabelFormat(QStringLiteral("%.0f"));
    m_springback->setLabelFormat(QStringLiteral("%.3g"));
    m_chart->addAxis(m_radius, Qt::AlignBottom);
    m_chart->addAxis(m_springback, Qt::AlignLeft);
    build();
}

// Each series made once, in the order they are drawn, the band below the
// curves and the trials on top; shown again with new points at each look.
void TrialPlot::build()
{
    m_band = new QAreaSeries(m_bandHigh, m_bandLow);
    m_bandHigh->setParent(m_band);
    m_bandLow->setParent(m_band);
    m_band->setPen(Qt::NoPen);
    m_nominal->setPen(QPen(NominalColour, 1.5, Qt::DashLine));
    m_nominal->setName(tr("model (table)"));
    m_fitted->setPen(QPen(FitColour, 2));
    m_others->setName(tr("other deliveries"));
    for (QScatterSeries *trials : {m_current, m_others}) {
        const bool filled = trials == m_current;
        trials->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        trials->setMarkerSize(filled ? 9 : 8);
        trials->setPen(QPen(TrialColour, 1.5));
        trials->setBrush(filled ? QBrush(TrialColour) : QBrush(Qt::white));
    }
    for (QAbstractSeries *series : std::initializer_list<QAbstractSeries *>{m_band, m_nominal, m_fitted, m_others, m_current}) {
        m_chart->addSeries(series);
        series->attachAxis(m_radius);
        series->attachAxis(m_springback);
    }
}

void TrialPlot::show(const TrialPlotData &data)
{
    QString title = QStringLiteral("<b>%1</b>").arg(data.title().toHtmlEscaped());
    if (!data.note().isEmpty())
        title += QStringLiteral("<br>%1").arg(data.note().toHtmlEscaped());
    m_chart->setTitle(title);
    const TrialPlotData::Fit &fit = data.fit();
    m_bandLow->replace(data.bandLow());
    m_bandHigh->replace(data.bandHigh());
    m_band->setName(fit.trials == 0 ? tr("band: strength \u00b1 15 %") : tr("spread of the trials"));
    QColor shade = fit.trials == 0 ? NominalColour : FitColour;
    shade.setAlpha(40);
    m_band->setBrush(shade);
    m_nominal->replace(data.nominal());
    m_fitted->replace(data.fitted());
    m_fitted->setName(fit.trials == 1 ? tr("model (1 trial)") : tr("model (%1 trials)").arg(fit.trials));
    m_current->replace(data.current());
    // The legend reads its names as rich text: a delivery is shown as typed.
    m_current->setName(data.delivery().isEmpty() ? tr("trials")
                                                 : tr("delivery %1").arg(data.delivery().toHtmlEscaped()));
    m_others->replace(data.others());
    // What has no points has no place in the legend either.
    m_band->setVisible(!data.bandLow().isEmpty());
    m_nominal->setVisible(!data.nominal().isEmpty());
    m_fitted->setVisible(!data.fitted().isEmpty());
    m_current->setVisible(!data.current().isEmpty());
    m_others->setVisible(!data.others().isEmpty());
    fitAxes(data);
}

void TrialPlot::fitAxes(const TrialPlotData &data)
{
    double left = INFINITY;
    double right = 0;
    double top = 0;
    for (const QList<QPointF> *points :
         {&data.current(), &data.others(), &data.nominal(), &data.fitted(), &data.bandHigh()}) {
        for (const QPointF &point : *points) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::max(top, point.y());
        }
    }
    if (!(right > left)) {
        left = std::isfinite(left) ? left * 0.8 : 0;
        right = std::isfinite(left) && right > 0 ? right * 1.25 : 1000;
    }
    // Ticks at a round step, four to seven of them.
    const double step = roundUp((right - left) / 6);
    const double first = std::floor(left / step) * step;
    const double last = std::ceil(right / step) * step;
    m_radius->setRange(first, last);
    m_radius->setTickCount(int(std::lround((last - first) / step)) + 1);
    m_springback->setRange(0, roundUp(top * 1.1));
    m_springback->setTickCount(6);
}

// The chart laid out at the size given, drawn, and laid out again as shown:
// a picture or a page has the plot at its own size, not at the window's.
void TrialPlot::renderAt(QPainter &painter, const QSizeF &size) const
{
    const QSizeF shown = m_chart->size();
    m_chart->resize(size);
    m_chart->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(m_chart->pos(), size));
    m_chart->resize(shown);
}

QImage TrialPlot::picture(const QSize &size, qreal scale) const
{
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    renderAt(painter, size);
    return image;
}

QByteArray TrialPlot::svg(const QSize &size) const
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(logicalDpiX());
    generator.setTitle(tr("springback of the trial bends"));
    QPainter painter(&generator);
    renderAt(painter, size);
    painter.end();
    return buffer.data();
}
