// The software extended format: exact cases whose results follow from the rounding rule alone (on
// every target), and, where the x87 is at hand, bit for bit against the hardware on millions of
// operands.
#include "bits.h"
#include "extconstants.h"
#include "extended.h"
#include "floatfault.h"
#include "sampled.h"
#include "x87bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using fp::TExtended;

using testing_support::DoubleBits;
using testing_support::DoubleFromBits;
using testing_support::kTop;
using testing_support::SameBits;
using testing_support::Sampled;

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// significand * 2^exponent.
TExtended X(std::uint64_t significand, int exponent, bool negative = false) {
    return TExtended::FromParts(negative, significand, exponent);
}

TEST(Extended, EveryDoubleConvertsExactlyAndBack) {
    std::mt19937_64 random(1);
    for (int k = 0; k < 200000; ++k) {
        const double value = DoubleFromBits(random());
        if (std::isnan(value)) continue;
        ASSERT_EQ(DoubleBits(static_cast<double>(TExtended(value))), DoubleBits(value))
            << std::hexfloat << value;
    }
    for (double value : {0.0, -0.0, 4.9406564584124654e-324, -2.2250738585072009e-308,
                         std::numeric_limits<double>::max(), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(DoubleBits(static_cast<double>(TExtended(value))), DoubleBits(value))
            << std::hexfloat << value;
    }
    EXPECT_TRUE(TExtended(std::nan("")).IsNaN());
    EXPECT_TRUE(std::isnan(static_cast<double>(TExtended(std::nan("")))));
}

TEST(Extended, FieldsAreThoseOfTheX87) {
    EXPECT_TRUE(SameBits(TExtended(1.0), TExtended::FromBits(0x3FFF, kTop)));
    EXPECT_TRUE(SameBits(TExtended(-2.0), TExtended::FromBits(0xC000, kTop)));
    EXPECT_TRUE(SameBits(TExtended(0.75), TExtended::FromBits(0x3FFE, kTop | kTop >> 1)));
    EXPECT_TRUE(SameBits(TExtended(-0.0), TExtended::FromBits(0x8000, 0)));
    EXPECT_TRUE(SameBits(TExtended(HUGE_VAL), TExtended::FromBits(0x7FFF, kTop)));
    // The smallest double, 2^-1074, is a normal extended number.
    EXPECT_TRUE(
        SameBits(TExtended(4.9406564584124654e-324), TExtended::FromBits(16383 - 1074, kTop)));
    EXPECT_TRUE(
        SameBits(TExtended(std::int32_t{-2147483647 - 1}), TExtended::FromBits(0xC01E, kTop)));
    EXPECT_TRUE(
        SameBits(TExtended(std::int32_t{3}), TExtended::FromBits(0x4000, kTop | kTop >> 1)));
}

TEST(Extended, ArithmeticRoundsToNearestTiesToEven) {
    const TExtended one = 1.0;
    const TExtended cases[][2] = {
        // 1 + 2^-64 lies halfway between 1 and 1 + 2^-63: the even one, 1.
        {one + X(1, -64), one},
        // 1 + 3 * 2^-64 lies halfway between 1 + 2^-63 (odd) and 1 + 2^-62 (even).
        {one + X(3, -64), X(kTop + 2, -63)},
        // Just above the half rounds up.
        {one + (X(1, -64) + X(1, -120)), X(kTop + 1, -63)},
        // 2 - 2^-63 is all ones; adding half its last unit carries into the exponent.
        {X(kAllOnes, -63) + X(1, -64), TExtended(2.0)},
        // Subtraction that cancels all but the last bit is exact.
        {X(kTop + 1, -63) - one, X(1, -63)},
        // A difference that needs a bit more than the significand holds: 2 - 2^-64 is a tie.
        {TExtended(2.0) - X(1, -64), TExtended(2.0)},
        {TExtended(2.0) - X(3, -64), X(kAllOnes - 1, -63)},
        // A far smaller operand only decides the rounding.
        {one + X(1, -200), one},
        {one - X(1, -200), one},
        // 1 - 2^-65 - 2^-128 lies just below the tie between 1 - 2^-64 and 1.
        {one - X(kTop + 1, -128), X(kAllOnes, -64)},
        // (2^32 + 1)^2 = 2^64 + 2^33 + 1: 65 bits, the last one dropped as a tie, to even.
        {X((std::uint64_t{1} << 32) + 1, 0) * X((std::uint64_t{1} << 32) + 1, 0),
         X((std::uint64_t{1} << 63) + (std::uint64_t{1} << 32), 1)},
        // 1 / 3 = 0.0101...: the bit after the 64th is 1 and more follow, so it rounds up.
        {one / TExtended(3.0), X(0xAAAAAAAAAAAAAAAB, -65)},
        // 1 / 7 = 0.001001...: the bit after the 64th is 0, so it is cut.
        {one / TExtended(7.0), X(0x9249249249249249, -66)},
        {TExtended(10.0) / TExtended(4.0), TExtended(2.5)},
        // sqrt(2) * 2^63 = 0xB504F333F9DE6484.597D...: cut.
        {TExtended(2.0).SquareRoot(), X(0xB504F333F9DE6484, -63)},
        // sqrt(3) * 2^63 = 0xDDB3D742C265539D.92BA...: up.
        {TExtended(3.0).SquareRoot(), X(0xDDB3D742C265539E, -63)},
        {TExtended(0.25).SquareRoot(), TExtended(0.5)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameBits(c[0], c[1])) << "case " << (&c - cases);
    }
}

TEST(Extended, RangeEndsInInfinityAndSubnormals) {
    const TExtended largest = TExtended::FromBits(0x7FFE, kAllOnes);
    EXPECT_TRUE((largest * TExtended(2.0)).IsInf());
    EXPECT_TRUE(
        (largest + X(1, 16320 - 1)).IsInf()); // half a unit above, a tie to the even 2^16384
    EXPECT_TRUE(SameBits(largest + X(1, 16320 - 2), largest));
    EXPECT_TRUE(SameBits(-largest * TExtended(2.0), TExtended(-HUGE_VAL)));

    const TExtended smallestNormal = TExtended::FromBits(1, kTop);
    // Halving the smallest normal gives a subnormal with the exponent field 0.
    EXPECT_TRUE(SameBits(smallestNormal / TExtended(2.0), TExtended::FromBits(0, kTop >> 1)));
    EXPECT_TRUE(SameBits(smallestNormal * X(1, -63), TExtended::FromBits(0, 1)));
    // Half the smallest subnormal is a tie to the even 0; a little more rounds up to it.
    EXPECT_TRUE(SameBits(smallestNormal * X(1, -64), TExtended()));
    EXPECT_TRUE(SameBits(smallestNormal * X(3, -65), TExtended::FromBits(0, 1)));
    // Subnormals add exactly and carry into the normals.
    EXPECT_TRUE(SameBits(TExtended::FromBits(0, kTop >> 1) + TExtended::FromBits(0, kTop >> 1),
                         smallestNormal));
}

TEST(Extended, SignedZerosNaNsAndInfinities) {
    const TExtended zero, minusZero = -TExtended();
    EXPECT_TRUE((minusZero + minusZero).SignBit());
    EXPECT_FALSE((zero + minusZero).SignBit());
    EXPECT_FALSE((TExtended(1.5) - TExtended(1.5)).SignBit());
    EXPECT_TRUE((minusZero * TExtended(5.0)).SignBit());
    EXPECT_TRUE((TExtended(-5.0) * zero).SignBit());
    EXPECT_TRUE((zero / TExtended(-3.0)).SignBit());
    EXPECT_TRUE(SameBits(minusZero.SquareRoot(), minusZero));
    EXPECT_TRUE(zero == minusZero);

    EXPECT_TRUE((zero / zero).IsNaN());
    EXPECT_TRUE(SameBits(TExtended(1.0) / zero, TExtended(HUGE_VAL)));
    EXPECT_TRUE(SameBits(TExtended(1.0) / minusZero, TExtended(-HUGE_VAL)));
    EXPECT_TRUE(TExtended(-1.0).SquareRoot().IsNaN());
    EXPECT_TRUE((TExtended(HUGE_VAL) - TExtended(HUGE_VAL)).IsNaN());
    EXPECT_TRUE((TExtended(HUGE_VAL) * zero).IsNaN());
    EXPECT_TRUE((TExtended(HUGE_VAL) / TExtended(-HUGE_VAL)).IsNaN());
    EXPECT_TRUE(SameBits(TExtended(3.0) / TExtended(HUGE_VAL), zero));

    const TExtended nan = zero / zero;
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < TExtended(1.0));
    EXPECT_FALSE(nan >= TExtended(1.0));
    EXPECT_TRUE((nan + TExtended(1.0)).IsNaN());
}

