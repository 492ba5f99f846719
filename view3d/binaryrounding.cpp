/*
 * Rounds an exact magnitude * 2^exponent once, to nearest with ties to even, and packs the result
 * as an extended or a double. Both go through Round, which works on integers alone and takes the
 * format's limits as data. Zero is handled before Round, and the sign is added only when packing,
 * as it does not affect the rounding.
 */
#include "binaryrounding.h"

#include <bit>
#include <cstring>

namespace fp {

int BitWidth(UInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high)
                     : std::bit_width(static_cast<std::uint64_t>(value));
}

namespace {

// A binary format: `precision` significand bits; a finite value is significand * 2^exponent with
// exponent from kMinExponent (the subnormals' unit) to kMaxExponent (the largest binade).
struct TFormat {
    int precision;
    int minExponent;
    int maxExponent;
};

constexpr TFormat kExtendedFormat{64, kExtMinExponent, kExtMaxExponent};
// The largest finite double is (2^53 - 1) * 2^971, the smallest subnormal 2^-1074.
constexpr TFormat kDoubleFormat{53, -1074, 971};

struct TRounded {
    std::uint64_t significand; // below 2^precision; its top bit is clear only for subnormals
    int exponent;
    bool infinite;
};

// `sticky` says that something non-zero lies below the magnitude's last bit. It only counts when
// bits are dropped, where it turns an apparent tie into a round up.
TRounded Round(UInt128 magnitude, int exponent, bool sticky, const TFormat& format) {
    int shift = BitWidth(magnitude) - format.precision; // bits to drop
    int resultExponent = exponent + shift;
    // Below the smallest exponent more bits are dropped instead: 1 * 2^-1075 as a double gets
    // shift 1 and keeps 0, a tie that stays 0 unless `sticky` is set.
    if (resultExponent < format.minExponent) {
        shift += format.minExponent - resultExponent;
        resultExponent = format.minExponent;
    }
    UInt128 kept;
    if (shift <= 0) {
        kept = magnitude << -shift; // exact
    } else {
        // Shifting a 128-bit value by 128 or more is undefined, so long shifts are handled apart
        // here and below.
        kept = shift >= 128 ? 0 : magnitude >> shift;
        const bool half = shift <= 128 && ((magnitude >> (shift - 1)) & 1) != 0;
        const bool below =
            sticky ||
            (shift >= 2 &&
             (shift - 1 >= 128 ? magnitude : magnitude & ((UInt128{1} << (shift - 1)) - 1)) != 0);
        // As doubles, 2^53 + 1 is a tie with an even kept part and goes down to 2^53, while 2^53 +
        // 3 has an odd one and goes up to 2^53 + 4.
        if (half && (below || (kept & 1) != 0)) {
            ++kept;
            if (kept >> format.precision != 0) { // carried into a new leading bit
                kept >>= 1;
                ++resultExponent;
            }
        }
    }
    // Tested after rounding, since the carry can itself push the value past the largest exponent.
    if (resultExponent > format.maxExponent) return {0, 0, true};
    return {static_cast<std::uint64_t>(kept), resultExponent, false};
}

} // namespace

TExtended RoundToExtended(bool negative, UInt128 magnitude, int exponent, bool sticky) {
    const std::uint16_t sign = negative ? kExtSignBit : 0;
    if (magnitude == 0) return TExtended::FromBits(sign, 0);
    const TRounded r = Round(magnitude, exponent, sticky, kExtendedFormat);
    // The extended format stores its leading bit, so infinity needs it set too.
    if (r.infinite) return TExtended::FromBits(sign | kExtExponentBits, std::uint64_t{1} << 63);
    if (r.significand >> 63 == 0) return TExtended::FromBits(sign, r.significand); // subnormal
    return TExtended::FromBits(static_cast<std::uint16_t>(sign | (r.exponent + kExtIntegerBias)),
                               r.significand);
}

double RoundToDouble(bool negative, UInt128 magnitude, int exponent, bool sticky) {
    std::uint64_t bits = negative ? std::uint64_t{1} << 63 : 0;
    if (magnitude != 0) {
        const TRounded r = Round(magnitude, exponent, sticky, kDoubleFormat);
        if (r.infinite) {
            bits |= std::uint64_t{0x7FF} << 52;
        } else if (r.significand >> 52 == 0) {
            bits |= r.significand; // subnormal
        } else {
            // The leading bit is implied and masked off. 1075 is the bias 1023 plus the 52
            // fraction bits: 1.0 is 2^52 * 2^-52, stored with exponent 1023.
            bits |= std::uint64_t(r.exponent + 1075) << 52 |
                    (r.significand & ((std::uint64_t{1} << 52) - 1));
        }
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace fp
