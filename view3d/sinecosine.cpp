#include "sinecosine.h"

#include "binaryrounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace fp {

namespace {

// 2/pi = 0.A2F9836E... in hexadecimal: 1280 bits, enough to reduce the largest double exactly.
constexpr std::array<std::uint64_t, 20> kTwoOverPi = {
    0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561,
    0xB7246E3A424DD2E0, 0x06492EEA09D1921C, 0xFE1DEB1CB129A73E, 0xE88235F52EBB4484,
    0xE99C7026B45F7E41, 0x3991D639835339F4, 0x9C845F8BBDF9283B, 0x1FF897FFDE05980F,
    0xEF2F118B5A0A6D1F, 0x6D367ECF27CB09B7, 0x4F463F669E5FEA2D, 0x7527BAC7EBE5F17B,
    0x3D0739F78A5292EA, 0x6BFB5FB11F8D5D08, 0x56033046FC7B6BAB, 0xF0CFBC209AF4361D};

// pi/2 * 2^127, rounded to nearest.
constexpr UInt128 kHalfPi = UInt128{0xC90FDAA22168C234} << 64 | 0xC4C6628B80DC1CD2;

// Fixed point with 127 fraction bits: 1 is 2^127.
constexpr UInt128 kOne = UInt128{1} << 127;

// Terms of the series: enough that the first left out is below 2^-130 for |r| <= pi/4.
constexpr int kTerms = 17;

// The high 128 bits of the 256-bit product.
UInt128 MultiplyHigh(UInt128 a, UInt128 b) {
    const UInt128 aHigh = a >> 64, aLow = static_cast<std::uint64_t>(a);
    const UInt128 bHigh = b >> 64, bLow = static_cast<std::uint64_t>(b);
    const UInt128 low = aLow * bLow;
    const UInt128 middle1 = aHigh * bLow;
    const UInt128 middle2 = aLow * bHigh;
    const UInt128 middle =
        (low >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
    return aHigh * bHigh + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64);
}

// a * b in fixed point, for a below 1 (so that 2a still fits) and b at most 1.
UInt128 MultiplyFixed(UInt128 a, UInt128 b) {
    return MultiplyHigh(a << 1, b);
}

// magnitude * 2^exponent with the magnitude's top bit set (bit 127), and a sign.
struct TWide {
    bool negative = false;
    UInt128 magnitude = 0;
    int exponent = 0;
};

TWide Normalised(bool negative, UInt128 magnitude, int exponent) {
    const int shift = 128 - BitWidth(magnitude);
    return {negative, magnitude << shift, exponent - shift};
}

// A number of 384 bits, least significant word first.
using TWords = std::array<std::uint64_t, 6>;

// The reduced argument: |x| = (4k + quadrant) * pi/2 + r with |r| <= pi/4 (a little more from
// rounding), for |x| from 0.78 on. x * 2/pi is formed exactly from the bits of 2/pi that matter:
// those whose product with x is a multiple of 4 are left out, and those beyond the five words
// taken change the fraction by less than 2^-200, while a double's fraction is never below 2^-62.
TWide Reduce(std::uint64_t mantissa, int exponent, int& quadrant) {
    constexpr int kWords = 5;
    const int first = exponent >= 66 ? (exponent - 2) / 64 : 0;
    TWords product{};
    for (int t = 0; t < kWords; ++t) {
        // Word first + t has the weight 2^(64 (kWords - 1 - t)) in the window.
        const UInt128 part = UInt128{kTwoOverPi[static_cast<std::size_t>(first + t)]} * mantissa;
        const std::size_t at = static_cast<std::size_t>(kWords - 1 - t);
        UInt128 sum = UInt128{product[at]} + static_cast<std::uint64_t>(part);
        product[at] = static_cast<std::uint64_t>(sum);
        sum = (sum >> 64) + UInt128{product[at + 1]} + static_cast<std::uint64_t>(part >> 64);
        product[at + 1] = static_cast<std::uint64_t>(sum);
        for (std::size_t k = at + 2; k < product.size() && (sum >> 64) != 0; ++k) {
            sum = (sum >> 64) + product[k];
            product[k] = static_cast<std::uint64_t>(sum);
        }
    }
    // The product times 2^(exponent - 64 (first + kWords)): `point` fraction bits.
    const int point = 64 * (first + kWords) - exponent;
    auto bit = [&](int index) {
        return (product[static_cast<std::size_t>(index / 64)] >> (index % 64) & 1) != 0;
    };
    quadrant = (bit(point + 1) ? 2 : 0) + (bit(point) ? 1 : 0);
    TWords fraction = product;
    for (int k = point; k < 64 * static_cast<int>(fraction.size()); ++k) {
        fraction[static_cast<std::size_t>(k / 64)] &= ~(std::uint64_t{1} << (k % 64));
    }
    bool negative = false;
    if (bit(point - 1)) {
        // From one half on, the nearer multiple is the next one: r = -(1 - fraction) * pi/2.
        quadrant = (quadrant + 1) % 4;
        negative = true;
        std::uint64_t borrow = 0;
        for (std::size_t k = 0; k < fraction.size(); ++k) {
            const std::uint64_t word = fraction[k];
            fraction[k] = 0 - word - borrow;
            borrow = (word != 0 || borrow != 0) ? 1 : 0;
        }
        for (int k = point; k < 64 * static_cast<int>(fraction.size()); ++k) {
            fraction[static_cast<std::size_t>(k / 64)] &= ~(std::uint64_t{1} << (k % 64));
        }
    }
    // The leading 128 bits of the fraction.
    int width = 0;
    for (std::size_t k = fraction.size(); k-- > 0;) {
        if (fraction[k] != 0) {
            width = 64 * static_cast<int>(k) + std::bit_width(fraction[k]);
            break;
        }
    }
    if (width == 0) return {negative, 0, 0}; // cannot happen for a double: pi is irrational
    UInt128 leading = 0;
    for (int k = width - 1; k >= width - 128; --k) {
        leading =
            leading << 1 |
            (k >= 0 && (fraction[static_cast<std::size_t>(k / 64)] >> (k % 64) & 1) != 0 ? 1 : 0);
    }
    // r = leading * 2^(width - 128 - point) * pi/2, pi/2 being kHalfPi * 2^-127.
    const TWide f = Normalised(negative, leading, width - 128 - point);
    return Normalised(negative, MultiplyHigh(f.magnitude, kHalfPi), f.exponent + 128 - 127);
}

// sin(r) / r and cos(r) as fixed-point series in t = r^2, by Horner's rule; every partial sum
// lies between 0.69 and 1.
UInt128 SinOverR(UInt128 t) {
    UInt128 sum = kOne;
    for (std::uint64_t n = kTerms; n >= 1; --n)
        sum = kOne - MultiplyFixed(t, sum) / ((2 * n) * (2 * n + 1));
    return sum;
}

UInt128 CosSeries(UInt128 t) {
    UInt128 sum = kOne;
    for (std::uint64_t n = kTerms; n >= 1; --n)
        sum = kOne - MultiplyFixed(t, sum) / ((2 * n - 1) * (2 * n));
    return sum;
}

// sin(x) or cos(x) for a finite, nonzero x, unrounded.
TWide Evaluate(double x, bool cosine) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = bits >> 63 != 0;
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;

