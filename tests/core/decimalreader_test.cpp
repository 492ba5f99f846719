// The decimal reader: values that follow from the rounding rule (on every target), and natively the
// C library's correctly rounded strtold, bit for bit, on random texts, on exact midpoints between
// neighbouring extended values written out in full, and at the ends of the range.
#include "bits.h"
#include "decimalreader.h"
#include "extended.h"
#include "sampled.h"
#include "x87bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using fp::ReadDecimal;
using fp::TExtended;

using testing_support::kTop;
using testing_support::SameBits;
using testing_support::Sampled;

namespace {

// Decimal digit strings: d * factor + addend, and the digits of n * 2^k or n * 5^k.
std::string MultiplyDigits(const std::string& digits, int factor, int addend = 0) {
    std::string result(digits.size(), '0');
    int carry = addend;
    for (std::size_t k = digits.size(); k-- > 0;) {
        const int product = (digits[k] - '0') * factor + carry;
        result[k] = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry != 0) {
        result.insert(result.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    return result;
}

// The exact decimal text of n * 2^k, n given by its digits.
std::string ExactText(std::string n, int k) {
    for (int j = 0; j < k; ++j) n = MultiplyDigits(n, 2);
    if (k >= 0) return n;
    for (int j = 0; j < -k; ++j) n = MultiplyDigits(n, 5);
    const auto places = static_cast<std::size_t>(-k);
    if (n.size() <= places) n.insert(0, places + 1 - n.size(), '0');
    return n.substr(0, n.size() - places) + "." + n.substr(n.size() - places);
}

TEST(ReadDecimal, RoundsToTheNearestSixtyFourBitValue) {
    const struct {
        const char* text;
        TExtended expected;
    } cases[] = {
        {"1", TExtended(1.0)},
        {"-2.5", TExtended(-2.5)},
        {"0.1", TExtended::FromParts(false, 0xCCCCCCCCCCCCCCCD, -67)},
        {"0.8", TExtended::FromParts(false, 0xCCCCCCCCCCCCCCCD, -64)},
        // 1 + 2^-64 exactly: a tie, to the even 1.
        {"1.0000000000000000000542101086242752217003726400434970855712890625", TExtended(1.0)},
        // A digit beyond it: above the tie.
        {"1.00000000000000000005421010862427522170037264004349708557128906250000000000001",
         TExtended::FromParts(false, kTop + 1, -63)},
        // Just below it.
        {"1.0000000000000000000542101086242752217003726400434970855712890624999999999999",
         TExtended(1.0)},
        // 1 + 3 * 2^-64: a tie, to the even 1 + 2^-62.
        {"1.0000000000000000001626303258728256651011179201304912567138671875",
         TExtended::FromParts(false, kTop + 2, -63)},
        {"12345678901234567890", TExtended::FromParts(false, 12345678901234567890u, 0)},
        // 2^64 + 1 needs 65 bits: a tie, to the even 2^64.
        {"18446744073709551617", TExtended::FromParts(false, 1, 64)},
        // 2^64 + 3: halfway between 2^64 + 2 (odd significand) and 2^64 + 4.
        {"18446744073709551619", TExtended::FromParts(false, kTop + 2, 1)},
        // 2^200 + 2^136 (+ 1): a tie in the 65th bit, decided by a bit 200 places down.
        {"1606938044258990275629074378272922849168826893285325497434112",
         TExtended::FromParts(false, 1, 200)},
        {"1606938044258990275629074378272922849168826893285325497434113",
         TExtended::FromParts(false, kTop + 1, 137)},
        {"-0", -TExtended()},
        {"0.000", TExtended()},
        {"-0e999999999999999999999", -TExtended()},
        {"1e-5000", TExtended()},
        {"-1e-5000", -TExtended()},
        {"1e5000", TExtended(HUGE_VAL)},
        {"-1e99999999999999999999", TExtended(-HUGE_VAL)},
        {"1e0000000000000000000000000003", TExtended(1000.0)},
        {"0.0000000000000000000000000000000000000000000000000000000001e58", TExtended(1.0)},
        {"10000000000000000000000000000000000000000000000000000000000e-57", TExtended(10.0)},
        {".5", TExtended(0.5)},
        {"5.", TExtended(5.0)},
        {"+.25E+1", TExtended(2.5)},
        // Below the smallest normal extended value the unit is 2^-16445.
        {"3.6451995318824746025e-4951", TExtended::FromBits(0, 1)},
        {"1.8225997659412373012e-4951", TExtended()},               // below half that unit
        {"1.8225997659412373013e-4951", TExtended::FromBits(0, 1)}, // above it
        {"1.18973149535723176502e4932", TExtended::FromBits(0x7FFE, ~std::uint64_t{0})},
        {"1.18973149535723176509e4932", TExtended(HUGE_VAL)}, // past the last tie
    };
    for (const auto& c : cases) EXPECT_TRUE(SameBits(ReadDecimal(c.text), c.expected)) << c.text;
}

TEST(ReadDecimal, DigitStringsOfAnyLength) {
    // 20000 digits: the value is decided by the first ones and whether a later one is nonzero.
    const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_TRUE(SameBits(ReadDecimal(tie + std::string(20000, '0')), TExtended(1.0)));
    EXPECT_TRUE(SameBits(ReadDecimal(tie + std::string(20000, '0') + "1"),
                         TExtended::FromParts(false, kTop + 1, -63)));
    EXPECT_TRUE(SameBits(ReadDecimal(std::string(20000, '0') + "7"), TExtended(7.0)));
    EXPECT_TRUE(SameBits(ReadDecimal("0." + std::string(20000, '0') + "1e20001"), TExtended(1.0)));
    EXPECT_TRUE(SameBits(ReadDecimal("3" + std::string(15000, '0') + "e-15000"), TExtended(3.0)));
}

// The midpoint (2m + 1) * 2^(e - 1) between m * 2^e and (m + 1) * 2^e, written out exactly: with
// e <= 0 its last digit is a 5 after the point.
std::string MidpointText(std::uint64_t m, int e) {
    return ExactText(MultiplyDigits(std::to_string(m), 2, 1), e - 1);
}

TEST(ReadDecimal, ExactMidpointsGoToTheEvenNeighbour) {
    std::mt19937_64 random(99);
    for (int k = 0; k < 300; ++k) {
        std::uint64_t m = random() | kTop;
        if (m == ~std::uint64_t{0}) m -= 2;
        const int e = -static_cast<int>(random() % 260);
        const std::string text = MidpointText(m, e);
        SCOPED_TRACE(text);
        const TExtended down = TExtended::FromParts(false, m, e);
        const TExtended up = TExtended::FromParts(false, m + 1, e);
        EXPECT_TRUE(SameBits(ReadDecimal(text), m % 2 == 0 ? down : up));
        EXPECT_TRUE(SameBits(ReadDecimal(text + "0000000000000000000000000001"), up));
        EXPECT_TRUE(SameBits(
            ReadDecimal(text.substr(0, text.size() - 1) + "4999999999999999999999"), down));
        EXPECT_TRUE(SameBits(ReadDecimal("-" + text), m % 2 == 0 ? -down : -up));
    }
}

#if HAVE_X87_LONG_DOUBLE

using testing_support::FromLongDouble;

TExtended Strtold(const std::string& text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return FromLongDouble(strtold_l(text.c_str(), nullptr, c));
}

// Random texts of the number form: short and long digit strings, with and without a point, and
// exponents over the whole range and around the double range.
std::string RandomText(std::mt19937_64& random) {
    std::string text;
    if (random() % 4 == 0) text += random() % 2 == 0 ? "-" : "+";
    const int length = random() % 8 == 0 ? 1 + static_cast<int>(random() % 800)
                                         : 1 + static_cast<int>(random() % 30);
    const int point = static_cast<int>(random() % (length + 2)) - 1;
    for (int k = 0; k < length; ++k) {
        if (k == point) text += '.';
        // Runs of zeros and nines make values near ties of the decimal digits.
        const int kind = static_cast<int>(random() % 10);
        text += kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 != 0) {
        text += random() % 2 == 0 ? 'e' : 'E';
        const int range = random() % 4 == 0 ? 5000 : 400;
        text += std::to_string(static_cast<int>(random() % (2 * range + 1)) - range);
    }
    return text;
}

TEST(ReadDecimalAgainstStrtold, RandomTexts) {
    std::mt19937_64 random(31);
    int failures = 0;
    for (int k = 0; k < Sampled(200000) && failures < 10; ++k) {
        const std::string text = RandomText(random);
        const ::testing::AssertionResult same = SameBits(ReadDecimal(text), Strtold(text));
        if (!same) {
            ++failures;
            ADD_FAILURE() << text << ": " << same.message();
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ReadDecimalAgainstStrtold, MidpointsAndTheirNeighbours) {
    std::mt19937_64 random(8);
    int failures = 0;
    for (int k = 0; k < Sampled(3000) && failures < 10; ++k) {
        // Midpoints down to the double range's bottom, written out exactly, then nudged by a
        // digit far down either way.
        // Neighbours of 64 bits, and of fewer (subnormal-like spacing of a shorter significand).
        const std::uint64_t m = random() | (random() % 4 == 0 ? 0 : kTop);
        const int e = -static_cast<int>(random() % 1200);
        const std::string exact = MidpointText(m, e);
        for (const std::string& text :
             {exact, exact + "00000000000000000000000000000000000000001",
              exact.substr(0, exact.size() - 1) + "49999999999999999999999999"}) {
            const ::testing::AssertionResult same = SameBits(ReadDecimal(text), Strtold(text));
            if (!same && ++failures <= 10) ADD_FAILURE() << text << ": " << same.message();
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ReadDecimalAgainstStrtold, EndsOfTheRange) {
    int failures = 0;
    const char* mantissas[] = {"1",
                               "1.18973149535723176502",
                               "1.18973149535723176508",
                               "3.64519953188247460252",
                               "1.82259976594123730126",
                               "9.99999",
                               "2.47032822920623272088",
                               "4.94065645841246544176",
                               "2.22507385850720138309",
                               "1.79769313486231580793"};
    for (const char* mantissa : mantissas) {
        for (int exponent = -5000; exponent <= 5000; ++exponent) {
            if (std::abs(exponent) > 330 && std::abs(std::abs(exponent) - 4940) > 20) continue;
            const std::string text = std::string(mantissa) + "e" + std::to_string(exponent);
            const ::testing::AssertionResult same = SameBits(ReadDecimal(text), Strtold(text));
            if (!same && ++failures <= 10) ADD_FAILURE() << text << ": " << same.message();
        }
    }
    EXPECT_EQ(failures, 0);
}

#endif

} // namespace
