/*
 * Starts the poppler command line tools as child processes and hands back their result, pdftotext
 * through standard output and pdftoppm through a PNG file beside the PDF. A failed run yields an
 * empty byte array.
 */
#include "pdfpage.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QByteArray run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing (poppler-utils)", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

namespace PdfPage {

QString text(const QString &pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

QImage render(const QString &pdf, int dpi)
{
    // With -singlefile the tool adds no page number, so the picture is page.png, shared by all
    // PDFs of that directory.
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                     QString::number(dpi), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace PdfPage
