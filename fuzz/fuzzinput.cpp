/*
 * Cuts the fuzzer's input into typed values. The fixed-size readers all go through bytes(), which
 * moves one shared position forward, so the order of calls decides which bytes a value gets. Once
 * restAsUtf8 has taken the remainder, further reads give zeros.
 */
#include "fuzzinput.h"

#include <cmath>
#include <cstring>

std::uint64_t FuzzInput::bytes(int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t b = m_pos < m_size ? m_data[m_pos++] : 0;
        value |= b << (8 * i);
    }
    return value;
}

std::uint8_t FuzzInput::byte()
{
    return static_cast<std::uint8_t>(bytes(1));
}

std::int16_t FuzzInput::int16()
{
    return static_cast<std::int16_t>(bytes(2));
}

std::int64_t FuzzInput::int64()
{
    return static_cast<std::int64_t>(bytes(8));
}

double FuzzInput::anyDouble()
{
    const std::uint64_t bits = bytes(8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double FuzzInput::scaledDouble()
{
    // Dropping 11 of 64 bits leaves -2^52 to 2^52 - 1, which a double holds exactly, so the
    // scaling below starts from an unrounded number.
    const std::int64_t mantissa = int64() >> 11;
    const int exponent = int(byte() % 100) - 80;
    return std::ldexp(double(mantissa), exponent);
}

std::int64_t FuzzInput::tenThousandths()
{
    const int shift = byte() % 64;
    return int64() >> shift;
}

QString FuzzInput::restAsUtf8()
{
    const auto *rest = reinterpret_cast<const char *>(m_data + m_pos);
    const auto length = static_cast<qsizetype>(m_size - m_pos);
    m_pos = m_size;
    return QString::fromUtf8(rest, length);
}

NumberFormat numberFormat(std::uint8_t selector)
{
    // The character '.' is 46, and 46 % 8 = 6 falls to the default.
    switch (selector % 8) {
    case 0:
        return {u',', QChar(0x202F)};
    case 1:
        return {u'.', u'\''};
    case 3:
    case 4: // ','
        return NumberFormat::comma();
    case 5: // '-'
        return {u',', QChar()};
    case 7: // '/'
        return {u'.', QChar()};
    default: // '.'
        return NumberFormat::point();
    }
}
