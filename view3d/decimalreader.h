// Decimal text to the nearest extended value, ties to even, from exact big-integer arithmetic: the
// C library's strtold is exact on the desktop but works in double precision in WebAssembly.
#pragma once

#include "extended.h"

#include <string_view>

namespace fp {

// `number` has the form [sign] digits [. digits] [(E|e) [sign] digits], with at least one digit
// before any exponent; digit strings and exponents may be of any length. Beyond the extended range
// the result is an infinity, below it a subnormal or a zero of the number's sign.
TExtended ReadDecimal(std::string_view number);

} // namespace fp