    int quadrant = 0;
    TWide r;
    if (std::fabs(x) < 0.78) {
        r = Normalised(false, mantissa, exponent); // already within pi/4
    } else {
        r = Reduce(mantissa, exponent, quadrant);
    }
    // t = r^2 in fixed point: r = magnitude * 2^exponent with exponent <= -128.
    const int shift = -2 * r.exponent - 127 - 128;
    const UInt128 square = MultiplyHigh(r.magnitude, r.magnitude);
    const UInt128 t = shift >= 128 ? 0 : square >> shift;

    // sin x and cos x from sin r and cos r by the quadrant.
    const bool useSine = cosine ? (quadrant % 2 == 1) : (quadrant % 2 == 0);
    bool resultNegative = cosine ? (quadrant == 1 || quadrant == 2) : (quadrant >= 2);
    TWide result;
    if (useSine) {
        // r * (sin r / r); sin r carries the sign of r.
        result = Normalised(false, MultiplyHigh(r.magnitude, SinOverR(t)), r.exponent + 128 - 127);
        resultNegative = resultNegative != r.negative;
    } else {
        result = Normalised(false, CosSeries(t), -127);
    }
    // sin is odd, cos even.
    result.negative = cosine ? resultNegative : resultNegative != negative;
    return result;
}

} // namespace

double Sin(double radians) {
    if (radians == 0) return radians; // keeps the sign of a zero
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    const TWide s = Evaluate(radians, false);
    return RoundToDouble(s.negative, s.magnitude, s.exponent, false);
}

double Cos(double radians) {
    if (radians == 0) return 1;
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    const TWide c = Evaluate(radians, true);
    return RoundToDouble(c.negative, c.magnitude, c.exponent, false);
}

Ext SinExt(double radians) {
    if (radians == 0) return radians;
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    const TWide s = Evaluate(radians, false);
    return ToExt(RoundToExtended(s.negative, s.magnitude, s.exponent, false));
}

Ext CosExt(double radians) {
    if (radians == 0) return 1;
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    const TWide c = Evaluate(radians, true);
    return ToExt(RoundToExtended(c.negative, c.magnitude, c.exponent, false));
}

} // namespace fp
