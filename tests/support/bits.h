// Bit patterns of doubles and of the software extended type, for tests that compare results bit
// for bit.
#pragma once

#include "extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace testing_support {

// The extended format's explicit integer bit, the top of its significand.
inline constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

inline std::uint64_t DoubleBits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleFromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline ::testing::AssertionResult SameBits(fp::TExtended actual, fp::TExtended expected) {
    if (actual.SignExponent() == expected.SignExponent() &&
        actual.Significand() == expected.Significand()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hex << "got " << actual.SignExponent() << ":" << actual.Significand()
           << ", expected " << expected.SignExponent() << ":" << expected.Significand();
}

} // namespace testing_support
