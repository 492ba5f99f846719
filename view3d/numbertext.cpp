#include "numbertext.h"

#include "floatfault.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C locale, so that strtold reads "." whatever the desktop's settings are.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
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
    // strtold rounds the decimal correctly to the 64-bit significand; Store then rounds to double.
    const long double value = strtold_l(number.text.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) throw EFloatFault(EFloatFault::TKind::Overflow);
    return fp::Store(value);
}

namespace {

// The decimal digits of |value| rounded once, ties to even: to 17 decimal places below 10,
// to 18 significant digits from 10 on. Returns the integer digits and the fraction digits.
void ExpandDecimal(double magnitude, std::string& integer, std::string& fraction) {
    char buffer[400];
    if (magnitude < 10) {
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 17)
                .ptr;
        const std::string text(buffer, end);
        const std::size_t point = text.find('.');
        integer = text.substr(0, point);
        fraction = text.substr(point + 1);
        return;
    }
    // d.ddddddddddddddddde+X with X >= 1: move the point X places to the right.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17)
            .ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (integerDigits >= digits.size()) {
        integer = digits + std::string(integerDigits - digits.size(), '0');
        fraction.clear();
    } else {
        integer = digits.substr(0, integerDigits);
        fraction = digits.substr(integerDigits);
    }
}

} // namespace

std::string FormatTwoDecimals(double value) {
    std::string integer, fraction;
    ExpandDecimal(std::fabs(value), integer, fraction);
    fraction.resize(3, '0');

    // Cut after the second decimal; a third decimal of 5 or more carries leftwards.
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
    std::size_t firstNonZero = 0;
    while (firstNonZero + 3 < digits.size() && digits[firstNonZero] == '0') ++firstNonZero;
    digits.erase(0, firstNonZero);

    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += '.';
    text += digits.substr(digits.size() - 2);
    return text;
}
