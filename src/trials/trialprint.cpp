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
#include <numeric>

namespace {

// The plot laid out as on a screen of about this size, then scaled to the page.
constexpr int PlotWidth = 1000;
constexpr int PlotHeight = 640;
constexpr qreal PlotScale = 2.5;
// The rows whose every text is measured for the columns' widths.
constexpr int RowsMeasured = 200;
// The list's type, and the smallest it is made to fit the page's width.
constexpr qreal ListPoints = 7;
constexpr qreal SmallestPoints = 5;
// Where a heading's form takes the group's text.
const QString HeadingMarker = QStringLiteral("\u0001");

// The width no column may pass for all of them to take no more than room:
// the widest cut first, the narrow ones left whole as long as they can be.
qreal widestAllowed(QList<qreal> widths, qreal room)
{
    std::sort(widths.begin(), widths.end());
    qreal taken = 0; // by the columns narrower than the one at hand
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const qreal share = (room - taken) / qreal(widths.size() - i);
        if (widths[i] >= share)
            return std::max(qreal(0), share);
        taken += widths[i];
    }
    return widths.isEmpty() ? room : widths.last();
}

} // namespace

struct TrialPrint::Layout
{
    QRectF page;
    QFont headingFont;
    QFont font; // the list's
    qreal rowHeight = 0;
    qreal titleHeight = 0;
    qreal headingHeight = 0;
    int rowsPerPage = 1;
    QList<qreal> widths;
    bool fits = true; // the date, the figures and every title whole
};

// A page's heading in its room at the top: the form with the group's text
// where the marker stands, on two lines where the page is narrow. Where two
// do not hold it, the group's text is cut short, never the rest (the
// rows a page of the list holds).
void TrialPrint::drawHeading(QPainter &painter, const Layout &layout, const QString &form, const QString &group)
{
    painter.setFont(layout.headingFont);
    const QRectF room(0, 0, layout.page.width(), layout.headingHeight);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const QFontMetricsF metrics(layout.headingFont, painter.device());
    const QString whole = QString(form).replace(HeadingMarker, group);
    const QRectF needed = metrics.boundingRect(room, flags, whole);
    if (needed.height() <= room.height() && needed.width() <= room.width()) {
        painter.drawText(room, flags, whole);
        return;
    }
    const qreal rest = metrics.horizontalAdvance(QString(form).remove(HeadingMarker));
    const QString shortened = metrics.elidedText(group, Qt::ElideRight, std::max(qreal(0), room.width() - rest));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(QString(form).replace(HeadingMarker, shortened), Qt::ElideRight, room.width()));
}

TrialPrint::TrialPrint(const TrialPlot &plot, QString heading, QList<TrialRecord> trials)
    : m_plot(plot), m_heading(std::move(heading)), m_trials(std::move(trials)), m_titles(TrialColumns::shortTitles())
{
}

