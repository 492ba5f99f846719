#include "bits.h"
#include "numbertext.h"
#include "sampled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#include <cstdlib>
#endif

using testing_support::DoubleFromBits;
using testing_support::Sampled;

namespace {

struct TFormatCase {
    double value;
    const char* text;
};

const TFormatCase kFormatCases[] = {
    {7, "7.00"},
    {-7, "-7.00"},
    {12.345, "12.35"}, // the double lies above 12.345
    {2.675, "2.67"},   // the double lies below 2.675
    {0.125, "0.13"},   // an exact tie rounds up
    {0.015, "0.02"},   // below 0.015 by less than 1e-18: the 17-place rounding reaches the 5
    {0.045, "0.05"},   // likewise, 1.7e-18 below
    {0.995, "1.00"},   // likewise, and the carry adds an integer digit
    {1.005, "1.00"},   // 1.1e-16 below: too far to be rounded up
    {123.456, "123.46"},
    {9.999, "10.00"},
    {-9.999, "-10.00"},
    {99.996, "100.00"},
    {99.995, "100.00"},
    {9.995, "9.99"},
    {999.999, "1000.00"},
    {0, "0.00"},
    {-0.0, "-0.00"},
    {-0.001, "-0.00"},
    {0.004, "0.00"},
    {0.005, "0.01"},
    {10.005, "10.01"},
    {0.5, "0.50"},
    {17, "17.00"},
    {-1234.5, "-1234.50"},
    {1e20, "100000000000000000000.00"},
    // From 10 on the expansion keeps 18 significant digits, ties to even, before the cut.
    {1000000000000000.625, "1000000000000000.62"},
    {1000000000000000.375, "1000000000000000.38"},
    {1000000000000000.125, "1000000000000000.12"},
    {99999999999999.984375, "99999999999999.98"},
    {1152921504606846976.0, "1152921504606846980.00"}, // 2^60, 19 digits
};

TEST(FormatTwoDecimals, TableOfValues) {
    for (const TFormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatTwoDecimals(c.value), c.text) << "value " << c.value;
    }
}

TEST(FormatTwoDecimals, NegativeValuesAreTheirMagnitudeWithAMinus) {
    for (const TFormatCase& c : kFormatCases) {
        if (std::signbit(c.value)) continue;
        EXPECT_EQ(FormatTwoDecimals(-c.value), std::string("-") + c.text) << "value " << -c.value;
    }
}

#if defined(__cpp_lib_to_chars)
// A second expansion, from the standard library's correctly rounded fixed and scientific
// formatting, with the same cut after the second decimal. Where the standard library has no
// floating-point to_chars (emscripten's), the integer-only expansion has no peer to meet.
std::string CharconvTwoDecimals(double value) {
    char buffer[400];
    const double magnitude = std::fabs(value);
    std::string integer, fraction;
    if (magnitude < 10) {
        const char* const end =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 17)
                .ptr;
        const std::string text(static_cast<const char*>(buffer), end);
        integer = text.substr(0, text.find('.'));
        fraction = text.substr(text.find('.') + 1);
    } else {
        const char* const end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                              std::chars_format::scientific, 17)
                                    .ptr;
        const std::string text(static_cast<const char*>(buffer), end);
        const std::size_t e = text.find('e');
        const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const auto integerDigits = static_cast<std::size_t>(std::atoi(text.c_str() + e + 1)) + 1;
        integer = digits.substr(0, std::min(integerDigits, digits.size()));
        integer.resize(integerDigits, '0');
        fraction = integerDigits < digits.size() ? digits.substr(integerDigits) : "";
    }
    fraction.resize(3, '0');
    std::string digits = integer + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        if (k == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[k - 1];
        }
    }
    while (digits.size() > 3 && digits[0] == '0') digits.erase(0, 1);
    std::string text = std::signbit(value) ? "-" : "";
    text.append(digits, 0, digits.size() - 2).append(1, '.').append(digits, digits.size() - 2);
    return text;
}

TEST(FormatTwoDecimals, MatchesTheCharconvExpansionOnRandomDoubles) {
    std::mt19937_64 random(20240612);
    int mismatches = 0;
    // Any finite bit pattern: every exponent, subnormals included, both signs.
    for (int k = 0; k < Sampled(200000); ++k) {
        const double value = DoubleFromBits(random());
        if (!std::isfinite(value)) continue;
        if (FormatTwoDecimals(value) != CharconvTwoDecimals(value) && ++mismatches <= 10) {
            ADD_FAILURE() << "bits " << std::hexfloat << value;
        }
    }
    // Values a world window has: hundredths and thousandths off by a few units in the last place.
    std::uniform_int_distribution<std::int64_t> thousandths(-100000000, 100000000);
    std::uniform_int_distribution<int> nudge(-3, 3);
    for (int k = 0; k < 200000; ++k) {
        double value = static_cast<double>(thousandths(random)) / 1000;
        for (int n = nudge(random); n != 0; n += n < 0 ? 1 : -1) {
            value = std::nextafter(value, n < 0 ? -1e300 : 1e300);
        }
        if (FormatTwoDecimals(value) != CharconvTwoDecimals(value) && ++mismatches <= 10) {
            ADD_FAILURE() << "value " << std::hexfloat << value;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FormatTwoDecimals, MatchesTheCharconvExpansionOnExactTies) {
    std::mt19937_64 random(7);
    int mismatches = 0;
    auto check = [&](double value) {
        if (FormatTwoDecimals(value) != CharconvTwoDecimals(value) && ++mismatches <= 10) {
            ADD_FAILURE() << "value " << std::hexfloat << value;
        }
    };
    // Below 10: j / 2^18 with j odd ends in a 5 at the 18th place, a tie for the 17-place rounding.
    std::uniform_int_distribution<std::uint64_t> below10(0, (std::uint64_t{10} << 18) - 1);
    for (int k = 0; k < 50000; ++k)
        check(std::ldexp(static_cast<double>(below10(random) | 1), -18));
    // From 10 on: d integer digits and 19 - d binary places give exactly 19 significant digits
    // ending in 5, a tie for the 18-digit rounding (possible only below 2^53).
    for (int d = 2; d <= 16; ++d) {
        const int places = 19 - d;
        const double low = std::pow(10.0, d - 1);
        std::uniform_int_distribution<std::uint64_t> integer(
            static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(low * 10) - 1);
        std::uniform_int_distribution<std::uint64_t> part(0, (std::uint64_t{1} << places) - 1);
        for (int k = 0; k < 2000; ++k) {
            const double value = static_cast<double>(integer(random)) +
                                 std::ldexp(static_cast<double>(part(random) | 1), -places);
            if (std::ldexp(value, places) != std::floor(std::ldexp(value, places))) continue;
            check(value);
            check(-value);
        }
    }
    // Ties of the cut after the second decimal: eighths.
    for (int eighths = -80000; eighths <= 80000; ++eighths) check(eighths / 8.0);
    EXPECT_EQ(mismatches, 0);
}
#endif

} // namespace
