// The core's own sine and cosine: exact values that hold on every target, and, natively, the C
// library's results on a few million arguments, which they must meet within one unit in the last
// place (the library is not correctly rounded everywhere; the core's routines are, nearly).
#include "bits.h"
#include "extconstants.h"
#include "floatfault.h"
#include "sinecosine.h"
#include "x87bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>

using testing_support::DoubleBits;
using testing_support::DoubleFromBits;

namespace {

TEST(SineCosine, ZerosKeepTheirSign) {
    EXPECT_EQ(DoubleBits(fp::Sin(0.0)), DoubleBits(0.0));
    EXPECT_EQ(DoubleBits(fp::Sin(-0.0)), DoubleBits(-0.0));
    EXPECT_EQ(fp::Cos(0.0), 1.0);
    EXPECT_EQ(fp::Cos(-0.0), 1.0);
    EXPECT_TRUE(fp::SinExt(-0.0) == 0 && std::signbit(static_cast<double>(fp::SinExt(-0.0))));
    EXPECT_TRUE(fp::CosExt(0.0) == 1);
}

TEST(SineCosine, NonFiniteArgumentsGiveNaN) {
    for (double x : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(std::isnan(fp::Sin(x)));
        EXPECT_TRUE(std::isnan(fp::Cos(x)));
        EXPECT_TRUE(fp::SinExt(x) != fp::SinExt(x)); // NaN
    }
}

// Correctly rounded values known independently of any library.
TEST(SineCosine, KnownValues) {
    const double pi = 3.141592653589793; // pi - this = 1.2246467991473531772e-16
    const struct {
        double x, sine, cosine;
    } cases[] = {
        {pi, 1.2246467991473532e-16, -1.0},
        {pi / 2, 1.0, 6.123233995736766e-17},
        {1e22, -0.8522008497671888, 0.523214785395139}, // needs an exact reduction
        {1e-300, 1e-300, 1.0},
        {4.9406564584124654e-324, 4.9406564584124654e-324, 1.0},
        {1.0, 0.8414709848078965, 0.5403023058681398},
        {0.5, 0.479425538604203, 0.8775825618903728},
        {100.0, -0.5063656411097588, 0.8623188722876839},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        EXPECT_EQ(fp::Sin(c.x), c.sine);
        EXPECT_EQ(fp::Cos(c.x), c.cosine);
        EXPECT_EQ(fp::Sin(-c.x), -c.sine);
        EXPECT_EQ(fp::Cos(-c.x), c.cosine);
    }
}

TEST(SineCosine, OddAndEvenToTheLastBit) {
    std::mt19937_64 random(42);
    for (int k = 0; k < 20000; ++k) {
        const double x = DoubleFromBits(random() >> 1); // positive, any exponent
        if (!std::isfinite(x)) continue;
        ASSERT_EQ(DoubleBits(fp::Sin(-x)), DoubleBits(-fp::Sin(x))) << std::hexfloat << x;
        ASSERT_EQ(DoubleBits(fp::Cos(-x)), DoubleBits(fp::Cos(x))) << std::hexfloat << x;
        ASSERT_TRUE(fp::SinExt(-x) == -fp::SinExt(x)) << std::hexfloat << x;
    }
}

TEST(SineCosine, TheAnimationStep) {
    // pi/40: cos = 0.996917333733128, sin = 0.0784590957278449, both correctly rounded.
    EXPECT_EQ(fp::Cos(0.07853981633974483), 0.996917333733128);
    EXPECT_EQ(fp::Sin(0.07853981633974483), 0.07845909572784494);
}

#if HAVE_X87_LONG_DOUBLE

using testing_support::FromLongDouble;
using testing_support::ToLongDouble;

// Distance in units in the last place, across binades.
std::int64_t UlpsApart(double a, double b) {
    auto key = [](double v) {
        const auto magnitude = static_cast<std::int64_t>(DoubleBits(v) & ~(std::uint64_t{1} << 63));
        return std::signbit(v) ? -magnitude : magnitude;
    };
    const std::int64_t d = key(a) - key(b);
    return d < 0 ? -d : d;
}

std::int64_t UlpsApart(long double a, long double b) {
    auto key = [](long double v) {
        const fp::TExtended x = FromLongDouble(v);
        const int biased = x.SignExponent() & 0x7FFF;
        // Consecutive values differ by one: the leading bit is explicit in the x87 format.
        const __int128 magnitude =
            biased == 0 ? __int128{x.Significand()}
                        : (__int128{biased - 1} << 63) + static_cast<__int128>(x.Significand());
        return x.SignBit() ? -magnitude : magnitude;
    };
    const __int128 d = key(a) - key(b);
    return static_cast<std::int64_t>(d < 0 ? -d : d);
}

struct TTally {
    const char* name;
    long count = 0, different = 0;
    std::int64_t worst = 0;

