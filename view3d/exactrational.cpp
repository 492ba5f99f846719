/*
 * Keeps a value as a sign flag and two big integers and compares magnitudes by cross
 * multiplication, so nothing is rounded until a value leaves as a double or as text. Results are
 * not reduced, so numerators and denominators grow along a chain of operations. Both ways out
 * scale the fraction, by a power of two or of ten, and take a whole quotient from SmallQuotient.
 * For text, Significant finds and rounds the digits and DigitsText places the point.
 */
#include "exactrational.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// floor(n / d) and the remainder, where the quotient is below 2^63; nullopt where it is not.
std::optional<std::uint64_t> SmallQuotient(TBigInt n, const TBigInt& d, TBigInt* remainder) {
    TBigInt limit = d;
    if (n.Compare(limit.ShiftLeft(63)) >= 0) return std::nullopt;
    std::uint64_t quotient = 0;
    // Binary long division: after each step n is below d * 2^bit, so what is left at the end is
    // the remainder. For 13 / 3 only bit 2 fits: 13 - 12 leaves 1, quotient 4.
    for (int bit = 62; bit >= 0; --bit) {
        TBigInt part = d;
        part.ShiftLeft(bit);
        if (n.Compare(part) >= 0) {
            n.Subtract(part);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    if (remainder != nullptr) *remainder = n;
    return quotient;
}

std::uint64_t IntegerSquareRoot(std::uint64_t x) {
    // The conversion to double may round x, so the estimate can be off either way; the two loops
    // settle it. With x below 2^63 the squares cannot overflow.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
    while (root > 0 && root * root > x) --root;
    while ((root + 1) * (root + 1) <= x) ++root;
    return root;
}

TBigInt& MultiplyPowerOfTen(TBigInt& value, int exponent) {
    return value.MultiplyPowerOfFive(exponent).ShiftLeft(exponent);
}

std::uint64_t PowerOfTen(int exponent) {
    std::uint64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

std::string Superscript(int value) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = value < 0 ? "⁻" : "";
    const std::string digits = std::to_string(value < 0 ? -value : value);
    for (char digit : digits) text += kDigits[digit - '0'];
    return text;
}

// `digits` significant digits q (no trailing zero) times 10^-scale, as text.
std::string DigitsText(bool negative, std::uint64_t q, int scale) {
    // q must not be zero, or this would never end; Significant answers zero before it gets here.
    // 2500 with scale 3 becomes 25 with scale 1, written 2.5.
    while (q % 10 == 0) {
        q /= 10;
        --scale;
    }
    const std::string digits = std::to_string(q);
    const int count = static_cast<int>(digits.size());
    const int exponent = count - 1 - scale; // of the leading digit
    std::string text = negative ? "−" : "";
    if (exponent >= 7 || exponent < -4) {
        text += digits.substr(0, 1);
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += " × 10";
        text += Superscript(exponent);
    } else if (scale <= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(-scale), '0');
    } else if (scale < count) {
        text += digits.substr(0, static_cast<std::size_t>(count - scale));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(count - scale));
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(scale - count), '0');
        text += digits;
    }
    return text;
}

// The significant digits of n / d (or of its square root, `root`) and their scale: q with
// 10^(digits-1) <= q < 10^digits and q * 10^-scale the value, rounded to nearest, halves up.
std::string Significant(bool negative, const TBigInt& n, const TBigInt& d, int digits, bool root) {
    if (n.IsZero()) return "0";
    const std::uint64_t lower = PowerOfTen(digits - 1), upper = PowerOfTen(digits);
    const int bits = n.BitLength() - d.BitLength();
    // The bit lengths give the logarithm only roughly, so this first scale may be wrong and the
    // loop corrects it. For 10 to 4 digits it starts at 3, gets q = 10000, which is too large, and
    // settles on 2 with q = 1000.
    int scale = (digits - 1) -
                static_cast<int>(std::floor((root ? bits / 2.0 : bits) * 0.30102999566398120));
    for (;;) {
        TBigInt scaledN = n, scaledD = d;
        // A factor of 10^scale on the root is 10^(2 * scale) under it.
        const int power = root ? 2 * scale : scale;
        if (power >= 0) {
            MultiplyPowerOfTen(scaledN, power);
        } else {
            MultiplyPowerOfTen(scaledD, -power);
        }
        TBigInt remainder;
        const std::optional<std::uint64_t> whole = SmallQuotient(scaledN, scaledD, &remainder);
        std::uint64_t q = 0;
        // The root of the floored quotient has the same whole part as the root of the exact one,
        // so the fraction dropped here matters only for the rounding below.
        if (whole) q = root ? IntegerSquareRoot(*whole) : *whole;
        if (!whole || q >= upper) {
            --scale;
            continue;
        }
        if (q < lower) {
            ++scale;
            continue;
        }
        bool up = false;
        if (root) { // sqrt(n/d) >= q + 1/2 exactly when 4 n >= (2q + 1)^2 d
            TBigInt half = scaledD;
            // With at most 9 digits 2q + 1 stays below 2^32. For the root of 18, q = 4242 and
            // 8485^2 = 71995225 is below 4 * 18000000, so it rounds up to 4243.
            half.MultiplySmall(static_cast<std::uint32_t>(2 * q + 1))
                .MultiplySmall(static_cast<std::uint32_t>(2 * q + 1));
            up = scaledN.MultiplySmall(4).Compare(half) >= 0;
        } else {
            up = remainder.ShiftLeft(1).Compare(scaledD) >= 0;
        }
        if (up) ++q;
        // Rounding up can add a digit: 9.9996 gives 9999, then 10000, which is kept as 1000 with
        // scale 2 and printed as 10.
        if (q == upper) {
            q = lower;
            --scale;
        }
        return DigitsText(negative, q, scale);
    }
}

} // namespace

