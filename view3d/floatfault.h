// Floating-point faults as a domain rule: extended-precision intermediates, and one exception
// type for the three faults the program reports (division by zero, invalid operation, overflow).
#pragma once

#include "extended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

class EFloatFault : public std::runtime_error {
  public:
    enum class TKind { DivisionByZero, InvalidOperation, Overflow };

    explicit EFloatFault(TKind kind);
    TKind Kind() const noexcept { return kind_; }

  private:
    TKind kind_;
};

namespace fp {

// Every intermediate value is carried with a 64-bit significand; only stores round to double.
// Where long double is the x87 extended format the hardware does it; elsewhere (WebAssembly, whose
// long double is a 113-bit quad done in software) TExtended does the same in software, bit for bit.
// FP_SOFTWARE_EXTENDED picks the software type on the desktop too, to test and measure it there.
#if LDBL_MANT_DIG == 64 && !defined(FP_SOFTWARE_EXTENDED)
#define FP_EXT_IS_LONG_DOUBLE 1
using Ext = long double;
#else
#define FP_EXT_IS_LONG_DOUBLE 0
using Ext = TExtended;
#endif

// significand * 2^exponent, exact: how the core writes extended constants, so that they are the
// same 64-bit values on every target (a long double literal is not, where long double is a quad).
constexpr Ext ExtConstant(std::uint64_t significand, int exponent) {
#if FP_EXT_IS_LONG_DOUBLE
    long double value = static_cast<long double>(significand);
    for (; exponent > 0; --exponent) value *= 2;
    for (; exponent < 0; ++exponent) value /= 2;
    return value;
#else
    return TExtended::FromParts(false, significand, exponent);
#endif
}

// The software value as an Ext: itself, or the same bits as a long double.
Ext ToExt(TExtended value);

// Rounds to the nearest double, ties to even; a result beyond the double range is an overflow.
inline double Store(TExtended value) {
    const double stored = static_cast<double>(value);
    // Only a NaN gives a NaN, and only an infinity or an overflow an infinity.
    if (!std::isfinite(stored)) {
        throw EFloatFault(std::isnan(stored) ? EFloatFault::TKind::InvalidOperation
                                             : EFloatFault::TKind::Overflow);
    }
    return stored;
}
// a / b in extended precision; x/0 is a division by zero, 0/0 an invalid operation.
TExtended Div(TExtended a, TExtended b);
// Square root; a negative argument is an invalid operation.
TExtended Sqrt(TExtended value);
// Nearest 32-bit integer, halves to the even neighbour; outside that range is an invalid operation.
std::int32_t ToPixel(TExtended value);

#if FP_EXT_IS_LONG_DOUBLE
// The same four on the hardware's extended format.
double Store(long double value);
long double Div(long double a, long double b);
long double Sqrt(long double value);
std::int32_t ToPixel(long double value);
#endif

} // namespace fp
