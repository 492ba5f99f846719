#include "numbertext.h"

#include "bigint.h"
#include "decimalreader.h"
#include "floatfault.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest leading part of `text` that has the form of a number, without its leading blanks,
// and whether it holds any digit.
struct TNumberPrefix {
    std::string text;
    bool hasDigits = false;
};

TNumberPrefix ScanNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool hasDigits = false;
    while (i < text.size() && IsDigit(text[i])) ++i, hasDigits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, hasDigits = true;
    }
    // The exponent counts only with at least one digit; otherwise the number ends before "E".
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return {std::string(text.substr(start, i - start)), hasDigits};
}

} // namespace

double FieldToNumber(std::string_view text) {
    const TNumberPrefix number = ScanNumber(text);
    if (!number.hasDigits) return 0.0;
    // Rounded to the 64-bit significand first, then by Store to double, which faults with an
    // overflow on an infinity or a value beyond the double range. The reader knows no locale: the
    // point is always ".".
    return fp::Store(fp::ReadDecimal(number.text));
}

namespace {

// The exact decimal expansion of a finite, non-negative double m * 2^e: the integer digits (at
// least one) and every fraction digit (none when e >= 0), from the digits of m * 2^e or m * 5^-e.
void ExactDecimal(double magnitude, std::string& integer, std::string& fraction) {
    int exponent = 0;
    const double normalised = std::frexp(magnitude, &exponent); // in [0.5, 1), or 0
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(normalised, 53));
    exponent -= 53;
    while (mantissa != 0 && mantissa % 2 == 0 && exponent < 0) mantissa /= 2, ++exponent;

    TBigInt digits(mantissa);
    if (exponent >= 0) {
        integer = digits.ShiftLeft(exponent).ToDecimal();
        fraction.clear();
        return;
    }
    // m * 2^e = m * 5^-e / 10^-e: the digits of m * 5^-e with -e of them after the point.
    const auto places = static_cast<std::size_t>(-exponent);
    std::string all = digits.MultiplyPowerOfFive(-exponent).ToDecimal();
    if (all.size() <= places) all.insert(0, places + 1 - all.size(), '0');
    integer = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
}

// Adds one to the last of the digits before `end`, the carry turning '9's into '0's. Returns true
// when the carry ran out of digits and put a new leading "1" in front.
bool AddOneAt(std::string& digits, std::size_t end) {
    std::size_t k = end;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
        digits.insert(digits.begin(), '1');
        return true;
    }
    ++digits[k - 1];
    return false;
}

// Rounds the digit string to its first `keep` digits, ties to even, on the exact digits: the
// dropped ones become zeros. Returns true when the carry ran out of digits (a new leading "1").
bool RoundDigitsHalfEven(std::string& digits, std::size_t keep) {
    if (keep >= digits.size()) return false;
    const char first = digits[keep];
    const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool lastOdd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (restNonZero || lastOdd));
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(keep), digits.end(), '0');
    if (!up) return false;
    return AddOneAt(digits, keep);
}

// The decimal digits of |value| rounded once, ties to even: to 17 decimal places below 10,
// to 18 significant digits from 10 on. Returns the integer digits and the fraction digits.
void ExpandDecimal(double magnitude, std::string& integer, std::string& fraction) {
    ExactDecimal(magnitude, integer, fraction);
    // Below 10 the integer is one digit, so 17 places are 18 digits; from 10 on the integer has
    // no leading zero and 18 digits are 18 significant digits.
    const std::size_t keep = 18;
    std::string digits = integer + fraction;
    if (digits.size() < keep) digits.resize(keep, '0');
    const std::size_t integerDigits = integer.size() + (RoundDigitsHalfEven(digits, keep) ? 1 : 0);
    integer = digits.substr(0, integerDigits);
    fraction = digits.substr(integerDigits);
}

} // namespace

std::string FormatTwoDecimals(double value) {
    std::string integer, fraction;
    ExpandDecimal(std::fabs(value), integer, fraction);
    fraction.resize(3, '0');

    // Cut after the second decimal; a third decimal of 5 or more carries leftwards.
    std::string digits = integer + fraction.substr(0, 2);
    if (fraction[2] >= '5') AddOneAt(digits, digits.size());
    std::size_t firstNonZero = 0;
    while (firstNonZero + 3 < digits.size() && digits[firstNonZero] == '0') ++firstNonZero;
    digits.erase(0, firstNonZero);

    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += '.';
    text += digits.substr(digits.size() - 2);
    return text;
}
