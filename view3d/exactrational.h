// Exact rational numbers built from doubles, and their text to a few significant digits: what
// the description of the traced surface computes with, so that its cases are decided by exact
// relations and both editions print the same digits whatever their floating-point hardware.
#pragma once

#include "bigint.h"

#include <string>

class TRational {
  public:
    TRational() = default; // zero
    explicit TRational(std::uint64_t value) : numerator_(value) {}
    // The exact value of a finite double.
    static TRational FromDouble(double value);

    int Sign() const { return numerator_.IsZero() ? 0 : (negative_ ? -1 : 1); }
    bool IsZero() const { return numerator_.IsZero(); }
    // -1, 0 or 1 as *this is below, equal to or above other.
    int Compare(const TRational& other) const;
    bool operator==(const TRational& other) const { return Compare(other) == 0; }

    TRational operator-() const;
    TRational operator+(const TRational& other) const;
    TRational operator-(const TRational& other) const;
    TRational operator*(const TRational& other) const;
    // other must not be zero.
    TRational operator/(const TRational& other) const;

    // The nearest double, for drawing (ties of the last bit may go either way); beyond the double
    // range it gives the largest finite double of the same sign.
    double ToDouble() const;

    const TBigInt& Numerator() const { return numerator_; }
    const TBigInt& Denominator() const { return denominator_; }
    bool Negative() const { return negative_ && !numerator_.IsZero(); }

  private:
    TBigInt numerator_;
    TBigInt denominator_{1};
    bool negative_ = false;
};

// The value to `digits` significant digits (1 to 9), rounded to nearest, halves away from zero,
// trailing zeros dropped: "0.36", "25", "1.414", "−2.5" (with the minus sign U+2212), never
// "−0". A value of magnitude 10^7 or more, or below 10^-4, is written 1.5 × 10³⁰⁰.
std::string SignificantText(const TRational& value, int digits = 4);

// The square root of a value that is not negative, likewise: "3" for 9, "4.243" for 18.
std::string SquareRootText(const TRational& square, int digits = 4);
