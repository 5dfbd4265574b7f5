// Reading text as a double: parseDouble accepts exactly the texts the
// grammar accepts and past the double range nothing, and gives the double
// strtod gives for the same digits, bit for bit (the sign of a zero too).
// Input: a format selector byte, then the text as UTF-8.

#include "exactdecimal.h"
#include "fieldtext.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

namespace {

std::optional<double> expectedDouble(const QString &text, const NumberFormat &format)
{
    const auto number = TypedNumber::match(text, format);
    return number ? nearestDouble(*number) : std::nullopt;
}

void checkRead(const QString &text, const NumberFormat &format)
{
    const std::optional<double> expected = expectedDouble(text, format);
    const std::optional<double> actual = parseDouble(text, format);
    const bool same = expected.has_value() == actual.has_value() && (!expected || sameBits(*expected, *actual));
    if (!same)
        fail("parseDouble(" + describe(text) + ", point '" + QString(format.decimalPoint).toStdString() + "')\n  expected "
             + describe(expected) + "\n  got      " + describe(actual));
    // Inside a step: the step fails exactly when the text does not read.
    const bool stepRan = step([&] { readDouble(text, format); });
    if (stepRan != actual.has_value())
        fail("readDouble(" + describe(text) + ") step " + (stepRan ? "ran" : "failed") + ", parseDouble "
             + describe(actual));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const NumberFormat format = numberFormat(input.byte());
    checkRead(input.restAsUtf8(), format);
    return 0;
}
