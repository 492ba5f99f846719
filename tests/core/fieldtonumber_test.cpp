#include "floatfault.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct TTextCase {
    const char* text;
    double value;
};

// The form of a number, and texts that break it: the part before the break gives the value.
const TTextCase kTextCases[] = {
    {"  -3.25", -3.25},
    {"2.5E-1", 0.25},
    {"1e3", 1000},
    {"1E+2", 100},
    {"5.", 5},
    {".5", 0.5},
    {"-.5", -0.5},
    {"+4", 4},
    {"007", 7},
    {"0.1", 0.1},
    {"-7", -7},
    {"30", 30},
    {"", 0},
    {"+", 0},
    {"-", 0},
    {".", 0},
    {"e5", 0},
    {"1,5", 1},
    {"abc", 0},
    {"-7 ", -7},
    {"1e", 1},
    {"1e+", 1},
    {"2.5e-", 2.5},
    {" 1", 1},
    {"\t1", 0},
    {"1 2", 1},
    {"--1", 0},
    {"3x", 3},
    {"1e-400", 0},
    {"1e-5000", 0},
    {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
};

TEST(FieldToNumber, TableOfTexts) {
    for (const TTextCase& c : kTextCases) {
        EXPECT_EQ(FieldToNumber(c.text), c.value) << "\"" << c.text << "\"";
    }
}

TEST(FieldToNumber, TinyMagnitudesGiveASubnormal) {
    const double value = FieldToNumber("1e-320");
    EXPECT_GT(value, 0);
    EXPECT_LT(value, std::numeric_limits<double>::min());
    EXPECT_EQ(value, 1e-320);
}

TEST(FieldToNumber, ValuesBeyondTheDoubleRangeOverflow) {
    for (const char* text : {"1e400", "-1e400", "1e5000", "2e308", "  -1.8e308"}) {
        SCOPED_TRACE(text);
        try {
            FieldToNumber(text);
            ADD_FAILURE() << "no fault";
        } catch (const EFloatFault& fault) {
            EXPECT_EQ(fault.Kind(), EFloatFault::TKind::Overflow);
            EXPECT_EQ(std::string(fault.what()), "Floating point overflow");
        }
    }
    EXPECT_EQ(FieldToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(FieldToNumber, RoundsFirstToExtendedPrecisionThenToDouble) {
    // 1 + 2^-53 is halfway between 1 and the next double. A trailing 1 puts these texts just
    // above that half, but by far less than half a unit of the 64-bit significand: the extended
    // value is the half itself, which then goes to the even double, 1. Rounding straight to
    // double would give 1 + 2^-52.
    EXPECT_EQ(FieldToNumber("1.000000000000000111022302462515654042363166809082031251"), 1.0);
    // Likewise just below 1 + 3 * 2^-53, whose even neighbour is the upper one, 1 + 2^-51.
    EXPECT_EQ(FieldToNumber("1.0000000000000003330669073875469621270895004272460937499"),
              1.0 + std::ldexp(1.0, -51));
    // Far enough from the half for the 64-bit significand to see it: rounded as usual.
    EXPECT_EQ(FieldToNumber("1.0000000000000001111"), 1.0 + std::ldexp(1.0, -52));
}

// Sets LC_ALL for one test and puts the previous locale back afterwards.
class CommaLocale : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                return;
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
        GTEST_SKIP()
            << "no locale with a comma as decimal point is installed (Debian: locales-all)";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

  private:
    std::string previous_;
};

TEST_F(CommaLocale, DecimalPointStaysAPoint) {
    EXPECT_EQ(FieldToNumber("  -3.25"), -3.25);
    EXPECT_EQ(FieldToNumber("2.5E-1"), 0.25);
    EXPECT_EQ(FieldToNumber("1,5"), 1);
    EXPECT_EQ(FormatTwoDecimals(12.345), "12.35");
    EXPECT_EQ(FormatTwoDecimals(-1234.5), "-1234.50");
}

} // namespace
