// Sine and cosine of an angle in radians, worked out in integer arithmetic alone (an exact
// reduction by pi/2 for any double, then series in 128-bit fixed point), so that every target gives
// the same bits: the C libraries of the desktop and of WebAssembly differ in their last bits, and
// WebAssembly has no extended-precision sine at all. The results are the exact values correctly
// rounded, unless the exact value lies within about 2^-120 (relative) of a rounding boundary.
#pragma once

#include "floatfault.h"

namespace fp {

double Sin(double radians);
double Cos(double radians);

// Rounded once, to the 64-bit significand.
Ext SinExt(double radians);
Ext CosExt(double radians);

} // namespace fp