TrialPrint::Layout TrialPrint::layoutFor(QPrinter &printer) const
{
    Layout layout;
    layout.page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    layout.headingFont = QFont(QStringLiteral("DejaVu Sans"), ListPoints);
    layout.headingHeight = QFontMetricsF(layout.headingFont, &printer).lineSpacing() * 2.25;
    qsizetype titleLines = 1;
    for (const QString &title : m_titles)
        titleLines = std::max(titleLines, title.split(QLatin1Char('\n')).size());
    // The titles a word a line, as in the window: a column is as wide as
    // its longest title word, or as its widest text in any row. The texts
    // measured: those of the first rows, and further down each column's
    // longest, so that a long list is laid out without drawing every text
    // twice before its first page.
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    QList<QStringList> measured;
    QStringList longest(m_titles.size());
    for (qsizetype row = 0; row < m_trials.size(); ++row) {
        QStringList texts = TrialColumns::texts(m_trials[row], format);
        if (row < RowsMeasured) {
            measured.append(std::move(texts));
            continue;
        }
        for (qsizetype column = 0; column < std::min(texts.size(), longest.size()); ++column) {
            if (texts[column].size() > longest[column].size())
                longest[column] = texts[column];
        }
    }
    measured.append(longest);
    QList<qreal> titleWidths;
    const auto measure = [&](const QFont &font) {
        const QFontMetricsF metrics(font, &printer);
        const qreal pad = metrics.averageCharWidth();
        titleWidths.clear();
        for (const QString &title : m_titles) {
            qreal widest = 0;
            for (const QString &line : title.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            titleWidths.append(widest + 2 * pad);
        }
        QList<qreal> widths = titleWidths;
        for (const QStringList &texts : std::as_const(measured)) {
            for (int column = 0; column < std::min<int>(int(texts.size()), int(widths.size())); ++column)
                widths[column] = std::max(widths[column], metrics.horizontalAdvance(texts[column]) + 2 * pad);
        }
        return widths;
    };
    const auto sum = [](const QList<qreal> &widths) { return std::accumulate(widths.cbegin(), widths.cend(), qreal(0)); };
    layout.font = QFont(QStringLiteral("DejaVu Sans"), ListPoints);
    layout.widths = measure(layout.font);
    // Wider than the page (portrait, a small page, long names): the list in
    // a smaller type, down to what is still read at the machine; only past
    // that the widest of the names (order, material kind, station, delivery)
    // cut to one width, their texts short. The date, the figures and every
    // title stay whole: where they do not fit, the list does not.
    if (const qreal total = sum(layout.widths); total > layout.page.width()) {
        const qreal points = std::max(SmallestPoints, ListPoints * layout.page.width() / total * 0.99);
        layout.font.setPointSizeF(points);
        layout.widths = measure(layout.font);
        if (sum(layout.widths) > layout.page.width()) {
            QList<qreal> names;
            qreal fixed = 0;
            for (int column = 0; column < layout.widths.size(); ++column) {
                if (isName(column))
                    names.append(layout.widths[column]);
                else
                    fixed += layout.widths[column];
            }
            const qreal widest = widestAllowed(names, layout.page.width() - fixed);
            for (int column = 0; column < layout.widths.size(); ++column) {
                if (!isName(column))
                    continue;
                layout.widths[column] = std::min(layout.widths[column], widest);
                if (layout.widths[column] < titleWidths[column])
                    layout.fits = false;
            }
        }
    }
    const QFontMetricsF metrics(layout.font, &printer);
    layout.rowHeight = metrics.height() * 1.25;
    layout.titleHeight = layout.rowHeight * (qreal(titleLines) + 0.5);
    const qreal room = layout.page.height() - layout.headingHeight - layout.titleHeight;
    layout.rowsPerPage = int(std::floor(room / layout.rowHeight));
    if (layout.rowsPerPage < 1) {
        layout.fits = false;
        layout.rowsPerPage = 1;
    }
    return layout;
}

bool TrialPrint::isName(int column)
{
    return column == 1 || column == TrialColumns::materialKindColumn() || column == TrialColumns::stationColumn()
           || column == TrialColumns::deliveryColumn();
}

bool TrialPrint::print(QPrinter &printer, const Progress &progress, QString *refusal) const
{
    const Layout layout = layoutFor(printer);
    if (!layout.fits) {
        if (refusal)
            *refusal = tr("The paper is too small for the list: print it across the page or on larger paper.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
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
    drawHeading(painter, layout, HeadingMarker, m_heading);
    const QRectF room(0, layout.headingHeight, layout.page.width(), layout.page.height() - layout.headingHeight);
    const QImage image = m_plot.picture(QSize(PlotWidth, PlotHeight), PlotScale);
    QSizeF size = image.size();
    size.scale(room.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(room.topLeft(), size), image);
}

void TrialPrint::printRows(QPainter &painter, const Layout &layout, int first) const
{
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    const int last = std::min<int>(int(m_trials.size()), first + layout.rowsPerPage);
    drawHeading(painter, layout,
                tr("%1 \u2013 trial bends %2 to %3 of %4").arg(HeadingMarker).arg(first + 1).arg(last).arg(m_trials.size()),
                m_heading);
    painter.setFont(layout.font);
    const QFontMetricsF metrics(layout.font, painter.device());
    qreal x = 0;
    const qreal pad = metrics.averageCharWidth();
    for (int column = 0; column < layout.widths.size(); ++column) {
        // A title's words a line each, the last on the line above the rule;
        // each within its column.
        const QStringList lines = m_titles.value(column).split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            const qreal bottom = layout.headingHeight + layout.titleHeight - (lines.size() - 1 - line) * layout.rowHeight;
            const QRectF cell(x + pad / 2, bottom - layout.rowHeight, layout.widths[column] - pad, layout.rowHeight);
            painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom,
                             metrics.elidedText(lines[line], Qt::ElideRight, cell.width()));
        }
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
            const QString text = metrics.elidedText(texts.value(column), Qt::ElideRight, cell.width());
            painter.drawText(cell, align | Qt::AlignVCenter, text);
            left += layout.widths[column];
        }
    }
}
