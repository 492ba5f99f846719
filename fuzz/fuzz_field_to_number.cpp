// Any bytes into FieldToNumber: a finite double or the overflow fault, never anything else. The
// value is checked against the C library's correctly rounded reading of the longest leading part
// that has the number form, found here by a state machine of its own: the core's own decimal
// reader must give the C library's 64-bit value bit for bit, and FieldToNumber its double.
#include "decimalreader.h"
#include "floatfault.h"
#include "fuzzinput.h"
#include "numbertext.h"
#include "x87bits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

// [blanks][sign][digits][.digits][(E|e)[sign]digits], either digit group possibly empty.
enum class TState { Blanks, Sign, Integer, Fraction, ExpMark, ExpSign, ExpDigits, Dead };

bool Accepting(TState s) {
    return s != TState::ExpMark && s != TState::ExpSign && s != TState::Dead;
}

TState Next(TState s, char c) {
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool mark = c == 'e' || c == 'E';
    switch (s) {
    case TState::Blanks:
        if (c == ' ') return TState::Blanks;
        if (sign) return TState::Sign;
        [[fallthrough]];
    case TState::Sign:
    case TState::Integer:
        if (digit) return TState::Integer;
        if (c == '.') return TState::Fraction;
        return mark ? TState::ExpMark : TState::Dead;
    case TState::Fraction:
        if (digit) return TState::Fraction;
        return mark ? TState::ExpMark : TState::Dead;
    case TState::ExpMark:
        if (sign) return TState::ExpSign;
        [[fallthrough]];
    case TState::ExpSign:
    case TState::ExpDigits:
        return digit ? TState::ExpDigits : TState::Dead;
    case TState::Dead:
        break;
    }
    return TState::Dead;
}

struct TLongestNumber {
    std::size_t start = 0;  // first character after the leading blanks
    std::size_t end = 0;    // end of the longest prefix with the form
    bool hasDigits = false; // whether that prefix has a digit before any exponent
    bool whole = false;     // whether the whole text has the form
};

TLongestNumber FindNumber(std::string_view text) {
    TLongestNumber found;
    TState state = TState::Blanks;
    bool digitsSoFar = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = Next(state, text[i]);
        if (state == TState::Dead) return found;
        if (state == TState::Blanks) found.start = i + 1;
        if (state == TState::Integer || state == TState::Fraction) {
            digitsSoFar = digitsSoFar || (text[i] >= '0' && text[i] <= '9');
        }
        if (Accepting(state)) found.end = i + 1, found.hasDigits = digitsSoFar;
    }
    found.whole = Accepting(state);
    return found;
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TLongestNumber number = FindNumber(text);
    if (number.whole) FUZZ_CHECK(number.end == size);

    // Extended precision first, then the double: the rounding the program promises.
    long double extended = 0;
    if (number.hasDigits) {
        const std::string prefix(text.substr(number.start, number.end - number.start));
        char* stop = nullptr;
        extended = strtold_l(prefix.c_str(), &stop, CLocale());
        FUZZ_CHECK(stop == prefix.c_str() + prefix.size()); // the checker's form is strtold's too
        const fp::TExtended hardware = testing_support::FromLongDouble(extended);
        const fp::TExtended read = fp::ReadDecimal(prefix);
        FUZZ_CHECK(read.Significand() == hardware.Significand() &&
                   read.SignExponent() == hardware.SignExponent());
    }
    const bool overflows = std::isinf(extended) || std::isinf(static_cast<double>(extended));

    double value;
    try {
        value = FieldToNumber(text);
    } catch (const EFloatFault& fault) {
        FUZZ_CHECK(fault.Kind() == EFloatFault::TKind::Overflow);
        FUZZ_CHECK(std::strcmp(fault.what(), "Floating point overflow") == 0);
        FUZZ_CHECK(overflows);
        return 0;
    }
    FUZZ_CHECK(!overflows);
    FUZZ_CHECK(std::isfinite(value));
    if (!number.hasDigits) {
        FUZZ_CHECK(value == 0);
    } else {
        const double expected = static_cast<double>(extended);
        FUZZ_CHECK(value == expected);
        FUZZ_CHECK(std::signbit(value) == std::signbit(expected));
    }
    return 0;
}
