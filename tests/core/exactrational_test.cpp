// Exact rationals from doubles and their text to four significant digits.
#include "exactrational.h"

#include "bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// The expected strings are worked out apart from the class: (2^64 − 1)² = 2^128 − 2^65 + 1 needs
// carries through the whole product, and adding 1 to 2^64 − 1 carries out of 64 bits.
TEST(BigIntArithmetic, AddsAndMultipliesAcrossLimbs) {
    TBigInt all(~std::uint64_t{0}); // 2^64 − 1
    TBigInt square = all;
    square.Multiply(all);
    EXPECT_EQ(square.ToDecimal(), "340282366920938463426481119284349108225"); // (2^64 − 1)²
    TBigInt sum = all;
    sum.Add(TBigInt(1));
    EXPECT_EQ(sum.ToDecimal(), "18446744073709551616");
    TBigInt zero;
    EXPECT_TRUE(zero.Multiply(all).IsZero());
    TBigInt big(1);
    big.ShiftLeft(200);
    // Add hands back the object itself, so the chained Multiply changes big too: (2^200 + 7) · 3 =
    // 3 · 2^200 + 21.
    big.Add(TBigInt(7)).Multiply(TBigInt(3));
    EXPECT_EQ(big.ToDecimal(), "4820814132776970826625886277023487807566608981348378505904149");
}

// The parts are unsigned, so the sign goes on after the division. Callers here pass a nonzero
// denominator.
TRational Ratio(std::uint64_t numerator, std::uint64_t denominator, bool negative = false) {
    const TRational value = TRational(numerator) / TRational(denominator);
    return negative ? -value : value;
}

// The cases fix where the notation switches: 1234567 still prints in full as 1235000, while
// 12345678 turns to a power of ten, as does 0.000015 but not 0.0001. Trailing zeros are dropped,
// and the minus is the typographic sign, not the ASCII hyphen.
TEST(SignificantText, ShowsExactValuesExactlyAndRoundsTheRestToFourDigits) {
    const struct {
        TRational value;
        const char* text;
    } cases[] = {
        {Ratio(9, 25), "0.36"},
        {Ratio(25, 1), "25"},
        {Ratio(9, 1), "9"},
        {Ratio(1, 3), "0.3333"},
        {Ratio(2, 3), "0.6667"},
        {Ratio(5, 2, true), "−2.5"},
        {TRational(), "0"},
        {TRational::FromDouble(-0.0), "0"},
        {Ratio(12345, 1), "12350"}, // a half goes away from zero
        {Ratio(12345, 1, true), "−12350"},
        {Ratio(99995, 10), "10000"}, // the carry makes a new leading digit
        {Ratio(1234567, 1), "1235000"},
        {Ratio(12345678, 1), "1.235 × 10⁷"},
        {Ratio(1, 10000), "0.0001"},
        {Ratio(3, 200000), "1.5 × 10⁻⁵"},
        {TRational::FromDouble(0.1), "0.1"},
        {TRational::FromDouble(1e300), "1 × 10³⁰⁰"},
        {TRational::FromDouble(-1.7976931348623157e308), "−1.798 × 10³⁰⁸"},
        {TRational::FromDouble(5e-324), "4.941 × 10⁻³²⁴"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignificantText(c.value), c.text) << c.text;
}

// Rounding the square to four digits first would turn 99990001 into 99990000, whose root shows as
// 9999 instead of 10000. The square 10^600 lies beyond the double range, so the root cannot be
// taken from its double.
TEST(SquareRootText, RoundsTheRootNotTheSquare) {
    const struct {
        TRational square;
        const char* text;
    } cases[] = {
        {Ratio(9, 1), "3"},
        {Ratio(18, 1), "4.243"},
        {Ratio(2, 1), "1.414"},
        {Ratio(1, 4), "0.5"},
        {Ratio(0, 1), "0"},
        {Ratio(99980001, 1), "9999"},   // 9999² exactly
        {Ratio(99990000, 1), "9999"},   // just below 9999.5²
        {Ratio(99990001, 1), "10000"},  // just above it
        {Ratio(399960001, 4), "10000"}, // 9999.5² exactly: halves go up
        {TRational::FromDouble(1e300) * TRational::FromDouble(1e300), "1 × 10³⁰⁰"},
        {TRational::FromDouble(1e-320), "1 × 10⁻¹⁶⁰"},
    };
    for (const auto& c : cases) EXPECT_EQ(SquareRootText(c.square), c.text) << c.text;
}

TEST(TRational, ArithmeticAndComparisonAreExact) {
    const TRational third = Ratio(1, 3);
    EXPECT_EQ(third + third + third, TRational(1));
    // The exact sum of the doubles nearest 0.1 and 0.2 lies slightly above the double nearest 0.3.
    EXPECT_NE((TRational::FromDouble(0.1) + TRational::FromDouble(0.2))
                  .Compare(TRational::FromDouble(0.3)),
              0);
    EXPECT_EQ(Ratio(3, 4).Compare(Ratio(2, 3)), 1);
    // With both signs negative the order flips: −3/4 lies below −2/3.
    EXPECT_EQ(Ratio(3, 4, true).Compare(Ratio(2, 3, true)), -1);
    EXPECT_EQ((Ratio(1, 2) - Ratio(3, 4)).Compare(Ratio(1, 4, true)), 0);
    EXPECT_EQ((Ratio(1, 2, true) * Ratio(4, 1, true)).Compare(TRational(2)), 0);
    EXPECT_EQ((Ratio(1, 2) / Ratio(4, 1, true)).Compare(Ratio(1, 8, true)), 0);
}

TEST(TRational, DoublesGoThereAndBackUnchanged) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int k = 0; k < 2000; ++k) {
        const double value = testing_support::DoubleFromBits(bits(random));
        // Infinities and NaNs have no rational value.
        if (!std::isfinite(value)) continue;
        // Comparing bits tells the two zeros apart. A rational zero has no sign, so −0.0 is
        // expected back as +0.0.
        EXPECT_EQ(testing_support::DoubleBits(TRational::FromDouble(value).ToDouble()),
                  testing_support::DoubleBits(value == 0 ? 0.0 : value))
            << value;
    }
    EXPECT_EQ((Ratio(1, 3)).ToDouble(), 1.0 / 3.0);
    // About 10^600 is too large for a double, and the conversion gives the largest finite one, not
    // infinity.
    EXPECT_EQ((TRational::FromDouble(1e300) * TRational::FromDouble(1e300)).ToDouble(),
              std::numeric_limits<double>::max());
}

} // namespace
