#pragma once

#include "decimal4.h"
#include "real.h"

// Round(x, n): n decimals, a value exactly halfway between two neighbours to
// the one whose last kept digit is even. One policy for the whole program.

// The product x * 10^n is taken in double and rounded to an integer, so a
// half is judged on that product: roundHalfEven(0.125, 2) is 0.12. A product
// past the double range fails the step.
Real roundHalfEven(Real x, int decimals);

// Exact decimal halves: roundHalfEven(19.25, 1) is 19.2, (19.35, 1) is 19.4.
Decimal4 roundHalfEven(Decimal4 x, int decimals);
