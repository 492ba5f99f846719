// Finite doubles below 1e15 in magnitude through FormatTwoDecimals and back through
// FieldToNumber: the text is "-"? integer digits without leading zeros "." two decimals, its
// sign is the double's, and it reads back within half a hundredth (plus the read-back's own
// rounding to double).
#include "fuzzinput.h"
#include "numbertext.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasTwoDecimalForm(const std::string& text) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0) return false;
    if (integerDigits > 1 && text[integerStart] == '0') return false;
    return text.size() == i + 3 && text[i] == '.' && IsDigit(text[i + 1]) && IsDigit(text[i + 2]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const double value = input.RawDouble();
    if (!std::isfinite(value) || !(std::fabs(value) < 1e15)) return 0;

    const std::string text = FormatTwoDecimals(value);
    FUZZ_CHECK(HasTwoDecimalForm(text));
    FUZZ_CHECK((text[0] == '-') == std::signbit(value));

    const double back = FieldToNumber(text);
    const long double error = std::fabs(static_cast<long double>(back) - value);
    const double larger = std::fmax(std::fabs(back), std::fabs(value));
    const double ulp = std::nextafter(larger, std::numeric_limits<double>::infinity()) - larger;
    FUZZ_CHECK(error <= 0.005L + 4.0L * ulp);
    return 0;
}
