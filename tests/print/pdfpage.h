#pragma once

#include <QImage>
#include <QString>

// What a printed PDF holds, read with the poppler tools the way a person
// would check a printout: the text that can be selected on it, and the
// picture of its first page.
namespace PdfPage {

// The PDF's text layer; empty when pdftotext is missing or fails.
QString text(const QString &pdf);

// The first page rendered at the given resolution; null on failure.
QImage render(const QString &pdf, int dpi);

} // namespace PdfPage
