// The extended-precision constants of the core, written as 64-bit significand and exponent so that
// they are the same values on every target.
#pragma once

#include "floatfault.h"

namespace fp {

// pi = 0xC90FDAA22168C234|C4C6... * 2^-62, rounded up.
inline constexpr Ext kPi = ExtConstant(0xC90FDAA22168C235, -62);
// 1/180 = 0xB60B60B60B60B60B|60B6... * 2^-71, cut.
inline constexpr Ext kOneOver180 = ExtConstant(0xB60B60B60B60B60B, -71);
// 0.8 = 0xCCCCCCCCCCCCCCCC|CCCC... * 2^-64, rounded up: the axes' share of the window.
inline constexpr Ext kFourFifths = ExtConstant(0xCCCCCCCCCCCCCCCD, -64);

} // namespace fp
