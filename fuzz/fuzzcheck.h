#pragma once

#include "int128.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// Reporting a difference between the number rules and their oracle. fail()
// prints what was checked and aborts, so libFuzzer keeps the input as a
// crash and prints its stack.

[[noreturn]] void fail(const std::string &what);

// Descriptions for the reports: a double as %.17g and as hexadecimal
// (the sign of a zero shows), a 128-bit integer in decimal, a text with
// everything outside printable ASCII escaped as \uXXXX.
std::string describe(double value);
std::string describe(std::optional<double> value);
std::string describe(Int128 value);
std::string describe(std::optional<std::int64_t> value);
std::string describe(const QString &text);

// The same double, bit for bit: -0 differs from 0.
bool sameBits(double a, double b);
