// The x87 extended format in software: a 64-bit significand with its explicit leading bit, a 15-bit
// exponent and a sign, laid out as the x87 stores it. Every operation rounds to nearest, ties to
// even, as the x87 does with its precision set to 64 bits, so that a target without that hardware
// (WebAssembly) computes the very same values bit for bit. Zeros keep their sign, results beyond
// the range are infinities (subnormals below it), and invalid operations give a quiet NaN; none of
// this raises anything here: the checked operations of floatfault.h do.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace fp {

class TExtended {
  public:
    constexpr TExtended() = default; // +0
    // Exact: every double and every 32-bit integer has a 64-bit significand.
    TExtended(double value);
    TExtended(std::int32_t value);

    // sign * significand * 2^exponent, which must be exact in the format (a normal number).
    static constexpr TExtended FromParts(bool negative, std::uint64_t significand, int exponent) {
        const int shift = std::countl_zero(significand);
        return FromBits(
            static_cast<std::uint16_t>((negative ? kSignBit : 0) + exponent - shift + kBias + 63),
            significand << shift);
    }
    // The raw fields: sign and biased exponent, and the significand with its leading bit.
    static constexpr TExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        TExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // Rounded to the nearest double, ties to even, subnormal doubles included; beyond the double
    // range the result is an infinity.
    explicit operator double() const;

    bool IsNaN() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) != 0; }
    bool IsInf() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) == 0; }
    bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    bool SignBit() const { return (signExponent_ & kSignBit) != 0; }

    TExtended operator-() const { return FromBits(signExponent_ ^ kSignBit, significand_); }
    friend TExtended operator+(TExtended a, TExtended b);
    friend TExtended operator-(TExtended a, TExtended b) { return a + -b; }
    friend TExtended operator*(TExtended a, TExtended b);
    friend TExtended operator/(TExtended a, TExtended b);
    TExtended& operator+=(TExtended b) { return *this = *this + b; }
    TExtended& operator-=(TExtended b) { return *this = *this - b; }
    TExtended& operator*=(TExtended b) { return *this = *this * b; }
    TExtended& operator/=(TExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered (every comparison false but !=), -0 equals +0.
    friend bool operator==(TExtended a, TExtended b);
    friend std::partial_ordering operator<=>(TExtended a, TExtended b);

    // Correctly rounded square root; that of -0 is -0, a negative argument gives a NaN.
    TExtended SquareRoot() const;

    // The nearest integer, halves to even; false (and `result` untouched) when it lies outside
    // the 32-bit signed range or the value is a NaN.
    bool ToInt32Nearest(std::int32_t& result) const;

  private:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr int kBias = 16383;
    static constexpr int kMaxExponent = 0x7FFF;

    constexpr int BiasedExponent() const { return signExponent_ & 0x7FFF; }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

} // namespace fp
