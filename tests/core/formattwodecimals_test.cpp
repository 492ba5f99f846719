#include "numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

} // namespace
