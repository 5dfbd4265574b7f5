#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

Run it again after changing a seed below; it rewrites the seed files and
leaves every other file (the regression inputs kept from findings) alone.
The byte layouts are those of fuzz/fuzzinput.h: integers little-endian.
"""
import decimal
import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# A first byte '.' or ',' picks the plain point or comma format; '/' point
# without grouping, '-' comma without grouping, '\x00' comma grouped by a
# narrow no-break space, '\x01' point grouped by an apostrophe.
TEXTS = {
    "subnormal-1e-320": ".1e-320",
    "minus-zero": ".-0",
    "minus-zero-comma": ",-0,0",
    "decimal4-largest": ".922337203685477.5807",
    "decimal4-largest-plus-one": ".922337203685477.5808",
    "decimal4-smallest": ".-922337203685477.5808",
    "decimal4-smallest-minus-one": ".-922337203685477.5809",
    "decimal4-tie-past-largest": ".922337203685477.58075",
    "decimal4-tie-to-smallest": ".-922337203685477.58085",
    "decimal4-below-tie-largest": ".922337203685477.580749999999999999",
    "half-ten-thousandth": ".0.00005",
    "half-ten-thousandth-odd": ".0.00015",
    "half-with-trailing-zeros": ".0.0000500000",
    "just-past-half": ".0.00005000000000000000000001",
    "just-below-half": ",0,00004999999999999999999999",
    "comma-grouping": ",1.000,5",
    "point-grouping": ".1,000.5",
    "point-groups-millions": ".12,345,678.25e-3",
    "grouping-short-group": ".1,23",
    "grouping-long-group": ".1,2345",
    "grouping-four-leading-digits": ".1234,567",
    "grouping-trailing-separator": ".1,000,",
    "grouping-leading-separator": ".,100",
    "grouping-in-fraction": ".1.000,5",
    "comma-text-in-point-format": ".12,5",
    "point-text-in-comma-format": ",12.5",
    "no-grouping-format": "/1,000.5",
    "no-grouping-comma": "-1.000,5",
    "narrow-space-grouping": "\x001\u202f234\u202f567,5",
    "apostrophe-grouping": "\x011'234.5",
    "blanks-around": ".  12 \t",
    "no-break-space-around": ".\u00a012\u3000",
    "blank-inside": ".1 2",
    "sign-and-exponent": ".-1.5E3",
    "plus-and-small-e": ".+2e-2",
    "trailing-point": ".7.",
    "leading-comma": ",,25",
    "point-alone": "..",
    "bare-sign": ".-",
    "two-signs": ".+-5",
    "exponent-without-digits": ".1E",
    "exponent-sign-only": ".1e+",
    "exponent-without-mantissa": ".e5",
    "hex": ".0x10",
    "nan": ".nan",
    "inf": ".-inf",
    "empty": ".",
    "arabic-digits": ".\u0661\u0662",
    "fullwidth-digits": ".\uff11\uff12",
    "past-double-range": ".1e309",
    "largest-double": ".1.7976931348623157e308",
    "rounds-to-largest-double": ".1.7976931348623158079e308",
    "overflows-at-half-ulp": ".1.797693134862315807937289714053e308",
    "smallest-subnormal": ".4.9406564584124654E-324",
    "below-half-smallest-subnormal": ".2.4703282292062327e-324",
    "above-half-smallest-subnormal": ".2.4703282292062328e-324",
    "negative-underflow": ".-1e-400",
    "smallest-normal-edge": ".2.2250738585072011e-308",
    "tie-2-pow-53-plus-1": ".9007199254740993",
    "past-tie-long": ".9007199254740993.0000000000000000000000000000001",
    "long-digits-0.3": ".0.30000000000000004440892098500626",
    "long-nines": "." + "9" * 400,
    "long-zeros-then-one": ".0." + "0" * 330 + "1e330",
    "long-fraction-decimal4": "." + "1" * 15 + "." + "4999" + "9" * 200,
    "huge-exponent": ".1e1000000000000000000000",
    "zero-huge-exponent": ".0e999999999999999999",
    "huge-negative-exponent": ".1e-99999999999999999999",
    "leading-zeros": ".-000000000000000000000012.5000",
    "exponent-leading-zeros": ".1e0000000000000000000000000000002",
    "invalid-utf8": b".1\xff2",
    "nul-inside": b".1\x002",
}


def exact(value):
    return format(value, "f")


decimal.getcontext().prec = 2000
HALF_SMALLEST_SUBNORMAL = decimal.Decimal(2) ** -1075
ABOVE_LARGEST_DOUBLE_BY_HALF = (2 - decimal.Decimal(2) ** -52) * decimal.Decimal(2) ** 1023 + decimal.Decimal(2) ** 970
TEXTS.update({
    # exact ties, digit for digit: to even (zero) and to infinity (past the range)
    "tie-half-smallest-subnormal": "." + exact(HALF_SMALLEST_SUBNORMAL),
    "past-tie-half-smallest-subnormal": "." + exact(HALF_SMALLEST_SUBNORMAL) + "1",
    "tie-past-largest-double": "." + exact(ABOVE_LARGEST_DOUBLE_BY_HALF),
    "below-tie-past-largest-double": "." + str(int(ABOVE_LARGEST_DOUBLE_BY_HALF) - 1),
})


def pack_double(value):
    return struct.pack("<d", value)


def pack_scaled(mantissa, exponent):
    """A scaled double: mantissa * 2^exponent, mantissa below 2^52."""
    return struct.pack("<q", mantissa << 11) + bytes([exponent + 80])


def pack_count(raw, shift=0):
    return bytes([shift]) + struct.pack("<q", raw)


MAX = 2**63 - 1
MIN = -(2**63)
ZERO_SCALED = pack_scaled(0, 0)

WRITES = {  # format byte, double, scaled double, Decimal4
    "half": (".", 0.5, ZERO_SCALED, 192000),
    "third-comma": (",", 1 / 3, pack_scaled(1, -15), -5000),
    "fifteen-digits": (".", 123456789012345.0, ZERO_SCALED, 1),
    "1e15": (".", 1e15, ZERO_SCALED, MAX),
    "carries-to-1e15": (".", 999999999999999.9, ZERO_SCALED, MIN),
    "1e-4-fixed": (".", 0.0001, ZERO_SCALED, -1),
    "1e-5-exponent": (",", 0.00001, ZERO_SCALED, 2000000),
    "carries-to-1e-4": (".", 9.99999999999999999e-5, ZERO_SCALED, 10000),
    "just-below-1e-4": (".", 9.9999999999999e-5, ZERO_SCALED, 99999),
    "minus-zero": (".", -0.0, ZERO_SCALED, 0),
    "three-digit-exponent": (".", 1.5e300, ZERO_SCALED, 5),
    "smallest-subnormal": (".", 5e-324, ZERO_SCALED, -10000),
    "largest-double": (",", 1.7976931348623157e308, ZERO_SCALED, MAX - 1),
    "negative": (".", -2.25, ZERO_SCALED, MIN + 1),
    "narrow-space-format": ("\x00", -1234567.891, pack_scaled(3, -5), 12345678),
    "apostrophe-format": ("\x01", 1234567.891, pack_scaled(-3, -5), -12345678),
    "pi": (",", math.pi, ZERO_SCALED, 31416),
}

OPS = {  # a, b, int16 factor, double, scaled double
    "sum-one-past-largest": (MAX - 10, 11, 2, 0.00005, ZERO_SCALED),
    "sum-just-in-range": (MAX - 10, 10, -1, 0.00015, ZERO_SCALED),
    "difference-past-smallest": (MIN + 5, 6, -1, 1 / 32, pack_scaled(1, -5)),
    "both-ends": (MAX, MIN, 32767, 3 / 32, pack_scaled(3, -5)),
    "smallest-minus-smallest": (MIN, MIN, -32768, math.ldexp(1, -14), ZERO_SCALED),
    "product-overflow": (9223372036854770000, 20000, 2, 922337203685477.5, ZERO_SCALED),
    "product-wide-overflow": (9223372036854770000, 9223372036854770000, 4, 922337203685477.625, ZERO_SCALED),
    "product-tie-down": (5, 1000, 4, -922337203685477.625, ZERO_SCALED),
    "product-tie-up": (15, 1000, 4, 1e15, ZERO_SCALED),
    "product-negative-tie": (-15, 1000, 3, -19.2236, ZERO_SCALED),
    "product-just-in-range": (151850025000, 151850025000, 4, 1030.7764064044152, ZERO_SCALED),
    "product-at-largest": (3037000499, 30370004990000, 1, float("nan"), ZERO_SCALED),
    "factor-minus-one-smallest": (12345, MIN, -1, float("inf"), ZERO_SCALED),
    "factor-two-half-largest": (1, MAX // 2 + 1, 2, float("-inf"), ZERO_SCALED),
    "tiny-double": (0, 0, 0, 1e-300, pack_scaled(1, -80)),
    "subnormal-double": (1, -1, 1, 5e-324, pack_scaled(-1, -17)),
    "beyond-2-pow-53": (2**53 + 1, -(2**53) - 3, 7, -0.0, pack_scaled(2**51 + 1, 19)),
}

ROUNDS = {  # decimals, double, scaled double, Decimal4
    "0.125-to-2": (2, 0.125, pack_scaled(1, -3), 1250),
    "0.375-to-2": (2, 0.375, pack_scaled(3, -3), 3750),
    "2.5-to-0": (0, 2.5, pack_scaled(5, -1), 25000),
    "3.5-to-0": (0, 3.5, pack_scaled(7, -1), 35000),
    "minus-1.5-to-0": (0, -1.5, pack_scaled(-3, -1), -15000),
    "19.25-to-1": (1, 19.25, ZERO_SCALED, 192500),
    "19.35-to-1": (1, 19.35, ZERO_SCALED, 193500),
    "minus-0.04-to-1": (1, -0.04, ZERO_SCALED, -400),
    "minus-0.3-to-0": (0, -0.3, ZERO_SCALED, -3000),
    "product-overflow": (2, 1e308, ZERO_SCALED, MAX),
    "largest-to-0": (0, 1.7976931348623157e308, ZERO_SCALED, MAX),
    "smallest-to-0": (0, -1e300, ZERO_SCALED, MIN),
    "smallest-to-3": (3, 2.0**52 + 0.5, ZERO_SCALED, MIN),
    "four-decimals": (4, 0.00005, ZERO_SCALED, -7),
    "just-below-half": (0, 0.49999999999999994, ZERO_SCALED, 4999),
    "subnormal": (2, 5e-324, ZERO_SCALED, 5000),
}


def write(target, name, content):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(content)


def main():
    for name, text in TEXTS.items():
        content = text if isinstance(text, bytes) else text.encode("utf-8")
        write("fuzz_read_double", name, content)
        write("fuzz_read_decimal4", name, content)
    for name, (fmt, value, scaled, raw) in WRITES.items():
        write("fuzz_write_number", name, fmt.encode() + pack_double(value) + scaled + pack_count(raw))
    for name, (a, b, factor, value, scaled) in OPS.items():
        content = pack_count(a) + pack_count(b) + struct.pack("<h", factor) + pack_double(value) + scaled
        write("fuzz_decimal4_ops", name, content)
    for name, (decimals, value, scaled, raw) in ROUNDS.items():
        write("fuzz_round", name, bytes([decimals]) + pack_double(value) + scaled + pack_count(raw))


if __name__ == "__main__":
    main()
