#include "extended.h"

#include "binaryrounding.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace fp {

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The biased exponent of the infinities and NaNs.
constexpr std::uint16_t kAllOnes = kExtExponentBits;

// A finite value as significand * 2^exponent; the significand's top bit is clear only for
// subnormals (and zero).
struct TParts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

TParts Unpack(TExtended x) {
    const int biased = x.SignExponent() & kExtExponentBits;
    return {x.SignBit(), biased == 0 ? kExtMinExponent : biased - kExtIntegerBias, x.Significand()};
}

// The significand with its leading bit on top, for subnormal operands of * / and sqrt.
void Normalise(TParts& p) {
    const int shift = std::countl_zero(p.significand);
    p.significand <<= shift;
    p.exponent -= shift;
}

TExtended Infinity(bool negative) {
    return TExtended::FromBits(kAllOnes | (negative ? kExtSignBit : 0), kTopBit);
}

TExtended Zero(bool negative) {
    return TExtended::FromBits(negative ? kExtSignBit : 0, 0);
}

// The x87's default NaN, "real indefinite".
TExtended DefaultNaN() {
    return TExtended::FromBits(kExtSignBit | kAllOnes, kTopBit | kQuietBit);
}

// A NaN operand passes through, made quiet.
TExtended Quiet(TExtended nan) {
    return TExtended::FromBits(nan.SignExponent(), nan.Significand() | kQuietBit);
}

} // namespace

// The doubles that the constructor does not convert itself: infinities, NaNs and the nonzero
// subnormals.
TExtended TExtended::FromOtherDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63 != 0;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if ((bits >> 52 & 0x7FF) == 0x7FF) {
        // Infinity, or a NaN with its payload in the upper bits as the x87 loads it.
        return fraction == 0
                   ? Infinity(negative)
                   : FromBits(kAllOnes | (negative ? kExtSignBit : 0), kTopBit | fraction << 11);
    }
    // A subnormal, fraction * 2^-1074 with a nonzero fraction: a normal extended number.
    return FromParts(negative, fraction, -1074);
}

TExtended::TExtended(std::int32_t value) {
    if (value == 0) return;
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                  : static_cast<std::uint64_t>(value);
    *this = FromParts(value < 0, magnitude, 0);
}

double TExtended::ToOtherDouble() const {
    if (IsNaN()) {
        std::uint64_t bits = std::uint64_t{SignBit()} << 63 | std::uint64_t{0x7FF} << 52 |
                             (significand_ >> 11 & ((std::uint64_t{1} << 52) - 1)) |
                             std::uint64_t{1} << 51;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    if (IsInf()) return SignBit() ? -HUGE_VAL : HUGE_VAL;
    const TParts p = Unpack(*this);
    return RoundToDouble(p.negative, p.significand, p.exponent, false);
}

TExtended TExtended::Add(TExtended a, TExtended b) {
    if (a.IsNaN()) return Quiet(a);
    if (b.IsNaN()) return Quiet(b);
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.SignBit() != b.SignBit()) return DefaultNaN();
        return a.IsInf() ? a : b;
    }
    // A zero with a subnormal leaves the subnormal; operator+ answers two zeros itself.
    if (a.IsZero() || b.IsZero()) return a.IsZero() ? b : a;
    TParts x = Unpack(a), y = Unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y); // x now has the larger magnitude
    }
    // 62 guard bits below each significand and one bit of headroom above; whatever of y falls
    // below them is jammed into the lowest bit, which still lies two bits below the rounding bit
    // after the at most one-bit cancellation that a shift of more than one leaves.
    constexpr int kGuard = 62;
    const UInt128 big = UInt128{x.significand} << kGuard;
    const int distance = x.exponent - y.exponent;
    UInt128 small = UInt128{y.significand} << kGuard;
    if (distance >= 128) {
        small = 1;
    } else if (distance > 0) {
        const bool lost = (small & ((UInt128{1} << distance) - 1)) != 0;
        small = small >> distance | (lost ? 1 : 0);
    }
    if (x.negative == y.negative) {
        return RoundToExtended(x.negative, big + small, x.exponent - kGuard, false);
    }
    const UInt128 difference = big - small;
    if (difference == 0) return Zero(false);
    return RoundToExtended(x.negative, difference, x.exponent - kGuard, false);
}

