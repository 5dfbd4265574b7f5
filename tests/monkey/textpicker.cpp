#include "textpicker.h"

#include <QStringList>

namespace {

// Figures a workshop would enter, by the name of the field that takes them.
struct Role
{
    const char *names;
    double low;
    double high;
    int decimals;
};

const Role Roles[] = {
    {"material txtmat", 5, 120, 1},
    {"maschine txtmas", 150, 1200, 0},
    {"rolle txtrolle", 30, 300, 1},
    {"bruecke txtbruecke", 40, 600, 0},
    {"abzug txtabzug", 0, 25, 1},
    {"radius txtradius wr", 80, 8000, 1},
    {"txtdz txts txtzuko zustellung", -20, 150, 2},
    {"txtar", 80, 8000, 2},
    {"txtmw messwert", 0, 60, 2},
    {"R spiralrd", 400, 3000, 0},
    {"uw", 60, 400, 0},
    {"gh", 1500, 5000, 0},
    {"abr", 120, 450, 0},
    {"sh", 140, 220, 1},
    {"ast", 4, 24, 0},
    {"KWG verdrehung", 0, 90, 0},
};

const char *const Hostile[] = {
    "", "abc", "-0", "0", "1e308", "-1e308", "1e309", "1e-320", "nan", "NaN", "-nan", "inf", "-inf",
    "Infinity", "0x10", "1e", "--5", "+", ".", ",", " 12 ", "1 000", "١٢٣", "三十", "Ωμέγα", "Жесть",
    "ÄÖÜß", "12\u00a05", "9223372036854775807", "922337203685477.5808", "-922337203685477.5809",
    "1E+15", "1E-05",
};

} // namespace

TextPicker::TextPicker(std::mt19937 &random, QChar decimalPoint) : m_random(random), m_decimalPoint(decimalPoint) { }

int TextPicker::below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

QString TextPicker::pick(const QString &fieldName)
{
    const int kind = below(20);
    if (kind < 15)
        return plausible(fieldName);
    if (kind < 16)
        return wrongSeparator();
    return hostile();
}

TextPicker::Range TextPicker::rangeFor(const QString &fieldName) const
{
    for (const Role &role : Roles) {
        const QStringList names = QString::fromLatin1(role.names).split(u' ');
        if (names.contains(fieldName))
            return {role.low, role.high, role.decimals};
    }
    return {0, 1000, 2};
}

QString TextPicker::number(double value, int decimals) const
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', m_decimalPoint);
    return text;
}

QString TextPicker::plausible(const QString &fieldName)
{
    const Range range = rangeFor(fieldName);
    const double value = std::uniform_real_distribution<double>(range.low, range.high)(m_random);
    return number(value, below(range.decimals + 1));
}

QString TextPicker::wrongSeparator()
{
    const QChar wrong = m_decimalPoint == u'.' ? u',' : u'.';
    return QString::number(below(5000)) + wrong + QString::number(below(100));
}

QString TextPicker::hostile()
{
    const int count = int(std::size(Hostile));
    const int choice = below(count + 2);
    if (choice == count) {
        // Ten thousand digits, now and then with a decimal separator inside.
        QString digits(10000, QChar(u'0' + below(10)));
        if (below(2) == 0)
            digits[below(int(digits.size()))] = m_decimalPoint;
        return digits;
    }
    if (choice == count + 1)
        return QString(10000, u'x');
    return QString::fromUtf8(Hostile[choice]);
}
