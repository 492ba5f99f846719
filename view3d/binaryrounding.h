// Rounding an exact binary value, given as a wide integer times a power of two, to the extended
// format or to a double: to nearest, ties to even, with subnormals and overflow to infinity. The
// one rounding step behind the software extended arithmetic, the decimal reader and the sine.
#pragma once

#include "extended.h"

namespace fp {

using UInt128 = unsigned __int128;

// The number of bits up to and including the highest one set; 0 for 0.
int BitWidth(UInt128 value);

// The value (magnitude + e) * 2^exponent, where e is 0 when `sticky` is false and lies strictly
// between 0 and 1 otherwise; with `sticky` set the magnitude must have at least one bit more than
// the format keeps (the rounding bit), so that e only decides between below and above a half.
TExtended RoundToExtended(bool negative, UInt128 magnitude, int exponent, bool sticky);
double RoundToDouble(bool negative, UInt128 magnitude, int exponent, bool sticky);

} // namespace fp
