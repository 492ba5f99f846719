// The x87 extended format as the hardware holds it, for comparing the software type with it bit
// for bit. Only where long double is that format.
#pragma once

#include "extended.h"
#include "floatfault.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

#if LDBL_MANT_DIG == 64
#define HAVE_X87_LONG_DOUBLE 1

namespace testing_support {

inline fp::TExtended FromLongDouble(long double value) {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof signExponent);
    return fp::TExtended::FromBits(signExponent, significand);
}

inline long double ToLongDouble(fp::TExtended value) {
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signExponent = value.SignExponent();
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signExponent, sizeof signExponent);
    return result;
}

// An fp::Ext, whichever type it is, as a long double.
inline long double ToLongDouble(long double value) {
    return value;
}

} // namespace testing_support

#else
#define HAVE_X87_LONG_DOUBLE 0
#endif
