// Reading text as a Decimal4: parseDecimal4 accepts exactly the texts the
// grammar accepts whose value, rounded half-even to ten-thousandths, lies in
// range, and gives that value exactly. readDecimal4 fails its step with
// NotANumber for a text that is no number and Overflow for one out of range.
// Input: a format selector byte, then the text as UTF-8.

#include "exactdecimal.h"
#include "fieldtext.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

namespace {

std::optional<std::int64_t> rawOf(std::optional<Decimal4> value)
{
    return value ? std::optional<std::int64_t>(value->raw()) : std::nullopt;
}

void checkParse(const QString &text, const NumberFormat &format, const std::optional<TypedNumber> &number)
{
    const std::optional<std::int64_t> expected = number ? nearestTenThousandths(*number) : std::nullopt;
    const std::optional<std::int64_t> actual = rawOf(parseDecimal4(text, format));
    if (expected != actual)
        fail("parseDecimal4(" + describe(text) + ", point '" + QString(format.decimalPoint).toStdString()
             + "')\n  expected " + describe(expected) + "\n  got      " + describe(actual));
}

void checkStep(const QString &text, const NumberFormat &format, const std::optional<TypedNumber> &number)
{
    StepFault fault = StepFault::Missing;
    Decimal4 target = Decimal4::fromInt(7);
    const bool ran = step([&] { target = readDecimal4(text, format); }, &fault);
    const bool inRange = number && nearestTenThousandths(*number).has_value();
    const StepFault expectedFault = number ? StepFault::Overflow : StepFault::NotANumber;
    if (ran != inRange || (!ran && (fault != expectedFault || target != Decimal4::fromInt(7))))
        fail("readDecimal4(" + describe(text) + ") step " + (ran ? "ran" : "failed") + " with fault "
             + std::to_string(int(fault)) + ", expected " + (inRange ? "to run" : "fault " + std::to_string(int(expectedFault))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const NumberFormat format = numberFormat(input.byte());
    const QString text = input.restAsUtf8();
    const std::optional<TypedNumber> number = TypedNumber::match(text, format);
    checkParse(text, format, number);
    checkStep(text, format, number);
    return 0;
}
