/*
 * Adds and removes the leading apostrophe as an exact pair, both sides deciding by isGuarded.
 */
#include "csvtext.h"

namespace CsvText {

namespace {

constexpr QChar Apostrophe = u'\'';

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

} // namespace

bool isGuarded(const QString &text)
{
    return !text.isEmpty() && (startsFormula(text.front()) || text.front() == Apostrophe);
}

QString guarded(const QString &text)
{
    return isGuarded(text) ? Apostrophe + text : text;
}

QString unguarded(const QString &cell)
{
    // '=A1 reads as =A1, while 'abc, which guarded() never writes, keeps its apostrophe.
    if (cell.size() >= 2 && cell.front() == Apostrophe && isGuarded(cell.mid(1, 1)))
        return cell.mid(1);
    return cell;
}

} // namespace CsvText