TExtended TExtended::Multiply(TExtended a, TExtended b) {
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN()) return Quiet(a);
    if (b.IsNaN()) return Quiet(b);
    if (a.IsInf() || b.IsInf()) {
        if (a.IsZero() || b.IsZero()) return DefaultNaN();
        return Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const TParts x = Unpack(a), y = Unpack(b);
    return RoundToExtended(negative, UInt128{x.significand} * y.significand,
                           x.exponent + y.exponent, false);
}

TExtended operator/(TExtended a, TExtended b) {
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN()) return Quiet(a);
    if (b.IsNaN()) return Quiet(b);
    if (a.IsInf()) return b.IsInf() ? DefaultNaN() : Infinity(negative);
    if (b.IsInf()) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Infinity(negative);
    if (a.IsZero()) return Zero(negative);
    TParts x = Unpack(a), y = Unpack(b);
    Normalise(x);
    Normalise(y);
    // 64 quotient bits or 65, one more from the remainder, and whether anything is left.
    const UInt128 numerator = UInt128{x.significand} << 64;
    UInt128 quotient = numerator / y.significand;
    UInt128 remainder = (numerator % y.significand) << 1;
    quotient <<= 1;
    if (remainder >= y.significand) {
        quotient |= 1;
        remainder -= y.significand;
    }
    return RoundToExtended(negative, quotient, x.exponent - y.exponent - 65, remainder != 0);
}

TExtended TExtended::SquareRoot() const {
    if (IsNaN()) return Quiet(*this);
    if (IsZero()) return *this;
    if (SignBit()) return DefaultNaN();
    if (IsInf()) return *this;
    TParts p = Unpack(*this);
    Normalise(p);
    // radicand in [2^126, 2^128) with an even exponent, so its root has exactly 64 bits.
    const int shift = (p.exponent & 1) != 0 ? 63 : 64;
    const UInt128 radicand = UInt128{p.significand} << shift;
    const int exponent = (p.exponent - shift) / 2;
    // A double estimate, one Newton step, then exact corrections: the floor of the root.
    constexpr std::uint64_t kMaxRoot = ~std::uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(radicand));
    std::uint64_t root = estimate >= 0x1p64 ? kMaxRoot : static_cast<std::uint64_t>(estimate);
    if (root < kTopBit) root = kTopBit;
    const UInt128 newton = (UInt128{root} + radicand / root) >> 1;
    root = newton > kMaxRoot ? kMaxRoot : static_cast<std::uint64_t>(newton);
    while (UInt128{root} * root > radicand) --root;
    while (root != kMaxRoot && UInt128{root + 1} * (root + 1) <= radicand) ++root;
    // The root is never a tie: it rounds up when radicand - root^2 > root, that is, when the
    // true root lies at or above root + 1/2.
    const bool up = radicand - UInt128{root} * root > root;
    if (!up) return TExtended::FromParts(false, root, exponent);
    if (root == kMaxRoot) return TExtended::FromParts(false, kTopBit, exponent + 1);
    return TExtended::FromParts(false, root + 1, exponent);
}

bool operator==(TExtended a, TExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

std::partial_ordering operator<=>(TExtended a, TExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.SignBit() != b.SignBit()) {
        return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Within one sign the encoding orders the magnitudes: exponent first, then significand.
    const auto key = [](TExtended x) {
        return UInt128{static_cast<unsigned>(x.SignExponent() & kExtExponentBits)} << 64 |
               x.Significand();
    };
    const UInt128 keyA = key(a), keyB = key(b);
    if (keyA == keyB) return std::partial_ordering::equivalent;
    const bool aSmaller = keyA < keyB;
    return aSmaller != a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
}

bool TExtended::ToInt32Nearest(std::int32_t& result) const {
    if (IsNaN() || IsInf()) return false;
    const TParts p = Unpack(*this);
    std::uint64_t magnitude = 0;
    if (p.significand != 0) {
        if (p.exponent >= 0) return false; // at least 2^63
        const int shift = -p.exponent;
        if (shift <= 64) {
            magnitude = shift == 64 ? 0 : p.significand >> shift;
            const bool half = (p.significand >> (shift - 1) & 1) != 0;
            const bool below = shift >= 2 && (p.significand << (65 - shift)) != 0;
            if (half && (below || (magnitude & 1) != 0)) ++magnitude;
        } // beyond 64 places the value lies below one half
    }
    const std::uint64_t limit = p.negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) return false;
    result = p.negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                        : static_cast<std::int32_t>(magnitude);
    return true;
}

} // namespace fp
