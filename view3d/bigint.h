// A non-negative integer of any size: just what exact conversions between decimal text and binary
// floating point need, without the C library's help.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TBigInt {
  public:
    TBigInt() = default;
    explicit TBigInt(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    // Number of significant bits; 0 for zero.
    int BitLength() const;
    // Bit `index` (0 is the least significant).
    bool Bit(int index) const;
    // The `count` (at most 64) bits below bit `top` (exclusive), as an integer; bits below 0 read
    // 0.
    std::uint64_t BitsBelow(int top, int count) const;
    // Whether any bit below bit `index` (exclusive) is set.
    bool AnyBitBelow(int index) const;

    TBigInt& MultiplySmall(std::uint32_t factor);
    TBigInt& AddSmall(std::uint32_t addend);
    TBigInt& MultiplyPowerOfFive(int exponent);
    TBigInt& ShiftLeft(int bits);
    // Divides by `divisor` (not 0) and returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor);
    // *this -= other; other must not exceed *this.
    TBigInt& Subtract(const TBigInt& other);
    TBigInt& Add(const TBigInt& other);
    TBigInt& Multiply(const TBigInt& other);

    // -1, 0 or 1 as *this is below, equal to or above other.
    int Compare(const TBigInt& other) const;

    // Decimal digits without leading zeros; "0" for zero.
    std::string ToDecimal() const;

  private:
    void Trim();
    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};
