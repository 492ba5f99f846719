#include "decimalreader.h"

#include "bigint.h"
#include "binaryrounding.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace fp {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this many significant digits only whether a further digit is nonzero matters: every
// rounding boundary of the extended format (a midpoint of two neighbours, down to the subnormals)
// has fewer significant decimal digits (at most 11516), so a value that agrees with it in that
// many digits and goes on is on the same side of it as one more nonzero digit.
constexpr std::size_t kMaxDigits = 12000;

// |value| below 10^-4952 rounds to zero, from 10^4933 on it is beyond the largest value; the
// exponent is kept within these bounds, however long its text.
constexpr std::int64_t kExponentCap = 1000000000;

TBigInt FromDigits(const std::string& digits) {
    TBigInt value;
    std::size_t k = 0;
    // The first group takes the odd digits, the rest nine at a time.
    const std::size_t first = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
    for (std::size_t end = first; k < digits.size(); end += 9) {
        std::uint32_t group = 0, scale = 1;
        for (; k < end; ++k) {
            group = group * 10 + static_cast<std::uint32_t>(digits[k] - '0');
            scale *= 10;
        }
        value.MultiplySmall(scale).AddSmall(group);
    }
    return value;
}

// Rounds the integer times 2^exponent, from its leading 128 bits and whether any other is set.
TExtended RoundBig(bool negative, const TBigInt& value, int exponent) {
    const int width = value.BitLength();
    if (width <= 128) {
        const UInt128 all = UInt128{value.BitsBelow(128, 64)} << 64 | value.BitsBelow(64, 64);
        return RoundToExtended(negative, all, exponent, false);
    }
    const UInt128 leading =
        UInt128{value.BitsBelow(width, 64)} << 64 | value.BitsBelow(width - 64, 64);
    return RoundToExtended(negative, leading, exponent + width - 128,
                           value.AnyBitBelow(width - 128));
}

} // namespace

TExtended ReadDecimal(std::string_view number) {
    std::size_t i = 0;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;

    // The significant digits, at most kMaxDigits of them; the value is their integer times
    // 10^(written exponent - fraction digits + digits left out).
    std::string digits;
    std::int64_t exponent = 0;
    bool dropped = false; // a nonzero digit left out
    auto take = [&](char c) {
        if (digits.empty() && c == '0') return; // a leading zero
        if (digits.size() < kMaxDigits) {
            digits += c;
        } else {
            ++exponent;
            dropped = dropped || c != '0';
        }
    };
    for (; i < number.size() && IsDigit(number[i]); ++i) take(number[i]);
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            take(number[i]);
            --exponent;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool down = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        std::int64_t written = 0;
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            written = written * 10 + (number[i] - '0');
            if (written > kExponentCap) written = kExponentCap;
        }
        exponent += down ? -written : written;
    }
    const TExtended zero = negative ? -TExtended() : TExtended();
    if (digits.empty()) return zero;
    if (dropped) {
        digits += '1'; // stands for all the nonzero rest
        --exponent;
    }
    while (digits.back() == '0') digits.pop_back(), ++exponent;

    // value = digits * 10^exponent, of magnitude from 10^(magnitude - 1) up to 10^magnitude.
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
    if (magnitude - 1 >= 4933) return negative ? -TExtended(HUGE_VAL) : TExtended(HUGE_VAL);
    if (magnitude <= -4952) return zero;

    TBigInt x = FromDigits(digits);
    if (exponent >= 0) {
        const int e = static_cast<int>(exponent);
        x.MultiplyPowerOfFive(e);
        return RoundBig(negative, x, e); // 10^e = 5^e * 2^e
    }
    // digits / 10^f = (digits / 5^f) * 2^-f: a quotient of 66 or 67 bits and whether it is exact.
    const int f = static_cast<int>(-exponent);
    TBigInt y(1);
    y.MultiplyPowerOfFive(f);
    const int shift = x.BitLength() - y.BitLength() - 66;
    if (shift < 0) {
        x.ShiftLeft(-shift);
    } else {
        y.ShiftLeft(shift);
    }
    UInt128 quotient = 0;
    for (int bit = 67; bit >= 0; --bit) {
        TBigInt step = y;
        step.ShiftLeft(bit);
        if (x.Compare(step) >= 0) {
            x.Subtract(step);
            quotient |= UInt128{1} << bit;
        }
    }
    return RoundToExtended(negative, quotient, shift - f, !x.IsZero());
}

} // namespace fp
