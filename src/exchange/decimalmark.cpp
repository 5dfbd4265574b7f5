#include "decimalmark.h"

#include "fieldtext.h"
#include "step.h"

#include <algorithm>

namespace {

enum class Tells { Nothing, Point, Comma, Either };

struct Marks
{
    Tells tells = Tells::Nothing;
    bool grouping = false;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isMark(QChar c)
{
    return c == u'.' || c == u',';
}

Tells markIs(QChar mark)
{
    return mark == u'.' ? Tells::Point : Tells::Comma;
}

QChar otherMark(QChar mark)
{
    return mark == u'.' ? u',' : u'.';
}

// The digits and marks of a number without its sign and exponent, or
// empty when the text is no number.
QString body(const QString &value, bool *exponent)
{
    QString text = value.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text.remove(0, 1);
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    *exponent = e >= 0;
    if (*exponent) {
        QString power = text.mid(e + 1);
        if (power.startsWith(u'-') || power.startsWith(u'+'))
            power.remove(0, 1);
        if (power.isEmpty() || !std::all_of(power.cbegin(), power.cend(), isDigit))
            return QString();
        text.truncate(e);
    }
    const bool number = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isDigit(c) || isMark(c); });
    return number && std::any_of(text.cbegin(), text.cend(), isDigit) ? text : QString();
}

// A single mark: grouping takes one to three digits before it, not led by
// a zero, exactly three after it and no exponent.
Tells singleMark(const QString &text, qsizetype at, bool exponent)
{
    const qsizetype before = at;
    const qsizetype after = text.size() - at - 1;
    const bool couldGroup = before >= 1 && before <= 3 && text.front() != u'0' && after == 3 && !exponent;
    return couldGroup ? Tells::Either : markIs(text[at]);
}

Marks marksOf(const QString &value)
{
    bool exponent = false;
    const QString text = body(value, &exponent);
    const qsizetype points = text.count(u'.');
    const qsizetype commas = text.count(u',');
    if (points + commas == 0)
        return {};
    if (points > 0 && commas > 0) {
        // The last mark is the decimal mark, and comes only once.
        const QChar last = text[std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','))];
        if (text.count(last) != 1)
            return {};
        return {markIs(last), true};
    }
    const QChar mark = points > 0 ? u'.' : u',';
    if (points + commas > 1)
        return {markIs(otherMark(mark)), true};
    return {singleMark(text, text.indexOf(mark), exponent), false};
}

} // namespace

void DecimalMarkEvidence::add(const QString &value)
{
    const Marks marks = marksOf(value);
    m_groupingShown = m_groupingShown || marks.grouping;
    switch (marks.tells) {
    case Tells::Nothing:
        break;
    case Tells::Point:
    case Tells::Comma:
        (marks.tells == Tells::Point ? m_point : m_comma) += 1;
        if (m_decisive.isEmpty())
            m_decisive = value.trimmed();
        break;
    case Tells::Either:
        if (m_example.isEmpty())
            m_example = value.trimmed();
        (value.contains(u',') ? m_eitherComma : m_eitherPoint) = true;
        break;
    }
}

std::optional<NumberFormat> DecimalMarkEvidence::decide() const
{
    // Once the decimal mark is known, a value such as "200.000" with the
    // comma told can only group its digits.
    const auto read = [this](QChar mark) {
        const bool grouped = m_groupingShown || (mark == u'.' ? m_eitherComma : m_eitherPoint);
        return NumberFormat{mark, grouped ? otherMark(mark) : QChar()};
    };
    if (m_point != m_comma)
        return read(m_point > m_comma ? u'.' : u',');
    if (m_point > 0)
        return std::nullopt; // as many of one as of the other
    if (m_example.isEmpty())
        return NumberFormat{u'.', QChar()}; // whole numbers only
    // Every value with a mark reads both ways. That values between ','
    // hold a comma only in quotes does not tell: "200.000" between commas
    // may still be 200000, a modulus grouped by thousands.
    return std::nullopt;
}

NumberFormat DecimalMarkEvidence::chosen(QChar decimalMark)
{
    return {decimalMark, otherMark(decimalMark)};
}

QString DecimalMarkEvidence::reading(const QString &example, QChar decimalMark, NumberFormat shownIn)
{
    QString text;
    if (const auto value = parseDouble(example, chosen(decimalMark)))
        step([&] { text = writeDouble(*value, shownIn); });
    return text;
}