TEST(Extended, ComparisonsFollowTheValues) {
    const TExtended ascending[] = {TExtended(-HUGE_VAL),
                                   TExtended(-1e300),
                                   TExtended(-1.0),
                                   X(kTop + 1, -64, true),
                                   -TExtended::FromBits(0, 5),
                                   TExtended(),
                                   TExtended::FromBits(0, 5),
                                   TExtended::FromBits(1, kTop),
                                   TExtended(0.5),
                                   X(kTop + 1, -64),
                                   TExtended(1.0),
                                   TExtended::FromBits(0x7FFE, kAllOnes),
                                   TExtended(HUGE_VAL)};
    const int n = static_cast<int>(std::size(ascending));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " < " << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " == " << j;
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j) << i << " >= " << j;
        }
    }
}

TEST(Extended, ConversionToDoubleRoundsOnce) {
    const struct {
        TExtended value;
        double expected;
    } cases[] = {
        {X(kTop + (kTop >> 53), -63), 1.0},                           // 1 + 2^-53: a tie, to even
        {X(kTop + 3 * (kTop >> 53), -63), 1.0 + 0x1p-51},             // 1 + 3 * 2^-53: a tie, up
        {X(kTop + (kTop >> 53) + 1, -63), 1.0 + 0x1p-52},             // above the tie
        {X(kAllOnes, -63), 2.0},                                      // carries into the exponent
        {X(1, -1075), 0.0},                                           // half the smallest: to 0
        {X(3, -1076), 0x1p-1074},                                     // 0.75 of it: up
        {X(kTop + 1, -1075 - 63), 0x1p-1074},                         // just above the half
        {X(3, -1075), 0x1p-1073},                                     // 1.5 units: a tie, to 2
        {X(5, -1075), 0x1p-1073},                                     // 2.5 units: a tie, to 2
        {X(kAllOnes, -1022 - 64), 0x1p-1022},                         // rounds up into the normals
        {X(kAllOnes, 1024 - 64), HUGE_VAL},                           // beyond the largest double
        {X((std::uint64_t{1} << 53) - 1, 971) + X(1, 970), HUGE_VAL}, // its half-unit tie
        {X((std::uint64_t{1} << 55) - 3, 969), 0x1.fffffffffffffp1023}, // below that tie
        {TExtended::FromBits(0, std::uint64_t{1} << 40), 0.0},          // an extended subnormal
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleBits(static_cast<double>(c.value)), DoubleBits(c.expected))
            << "case " << (&c - cases);
        EXPECT_EQ(DoubleBits(static_cast<double>(-c.value)), DoubleBits(-c.expected))
            << "case " << (&c - cases) << ", negated";
    }
}

