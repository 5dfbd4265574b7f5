// Printing one job sheet to a PDF file: the print window's printing on a
// printer already chosen, as PRINT does after the printer dialog.
#include "field.h"
#include "frmdruck.h"
#include "memoryjobsheet.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const QString OrderNumber = QStringLiteral("K-4711");

void fillSheet(JobSheet &sheet)
{
    const struct { const char *field, *text; } values[] = {
        {"txtmat", "42.4"}, {"txtmas", "520"}, {"txtradius", "1200"}, {"txtdz", "19.2"}, {"txtbruecke", "250"},
        {"txtmw", "6.85"},  {"txtrolle", "85"}, {"KWG", "12.4"},       {"kwl", "1850"},   {"txtabzug", "12.5"},
    };
    for (const auto &value : values)
        sheet.setText(QString::fromLatin1(value.field), QString::fromLatin1(value.text));
}

// The text a person could select and copy from the PDF; empty when
// pdftotext (poppler-utils) is missing.
QString selectableText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each iteration prints a fresh print window, open on the screen and filled
// from the job sheet with an order number typed, as the operator leaves it
// before PRINT. Only the printing is timed.
void printToPdf(benchmark::State &state)
{
    MemoryJobSheet sheet;
    fillSheet(sheet);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        FrmDruck window(sheet, [] { return QStringLiteral("1234.5"); }, nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the print window did not show");
            break;
        }
        window.fill();
        window.field(QStringLiteral("auftrag"))->setText(OrderNumber);

        QElapsedTimer timer;
        timer.start();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        window.printOn(printer);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["bytes"] = double(QFileInfo(pdf).size());
    state.counters["selectable"] = selectableText(pdf).contains(OrderNumber) ? 1 : 0;
}
BENCHMARK(printToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)
    ->DisplayAggregatesOnly(true);

} // namespace
