/*
 * Checks operands before a division or square root, and results before they leave extended
 * precision, and throws EFloatFault where the arithmetic alone would quietly go on with a NaN or
 * an infinity. Div and Sqrt test only their operands, so a NaN from infinity / infinity passes
 * through them and is caught later by Store or ToPixel. The long double overloads repeat the rules
 * of the TExtended ones.
 */
#include "floatfault.h"

#include <cmath>
#include <cstring>

namespace {

const char* MessageOf(EFloatFault::TKind kind) {
    switch (kind) {
    case EFloatFault::TKind::DivisionByZero:
        return "Floating point division by zero";
    case EFloatFault::TKind::InvalidOperation:
        return "Invalid floating point operation";
    case EFloatFault::TKind::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value outside the enumerators; std::runtime_error needs a non-null string.
    return "Invalid floating point operation";
}

} // namespace

EFloatFault::EFloatFault(TKind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

namespace fp {

Ext ToExt(TExtended value) {
#if FP_EXT_IS_LONG_DOUBLE
    // The x87 format in memory: the significand, then sign and exponent, then padding.
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signExponent = value.SignExponent();
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof significand, &signExponent,
                sizeof signExponent);
    return result;
#else
    return value;
#endif
}

TExtended Div(TExtended a, TExtended b) {
    if (b.IsZero()) {
        // NaN / 0 counts as invalid too, while infinity / 0 is a division by zero.
        throw EFloatFault(a.IsZero() || a.IsNaN() ? EFloatFault::TKind::InvalidOperation
                                                  : EFloatFault::TKind::DivisionByZero);
    }
    return a / b;
}

TExtended Sqrt(TExtended value) {
    // False for -0 and for a NaN, so both go on to SquareRoot.
    if (value < 0) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    return value.SquareRoot();
}

std::int32_t ToPixel(TExtended value) {
    std::int32_t pixel = 0;
    if (!value.ToInt32Nearest(pixel)) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    return pixel;
}

#if FP_EXT_IS_LONG_DOUBLE
double Store(long double value) {
    if (std::isnan(value)) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    const double stored = static_cast<double>(value);
    // Also catches finite values too large for a double: 1e400 fits a long double but is stored as
    // infinity.
    if (std::isinf(stored)) throw EFloatFault(EFloatFault::TKind::Overflow);
    return stored;
}

long double Div(long double a, long double b) {
    if (b == 0) {
        throw EFloatFault(a == 0 || std::isnan(a) ? EFloatFault::TKind::InvalidOperation
                                                  : EFloatFault::TKind::DivisionByZero);
    }
    return a / b;
}

long double Sqrt(long double value) {
    if (value < 0) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    return std::sqrt(value);
}

std::int32_t ToPixel(long double value) {
    // nearbyint follows the rounding mode, which the program never changes from nearest-even.
    const long double rounded = std::nearbyint(value);
    // Tested after rounding, as 2147483647.5 becomes 2147483648 and must fail; negated so that a
    // NaN fails too.
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) {
        throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    }
    return static_cast<std::int32_t>(rounded);
}
#endif

} // namespace fp
