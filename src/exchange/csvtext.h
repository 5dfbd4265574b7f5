#pragma once

#include <QString>

// Text cells of a CSV file that a spreadsheet would run as a formula: one
// starting with '=', '+', '-', '@', a tab or a carriage return. Written
// with an apostrophe before it (and in quotes), a spreadsheet shows it as
// the text it is; a text starting with an apostrophe gets one more, so that
// reading takes exactly one away.
namespace CsvText {

// Whether the text needs the apostrophe.
bool isGuarded(const QString &text);
// The text as written: with the apostrophe where it needs one.
QString guarded(const QString &text);
// The text as read from a cell written so: the apostrophe taken away.
QString unguarded(const QString &cell);

} // namespace CsvText
