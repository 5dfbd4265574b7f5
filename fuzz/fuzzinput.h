#pragma once

#include "numberformat.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes taken from the front in fixed sizes, so that a seed
// file can be written by hand: integers little-endian, missing bytes 0.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) { }

    std::uint8_t byte();
    std::int16_t int16();
    std::int64_t int64();
    // Any bit pattern, NaN and infinities included.
    double anyDouble();
    // A 53-bit integer times a power of two from 2^-80 to 2^19: fractions
    // and ties of a ten-thousandth, and values about the Decimal4 range.
    double scaledDouble();
    // A ten-thousandths count shifted right by 0 to 63 bits, so that small
    // values come as often as ones near the ends of the range.
    std::int64_t tenThousandths();
    // All bytes left, read as UTF-8 (a bad sequence becomes U+FFFD).
    QString restAsUtf8();

private:
    std::uint64_t bytes(int count);

    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The number format a selector byte picks. A first byte '.' or ',' gives the
// plain point or comma format; the other values give formats without
// grouping, and with grouping by a narrow no-break space (comma) or an
// apostrophe (point).
NumberFormat numberFormat(std::uint8_t selector);