TRational TRational::FromDouble(double value) {
    TRational result;
    // Zero has no lowest set bit, so the loop below would not end; -0.0 also leaves here, as plain
    // zero.
    if (value == 0) return result;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // An odd significand leaves the fraction in lowest terms: 0.75 arrives as 3 * 2^51 with
    // exponent -53 and becomes 3 / 2^2.
    while ((significand & 1) == 0) {
        significand >>= 1;
        ++exponent;
    }
    result.numerator_ = TBigInt(significand);
    if (exponent >= 0) {
        result.numerator_.ShiftLeft(exponent);
    } else {
        result.denominator_.ShiftLeft(-exponent);
    }
    result.negative_ = value < 0;
    return result;
}

int TRational::Compare(const TRational& other) const {
    const int sign = Sign(), otherSign = other.Sign();
    if (sign != otherSign) return sign < otherSign ? -1 : 1;
    // Denominators are positive, so cross multiplication keeps the order of the magnitudes;
    // between two negative values that order is reversed.
    TBigInt left = numerator_, right = other.numerator_;
    const int magnitude = left.Multiply(other.denominator_).Compare(right.Multiply(denominator_));
    return sign < 0 ? -magnitude : magnitude;
}

TRational TRational::operator-() const {
    TRational result = *this;
    // The flag may end up set on a zero; Sign() and Negative() ignore it there.
    result.negative_ = !negative_;
    return result;
}

TRational TRational::operator+(const TRational& other) const {
    TBigInt left = numerator_, right = other.numerator_;
    left.Multiply(other.denominator_);
    right.Multiply(denominator_);
    TRational result;
    result.denominator_ = denominator_;
    result.denominator_.Multiply(other.denominator_);
    // Unlike signs take the smaller magnitude from the larger, whose sign the result gets: 1/2 +
    // -3/4 compares 4 with 6 over 8 and gives -2/8.
    if (Negative() == other.Negative()) {
        result.numerator_ = left.Add(right);
        result.negative_ = Negative();
    } else if (left.Compare(right) >= 0) {
        result.numerator_ = left.Subtract(right);
        result.negative_ = Negative();
    } else {
        result.numerator_ = right.Subtract(left);
        result.negative_ = other.Negative();
    }
    return result;
}

TRational TRational::operator-(const TRational& other) const {
    return *this + -other;
}

TRational TRational::operator*(const TRational& other) const {
    TRational result = *this;
    result.numerator_.Multiply(other.numerator_);
    result.denominator_.Multiply(other.denominator_);
    result.negative_ = Negative() != other.Negative();
    return result;
}

TRational TRational::operator/(const TRational& other) const {
    TRational result = *this;
    result.numerator_.Multiply(other.denominator_);
    // The divisor's numerator becomes the denominator, which is why a zero divisor is not allowed.
    result.denominator_.Multiply(other.numerator_);
    result.negative_ = Negative() != other.Negative();
    return result;
}

double TRational::ToDouble() const {
    if (IsZero()) return 0;
    // 62 or 63 bits of the quotient, the last one sticky, then one rounding to a double.
    const int shift = 62 - (numerator_.BitLength() - denominator_.BitLength());
    TBigInt n = numerator_, d = denominator_;
    if (shift >= 0) {
        n.ShiftLeft(shift);
    } else {
        d.ShiftLeft(-shift);
    }
    TBigInt remainder;
    std::uint64_t q = SmallQuotient(n, d, &remainder).value_or(0);
    // A double keeps 53 bits, so setting the lowest bit only tells the conversion that the value
    // lies above an apparent tie.
    if (!remainder.IsZero()) q |= 1;
    double value = std::ldexp(static_cast<double>(q), -shift);
    if (std::isinf(value)) value = std::numeric_limits<double>::max();
    return Negative() ? -value : value;
}

std::string SignificantText(const TRational& value, int digits) {
    return Significant(value.Negative(), value.Numerator(), value.Denominator(), digits, false);
}

std::string SquareRootText(const TRational& square, int digits) {
    return Significant(false, square.Numerator(), square.Denominator(), digits, true);
}
