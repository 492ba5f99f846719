// The two conversions between an edit field's text and a number. Both ignore the desktop's
// regional settings: the decimal point is always ".".
#pragma once

#include <string>
#include <string_view>

// Reads [blanks][sign][digits][.digits][(E|e)[sign]digits]; a number without digits is 0. The value
// is rounded to extended precision, then to double; beyond the double range is an overflow fault.
// Text that does not have this form is not reported: its longest leading part that does gives the
// value, so "1,5" reads as 1, "abc" as 0 and "-7 " as -7.
double FieldToNumber(std::string_view text);

// Fixed point with exactly two decimals, "-" for any negative sign (so "-0.00" for -0.001).
std::string FormatTwoDecimals(double value);