TEST(Extended, NearestInt32HalvesToEven) {
    const struct {
        TExtended value;
        bool fits;
        std::int32_t expected;
    } cases[] = {
        {TExtended(2.5), true, 2},
        {TExtended(3.5), true, 4},
        {TExtended(-0.5), true, 0},
        {TExtended(-1.5), true, -2},
        {TExtended(0.49999999999999994), true, 0},
        {X(kTop + 1, -64), true, 1}, // just above one half
        {X(1, -16000), true, 0},
        {TExtended::FromBits(0, 1), true, 0},
        {TExtended(2147483647.4), true, 2147483647},
        {TExtended(2147483647.5), false, 0},
        {TExtended(-2147483648.5), true, -2147483647 - 1},
        {TExtended(-2147483648.6), false, 0},
        {TExtended(262.5), true, 262},
        {TExtended(287.5), true, 288},
        {TExtended(1e300), false, 0},
        {TExtended(HUGE_VAL), false, 0},
        {TExtended() / TExtended(), false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t result = 12345;
        EXPECT_EQ(c.value.ToInt32Nearest(result), c.fits) << "case " << (&c - cases);
        EXPECT_EQ(result, c.fits ? c.expected : 12345) << "case " << (&c - cases);
    }
}

TEST(Extended, ConstantsAreTheExactValuesGiven) {
    EXPECT_TRUE(SameBits(TExtended::FromParts(false, 0xC90FDAA22168C235, -62),
                         TExtended::FromBits(0x4000, 0xC90FDAA22168C235)));
    EXPECT_TRUE(SameBits(TExtended::FromParts(true, 3, 0), TExtended(-3.0)));
    EXPECT_TRUE(SameBits(TExtended::FromParts(false, 1, -1074), TExtended(0x1p-1074)));
}

#if HAVE_X87_LONG_DOUBLE

// ---- Bit for bit against the x87 ----

using testing_support::FromLongDouble;
using testing_support::ToLongDouble;

::testing::AssertionResult SameAsHardware(TExtended actual, long double expected) {
    if (std::isnan(expected) && actual.IsNaN()) return ::testing::AssertionSuccess();
    return SameBits(actual, FromLongDouble(expected));
}

// Operands of the kinds the core meets and of the hard kinds: doubles, any extended value,
// short significands (whose products and sums are often exact ties), all-ones significands
// (carries), neighbours of another operand (cancellation), and the ends of the range.
class TOperands {
  public:
    explicit TOperands(std::uint64_t seed) : random_(seed) {}

    long double Any() {
        switch (random_() % 8) {
        case 0:
            return Double();
        case 1:
            return Make(random_() | kTop, Exponent(40));
        case 2:
            return Make(Short(), Exponent(40));
        case 3:
            return Make(kAllOnes << (random_() % 3), Exponent(40));
        case 4:
            return Make(random_() | kTop, Exponent(16382));
        case 5:
            return Make(random_() | kTop,
                        static_cast<int>(random_() % 200) + 16183); // near the top
        case 6:
            return Make(random_() | kTop,
                        static_cast<int>(random_() % 200) - 16382); // near the bottom
        default:
            return Make(random_() >> (1 + random_() % 63), -16382); // subnormal
        }
    }

    // A neighbour of `value`: a few units in its last place away, or scaled by a power of two.
    long double Near(long double value) {
        const TExtended x = FromLongDouble(value);
        std::uint64_t significand = x.Significand() + (random_() % 9) - 4;
        if (significand < kTop) significand = x.Significand();
        long double result = ToLongDouble(TExtended::FromBits(x.SignExponent(), significand));
        result = std::ldexp(result, static_cast<int>(random_() % 130) - 65);
        return (random_() & 1) != 0 ? -result : result;
    }

    double Double() {
        for (;;) {
            const double value = DoubleFromBits(random_());
            if (!std::isnan(value)) return value;
        }
    }

    std::uint64_t Bits() { return random_(); }

  private:
    long double Make(std::uint64_t significand, int exponent) {
        if (significand == 0) significand = 1;
        const bool negative = (random_() & 1) != 0;
        const int biased = exponent + 16383;
        if (exponent == -16382 && significand < kTop) {
            return ToLongDouble(TExtended::FromBits(negative ? 0x8000 : 0, significand));
        }
        return ToLongDouble(TExtended::FromBits(
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand | kTop));
    }
    int Exponent(int range) { return static_cast<int>(random_() % (2 * range + 1)) - range; }
    std::uint64_t Short() {
        const int bits = 1 + static_cast<int>(random_() % 40);
        return (random_() | 1) << (64 - bits) | kTop;
    }
    std::mt19937_64 random_;
};

TEST(ExtendedAgainstX87, FieldLayoutAndConstants) {
    EXPECT_TRUE(SameAsHardware(TExtended(1.0), 1.0L));
    EXPECT_TRUE(SameAsHardware(TExtended(-0x1p-1074), -0x1p-1074L));
    EXPECT_TRUE(SameAsHardware(TExtended::FromBits(0, 1), 0x1p-16445L));
    // The core's constants, written as significand and exponent, are the compiler's literals.
    EXPECT_EQ(ToLongDouble(fp::kPi), 3.14159265358979323846264338327950288L);
    EXPECT_EQ(ToLongDouble(fp::kOneOver180), 1.0L / 180.0L);
    EXPECT_EQ(ToLongDouble(fp::kFourFifths), 0.8L);
}

TEST(ExtendedAgainstX87, ArithmeticOnMillionsOfOperands) {
    TOperands operands(20240613);
    int failures = 0;
    auto check = [&](const char* op, TExtended actual, long double expected, long double a,
                     long double b) {
        if (failures >= 10 || SameAsHardware(actual, expected)) return;
        ++failures;
        ADD_FAILURE() << op << " of " << std::hexfloat << a << " and " << b << ": "
                      << SameAsHardware(actual, expected).message();
    };
    for (int k = 0; k < Sampled(1000000); ++k) {
        const long double a = operands.Any();
        const long double b = (k % 3 == 0) ? operands.Near(a) : operands.Any();
        const TExtended x = FromLongDouble(a), y = FromLongDouble(b);
        check("+", x + y, a + b, a, b);
        check("-", x - y, a - b, a, b);
        check("*", x * y, a * b, a, b);
        check("/", x / y, a / b, a, b);
        check("sqrt", FromLongDouble(std::fabs(a)).SquareRoot(), std::sqrt(std::fabs(a)), a, 0);
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, EveryPairOfSpecialOperands) {
    // Signed zeros, infinities, a NaN, subnormals, the ends of the normal range and ordinary
    // values: 0/0, x/0, inf - inf, 0 * inf, sqrt of negatives and the signs of zero results among
    // them.
    const long double specials[] = {0.0L,
                                    -0.0L,
                                    HUGE_VALL,
                                    -HUGE_VALL,
                                    std::nanl(""),
                                    1.0L,
                                    -1.0L,
                                    3.0L,
                                    -0.75L,
                                    0x1p-16445L,
                                    -0x1p-16445L,
                                    0x1.8p-16440L,
                                    0x1p-16382L,
                                    -0x1.fffffffffffffffep-16383L,
                                    0x1.fffffffffffffffep16383L,
                                    -0x1.fffffffffffffffep16383L,
                                    0x1p16383L,
                                    0x1p-1074L,
                                    0x1.fffffffffffffp1023L};
    int failures = 0;
    auto check = [&](const char* op, TExtended actual, long double expected, long double a,
                     long double b) {
        if (SameAsHardware(actual, expected)) return;
        ++failures;
        ADD_FAILURE() << std::hexfloat << a << " " << op << " " << b << ": "
                      << SameAsHardware(actual, expected).message();
    };
    for (long double a : specials) {
        const TExtended x = FromLongDouble(a);
        check("sqrt", x.SquareRoot(), std::sqrt(a), a, 0);
        check("neg", -x, -a, a, 0);
        for (long double b : specials) {
            const TExtended y = FromLongDouble(b);
            check("+", x + y, a + b, a, b);
            check("-", x - y, a - b, a, b);
            check("*", x * y, a * b, a, b);
            check("/", x / y, a / b, a, b);
            EXPECT_EQ(x < y, a < b) << std::hexfloat << a << " < " << b;
            EXPECT_EQ(x == y, a == b) << std::hexfloat << a << " == " << b;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, OperationsOnDoublesAsTheCoreMakesThem) {
    // The core's own pattern: doubles in, products and sums in extended, a double out.
    TOperands operands(77);
    int failures = 0;
    for (int k = 0; k < 1000000 && failures < 10; ++k) {
        const double p = operands.Double(), m = operands.Double(), r = operands.Double();
        const long double hardware = static_cast<long double>(p) * m + r;
        const TExtended software = TExtended(p) * m + r;
        if (!SameAsHardware(software, hardware)) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << p << " * " << m << " + " << r;
        }
        if (!std::isnan(hardware) && DoubleBits(static_cast<double>(software)) !=
                                         DoubleBits(static_cast<double>(hardware))) {
            ++failures;
            ADD_FAILURE() << "to double: " << std::hexfloat << p << " * " << m << " + " << r;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, ConversionToDoubleAroundTheSubnormals) {
    TOperands operands(5);
    int failures = 0;
    for (int k = 0; k < 1000000 && failures < 10; ++k) {
        // Values from 2^-1140 to 2^-1000, and near the top of the double range.
        const std::uint64_t significand = operands.Bits() | kTop;
        const int exponent = (k % 4 == 0) ? 960 + static_cast<int>(operands.Bits() % 70)
                                          : -1140 + static_cast<int>(operands.Bits() % 140);
        const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
        const double expected = static_cast<double>(value);
        const double actual = static_cast<double>(FromLongDouble(value));
        if (DoubleBits(actual) != DoubleBits(expected)) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << value << ": " << actual << " against " << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, NearestInt32AsTheHardwareRounds) {
    TOperands operands(11);
    int failures = 0;
    for (int k = 0; k < 1000000 && failures < 10; ++k) {
        // Halves, quarters and arbitrary values near and beyond the 32-bit edges.
        const int kind = k % 3;
        long double value;
        if (kind == 0) {
            value =
                static_cast<long double>(static_cast<std::int64_t>(operands.Bits() % (1ull << 34)) -
                                         (std::int64_t{1} << 33)) /
                4;
        } else if (kind == 1) {
            value = std::ldexp(static_cast<long double>(operands.Bits() | kTop),
                               -static_cast<int>(operands.Bits() % 80));
            if ((operands.Bits() & 1) != 0) value = -value;
        } else {
            value = operands.Any();
        }
        const long double rounded = std::nearbyint(value);
        const bool fits = rounded >= -2147483648.0L && rounded <= 2147483647.0L;
        std::int32_t actual = 0;
        const bool actualFits = FromLongDouble(value).ToInt32Nearest(actual);
        if (actualFits != fits || (fits && actual != static_cast<std::int32_t>(rounded))) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << value;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, ComparisonsAsTheHardwareCompares) {
    TOperands operands(3);
    int failures = 0;
    for (int k = 0; k < 1000000 && failures < 10; ++k) {
        const long double a = operands.Any();
        const long double b = (k % 2 == 0) ? operands.Near(a) : operands.Any();
        const TExtended x = FromLongDouble(a), y = FromLongDouble(b);
        if ((x < y) != (a < b) || (x == y) != (a == b) || (x > y) != (a > b) ||
            (x <= y) != (a <= b)) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << a << " against " << b;
        }
    }
    EXPECT_EQ(failures, 0);
}

#endif

} // namespace
