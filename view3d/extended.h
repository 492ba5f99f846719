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
#include <cstring>

namespace fp {

// The fields of the format's upper 16 bits: the sign, and the biased exponent, whose all-ones value
// marks the infinities and NaNs. A finite value is its significand, read as an integer, times
// 2^(biased exponent - kExtIntegerBias); a subnormal's biased exponent 0 stands for
// kExtMinExponent.
inline constexpr std::uint16_t kExtSignBit = 0x8000;
inline constexpr std::uint16_t kExtExponentBits = 0x7FFF;
inline constexpr int kExtBias = 16383; // for a value read as 1.fraction
inline constexpr int kExtIntegerBias = kExtBias + 63;
// The exponent of the subnormals' unit and of the smallest normals', and of the largest binade's
// unit (with the significand read as an integer).
inline constexpr int kExtMinExponent = 1 - kExtIntegerBias;
inline constexpr int kExtMaxExponent = kExtExponentBits - 1 - kExtIntegerBias;

class TExtended {
  public:
    constexpr TExtended() = default; // +0
    // Exact: every double and every 32-bit integer has a 64-bit significand.
    TExtended(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const auto biased = static_cast<unsigned>(bits >> 52 & 0x7FF);
        if (biased - 1 < 0x7FE) { // a normal double: move the fields
            significand_ = bits << 11 | kLeadingBit;
            signExponent_ =
                static_cast<std::uint16_t>((bits >> 48 & kSignBit) | (biased + kBias - 1023));
        } else if ((bits << 1) == 0) { // a zero keeps its sign
            signExponent_ = static_cast<std::uint16_t>(bits >> 48 & kSignBit);
        } else {
            *this = FromOtherDouble(value);
        }
    }
    TExtended(std::int32_t value);

    // sign * significand * 2^exponent, which must be exact in the format (a normal number).
    static constexpr TExtended FromParts(bool negative, std::uint64_t significand, int exponent) {
        const int shift = std::countl_zero(significand);
        return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) + exponent - shift +
                                                   kExtIntegerBias),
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
    explicit operator double() const {
        const int biased = BiasedExponent();
        if (biased >= kBias - 1022 && biased <= kBias + 1023) { // a normal double, or its overflow
            // 53 of the 64 bits; the 11 below decide the rounding.
            std::uint64_t kept = significand_ >> 11;
            const std::uint64_t rest = significand_ & 0x7FF;
            std::uint64_t exponent = static_cast<std::uint64_t>(biased - kBias + 1023);
            if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
                if (++kept >> 53 != 0) kept >>= 1, ++exponent;
            }
            if (exponent < 0x7FF) {
                const std::uint64_t bits = std::uint64_t{SignBit()} << 63 | exponent << 52 |
                                           (kept & ((std::uint64_t{1} << 52) - 1));
                double value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
        }
        return ToOtherDouble();
    }

