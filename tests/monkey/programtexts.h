#pragma once

#include <QSet>
#include <QString>

// The program's own texts: every string literal in its sources, adjacent
// literals joined as the compiler joins them. A notice the program shows
// must be one of them; anything else on a notice came from somewhere else
// (a number, an exception's message, a stray text).
namespace ProgramTexts {

QSet<QString> read(const QString &sourceDir);

// The literals of one source text, unescaped.
QSet<QString> literalsOf(const QString &source);

} // namespace ProgramTexts