    void Add(std::int64_t ulps) {
        ++count;
        if (ulps != 0) ++different;
        if (ulps > worst) worst = ulps;
    }
    ~TTally() {
        std::cout << "  " << name << ": " << different << " of " << count
                  << " differ from the C library, by at most " << worst << " unit(s)\n";
    }
};

// Arguments: within pi/4, moderate, the program's own angles (whole and hundredths of degrees
// through pi and 1/180 at extended precision), next to multiples of pi/2, tiny, and any double.
template <class F> void ForEachArgument(F check) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> quarter(-0.7853981633974483, 0.7853981633974483);
    std::uniform_real_distribution<double> moderate(-1000, 1000);
    for (int k = 0; k < 300000; ++k) check(quarter(random));
    for (int k = 0; k < 300000; ++k) check(moderate(random));
    for (int hundredths = -72000; hundredths <= 72000; ++hundredths) {
        check(static_cast<double>(static_cast<long double>(hundredths) / 100 *
                                  ToLongDouble(fp::kPi) * ToLongDouble(fp::kOneOver180)));
    }
    const long double halfPi = ToLongDouble(fp::kPi) / 2;
    for (int k = 1; k <= 100000; ++k) {
        const double x = static_cast<double>(k * halfPi);
        check(x);
        check(std::nextafter(x, 0.0));
        check(std::nextafter(x, 1e300));
    }
    for (int k = 0; k < 100000; ++k)
        check(
            std::ldexp(1.0 + (random() >> 12) * 0x1p-52, -static_cast<int>(random() % 1060) - 10));
    for (int k = 0; k < 300000; ++k) {
        const double x = DoubleFromBits(random());
        if (std::isfinite(x)) check(x);
    }
}

TEST(SineCosineAgainstTheCLibrary, DoubleWithinOneUnit) {
    TTally sine{"sin"}, cosine{"cos"};
    int failures = 0;
    ForEachArgument([&](double x) {
        const std::int64_t s = UlpsApart(fp::Sin(x), std::sin(x));
        const std::int64_t c = UlpsApart(fp::Cos(x), std::cos(x));
        sine.Add(s);
        cosine.Add(c);
        if ((s > 1 || c > 1) && ++failures <= 10) ADD_FAILURE() << std::hexfloat << x;
    });
    EXPECT_EQ(failures, 0);
    // A correctly rounded routine and a nearly correctly rounded one agree almost everywhere
    // (about one argument in a thousand differs).
    EXPECT_LT(sine.different * 200, sine.count);
    EXPECT_LT(cosine.different * 200, cosine.count);
}

TEST(SineCosineAgainstTheCLibrary, ExtendedWithinOneUnit) {
    TTally sine{"sinl"}, cosine{"cosl"};
    int failures = 0;
    ForEachArgument([&](double x) {
        const long double lx = x;
        const std::int64_t s = UlpsApart(ToLongDouble(fp::SinExt(x)), std::sin(lx));
        const std::int64_t c = UlpsApart(ToLongDouble(fp::CosExt(x)), std::cos(lx));
        sine.Add(s);
        cosine.Add(c);
        if ((s > 1 || c > 1) && ++failures <= 10) ADD_FAILURE() << std::hexfloat << x;
    });
    EXPECT_EQ(failures, 0);
    // The library's extended routines are further from correct rounding (about one in ninety).
    EXPECT_LT(sine.different * 20, sine.count);
    EXPECT_LT(cosine.different * 20, cosine.count);
}

#endif

} // namespace