    bool IsNaN() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) != 0; }
    bool IsInf() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) == 0; }
    bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    bool SignBit() const { return (signExponent_ & kSignBit) != 0; }

    TExtended operator-() const { return FromBits(signExponent_ ^ kSignBit, significand_); }
    friend TExtended operator+(TExtended a, TExtended b) {
        TExtended sum;
        if (AddNormals(a, b, sum)) return sum;
        // A zero added to a normal number leaves it; two zeros give -0 only when both are -0.
        if (b.IsZero() && (a.IsNormal() || a.IsZero())) {
            return a.IsZero() ? FromBits(a.signExponent_ & b.signExponent_, 0) : a;
        }
        if (a.IsZero() && b.IsNormal()) return b;
        return Add(a, b);
    }
    friend TExtended operator-(TExtended a, TExtended b) { return a + -b; }
    friend TExtended operator*(TExtended a, TExtended b) {
        TExtended product;
        if (MultiplyNormals(a, b, product)) return product;
        if ((a.IsZero() && (b.IsNormal() || b.IsZero())) || (b.IsZero() && a.IsNormal())) {
            return FromBits((a.signExponent_ ^ b.signExponent_) & kSignBit, 0);
        }
        return Multiply(a, b);
    }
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
    static constexpr std::uint16_t kSignBit = kExtSignBit;
    static constexpr int kBias = kExtBias;
    static constexpr int kMaxExponent = kExtExponentBits;
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

    constexpr int BiasedExponent() const { return signExponent_ & kExtExponentBits; }
    // Neither zero, subnormal, infinite nor NaN.
    bool IsNormal() const {
        return static_cast<unsigned>(BiasedExponent() - 1) < kExtExponentBits - 1u;
    }

    // The general cases, which the inline code above leaves to them: FromOtherDouble gets the
    // infinities, NaNs and nonzero subnormals, Add any two operands but two zeros, Multiply any.
    static TExtended FromOtherDouble(double value);
    double ToOtherDouble() const;
    static TExtended Add(TExtended a, TExtended b);
    static TExtended Multiply(TExtended a, TExtended b);

    // The high and low halves of a * b, with 64-bit multiplications only where 128-bit ones would
    // be library calls (WebAssembly).
    [[gnu::always_inline]] static void MultiplyWide(std::uint64_t a, std::uint64_t b,
                                                    std::uint64_t& high, std::uint64_t& low) {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        high = static_cast<std::uint64_t>(product >> 64);
        low = static_cast<std::uint64_t>(product);
#else
        const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
        high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
        low = middle << 32 | (p00 & 0xFFFFFFFF);
#endif
    }

    // Rounds significand, followed by the bits of `rest` (the first one the rounding bit), to
    // nearest even into `result`; false when the biased exponent leaves the normal range.
    [[gnu::always_inline]] static bool Finish(std::uint16_t sign, int biased,
                                              std::uint64_t significand, std::uint64_t rest,
                                              TExtended& result) {
        if (rest > kLeadingBit || (rest == kLeadingBit && (significand & 1) != 0)) {
            if (++significand == 0) significand = kLeadingBit, ++biased;
        }
        if (static_cast<unsigned>(biased - 1) >= kExtExponentBits - 1u) return false;
        result = FromBits(static_cast<std::uint16_t>(sign | biased), significand);
        return true;
    }

    // The common cases of + and *, normal operands and a normal result, in 64-bit integers; false
    // leaves the case to the general operation. Forced inline: as calls they cost WebAssembly as
    // much as the work.
    [[gnu::always_inline]] static bool MultiplyNormals(TExtended a, TExtended b,
                                                       TExtended& product) {
        if (!a.IsNormal() || !b.IsNormal()) return false;
        std::uint64_t high, low;
        MultiplyWide(a.significand_, b.significand_, high, low);
        const auto sign =
            static_cast<std::uint16_t>((a.signExponent_ ^ b.signExponent_) & kSignBit);
        const int biased = a.BiasedExponent() + b.BiasedExponent() - kBias;
        if ((high & kLeadingBit) != 0) return Finish(sign, biased + 1, high, low, product);
        return Finish(sign, biased, high << 1 | low >> 63, low << 1, product);
    }

    [[gnu::always_inline]] static bool AddNormals(TExtended a, TExtended b, TExtended& sum) {
        if (!a.IsNormal() || !b.IsNormal()) return false;
        // x the larger in magnitude: within one sign the fields, exponent first, order them.
        const int exponentA = a.BiasedExponent(), exponentB = b.BiasedExponent();
        const bool swap =
            exponentA < exponentB || (exponentA == exponentB && a.significand_ < b.significand_);
        const std::uint64_t x = swap ? b.significand_ : a.significand_;
        const std::uint64_t y = swap ? a.significand_ : b.significand_;
        const int exponent = swap ? exponentB : exponentA;
        const int distance = swap ? exponentB - exponentA : exponentA - exponentB;
        if (distance >= 64) return false;
        const auto sign = static_cast<std::uint16_t>((swap ? b : a).signExponent_ & kSignBit);
        // y aligned to x in two words, exactly (two shifts, as one of 64 places is undefined).
        const std::uint64_t yHigh = y >> distance;
        const std::uint64_t yLow = (y << 1) << (63 - distance);
        if (((a.signExponent_ ^ b.signExponent_) & kSignBit) == 0) {
            const std::uint64_t high = x + yHigh;
            if (high >= x) return Finish(sign, exponent, high, yLow, sum);
            // Carried out: one place to the right, the lowest bit joining the rest.
            return Finish(sign, exponent + 1, high >> 1 | kLeadingBit,
                          high << 63 | yLow >> 1 | (yLow & 1), sum);
        }
        const std::uint64_t low = 0 - yLow;
        const std::uint64_t high = x - yHigh - (yLow != 0 ? 1 : 0);
        if (high == 0) return false; // cancelled into the low word, or to zero
        const int shift = std::countl_zero(high);
        // Shifted left by `shift` (at most one place unless the result is exact).
        return Finish(sign, exponent - shift, high << shift | (low >> 1) >> (63 - shift),
                      low << shift, sum);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

} // namespace fp
