#include "numbertext.h"

namespace {

constexpr std::int64_t ExponentCap = 1'000'000'000; // far past any double

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) { }

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    bool take(QChar c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    int countDigitsAhead() const
    {
        int n = 0;
        while (m_pos + n < m_text.size() && isDigit(m_text.at(m_pos + n)))
            ++n;
        return n;
    }
    QStringView takeDigits()
    {
        const int n = countDigitsAhead();
        const QStringView digits = QStringView(m_text).mid(m_pos, n);
        m_pos += n;
        return digits;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

// The integer part: plain digits, or digits grouped in threes.
std::optional<QString> readIntegerPart(Reader &in, const NumberFormat &format)
{
    QString digits = in.takeDigits().toString();
    if (digits.isEmpty() || digits.size() > 3 || format.groupSeparator.isNull())
        return digits;
    while (in.peek() == format.groupSeparator) {
        in.take(format.groupSeparator);
        if (in.countDigitsAhead() != 3)
            return std::nullopt;
        digits += in.takeDigits();
    }
    return digits;
}

std::optional<std::int64_t> readExponent(Reader &in)
{
    if (!in.take(u'E') && !in.take(u'e'))
        return 0;
    bool negative = in.take(u'-');
    if (!negative)
        in.take(u'+');
    const QStringView digits = in.takeDigits();
    if (digits.isEmpty())
        return std::nullopt;
    std::int64_t exponent = 0;
    for (QChar c : digits)
        exponent = std::min(ExponentCap, exponent * 10 + (c.unicode() - u'0'));
    return negative ? -exponent : exponent;
}

} // namespace

std::optional<DecimalText> DecimalText::parse(const QString &text, const NumberFormat &format)
{
    const QString trimmed = text.trimmed();
    Reader in(trimmed);
    DecimalText number;
    number.negative = in.take(u'-');
    if (!number.negative)
        in.take(u'+');

    const auto integerPart = readIntegerPart(in, format);
    if (!integerPart)
        return std::nullopt;
    QString fractionPart;
    if (in.take(format.decimalPoint))
        fractionPart = in.takeDigits().toString();
    if (integerPart->isEmpty() && fractionPart.isEmpty())
        return std::nullopt;
    const auto exponent = readExponent(in);
    if (!exponent || !in.atEnd())
        return std::nullopt;

    QString all = *integerPart + fractionPart;
    qsizetype first = 0;
    while (first < all.size() && all.at(first) == u'0')
        ++first;
    qsizetype last = all.size();
    while (last > first && all.at(last - 1) == u'0')
        --last;
    number.digits = all.mid(first, last - first).toStdString();
    number.exponent = *exponent - fractionPart.size() + (all.size() - last);
    if (number.digits.empty())
        number.exponent = 0;
    return number;
}
