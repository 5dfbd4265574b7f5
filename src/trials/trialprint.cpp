#include "trialprint.h"

#include "numberformat.h"
#include "trialcolumns.h"
#include "trialplot.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// The rows measured for the columns' widths: the list's first, not all.
constexpr int RowsMeasured = 200;
// The plot laid out as on a screen of about this size, then scaled to the page.
constexpr int PlotWidth = 1000;
constexpr int PlotHeight = 640;
constexpr qreal PlotScale = 2.5;

} // namespace

struct TrialPrint::Layout
{
    QRectF page;
    QFont font;
    qreal rowHeight = 0;
    qreal titleHeight = 0;
    qreal headingHeight = 0;
    int rowsPerPage = 1;
    QList<qreal> widths;
};

TrialPrint::TrialPrint(const TrialPlot &plot, QString heading, QList<TrialRecord> trials)
    : m_plot(plot), m_heading(std::move(heading)), m_trials(std::move(trials)), m_titles(TrialColumns::shortTitles())
{
}

TrialPrint::Layout TrialPrint::layoutFor(QPrinter &printer, QPainter *painter) const
{
    Layout layout;
    layout.page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    layout.font = QFont(QStringLiteral("DejaVu Sans"), 7);
    const QFontMetricsF metrics(layout.font, painter ? painter->device() : &printer);
    const qreal pad = metrics.averageCharWidth();
    layout.rowHeight = metrics.height() * 1.25;
    layout.headingHeight = metrics.height() * 2;
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    // The titles a word a line, as in the window: a column is as wide as
    // its longest word or its widest figure.
    qsizetype titleLines = 1;
    for (const QString &title : m_titles) {
        const QStringList lines = title.split(QLatin1Char('\n'));
        titleLines = std::max(titleLines, lines.size());
        qreal widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        layout.widths.append(widest + 2 * pad);
    }
    for (int row = 0; row < std::min<int>(int(m_trials.size()), RowsMeasured); ++row) {
        const QStringList texts = TrialColumns::texts(m_trials[row], format);
        for (int column = 0; column < std::min<int>(int(texts.size()), int(layout.widths.size())); ++column)
            layout.widths[column] = std::max(layout.widths[column], metrics.horizontalAdvance(texts[column]) + 2 * pad);
    }
    qreal total = 0;
    for (const qreal width : std::as_const(layout.widths))
        total += width;
    // Wider than the page: every column narrower in proportion, a title's
    // words wrapped within it onto a line more.
    const qreal shrink = total > layout.page.width() ? layout.page.width() / total : 1;
    for (qreal &width : layout.widths)
        width *= shrink;
    layout.titleHeight = layout.rowHeight * (qreal(titleLines) + (shrink < 1 ? 1.5 : 0.5));
    const qreal room = layout.page.height() - layout.headingHeight - layout.titleHeight;
    layout.rowsPerPage = std::max(1, int(std::floor(room / layout.rowHeight)));
    return layout;
}

int TrialPrint::pages(QPrinter &printer) const
{
    const Layout layout = layoutFor(printer, nullptr);
    return 1 + int((m_trials.size() + layout.rowsPerPage - 1) / layout.rowsPerPage);
}

bool TrialPrint::print(QPrinter &printer, const Progress &progress) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const Layout layout = layoutFor(printer, &painter);
    const int total = 1 + int((m_trials.size() + layout.rowsPerPage - 1) / layout.rowsPerPage);
    printPlot(painter, layout);
    for (int page = 1; page < total; ++page) {
        if (progress && !progress(page, total)) {
            printer.abort();
            return false;
        }
        if (!printer.newPage()) {
            painter.end();
            return false;
        }
        printRows(painter, layout, (page - 1) * layout.rowsPerPage);
    }
    if (progress)
        progress(total, total);
    return painter.end();
}

void TrialPrint::printPlot(QPainter &painter, const Layout &layout) const
{
    painter.setFont(layout.font);
    painter.drawText(QRectF(0, 0, layout.page.width(), layout.headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     m_heading);
    const QRectF room(0, layout.headingHeight, layout.page.width(), layout.page.height() - layout.headingHeight);
    const QImage image = m_plot.picture(QSize(PlotWidth, PlotHeight), PlotScale);
    QSizeF size = image.size();
    size.scale(room.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(room.topLeft(), size), image);
}

void TrialPrint::printRows(QPainter &painter, const Layout &layout, int first) const
{
    painter.setFont(layout.font);
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    const int last = std::min<int>(int(m_trials.size()), first + layout.rowsPerPage);
    painter.drawText(QRectF(0, 0, layout.page.width(), layout.headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1 \u2013 trial bends %2 to %3 of %4").arg(m_heading).arg(first + 1).arg(last).arg(m_trials.size()));
    qreal x = 0;
    const qreal pad = QFontMetricsF(layout.font, painter.device()).averageCharWidth();
    for (int column = 0; column < layout.widths.size(); ++column) {
        const QRectF cell(x + pad / 2, layout.headingHeight, layout.widths[column] - pad, layout.titleHeight);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_titles.value(column));
        x += layout.widths[column];
    }
    const qreal top = layout.headingHeight + layout.titleHeight;
    painter.drawLine(QPointF(0, top), QPointF(x, top));
    for (int row = first; row < last; ++row) {
        const QStringList texts = TrialColumns::texts(m_trials[row], format);
        const qreal y = top + (row - first) * layout.rowHeight;
        qreal left = 0;
        for (int column = 0; column < layout.widths.size(); ++column) {
            const QRectF cell(left + pad / 2, y, layout.widths[column] - pad, layout.rowHeight);
            const Qt::Alignment align = TrialColumns::isText(column) ? Qt::AlignLeft : Qt::AlignRight;
            const QString text = QFontMetricsF(layout.font, painter.device())
                                     .elidedText(texts.value(column), Qt::ElideRight, cell.width());
            painter.drawText(cell, align | Qt::AlignVCenter, text);
            left += layout.widths[column];
        }
    }
}
