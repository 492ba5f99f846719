/*
 * Does schoolbook arithmetic on 32-bit limbs, with 64-bit intermediates to hold each carry, borrow
 * or remainder. Zero is the empty vector, and every operation leaves the top limb non-zero;
 * IsZero, BitLength and Compare depend on that. The operations change the number in place and most
 * return it, so calls can be chained.
 */
#include "bigint.h"

#include <algorithm>
#include <bit>

// Zero adds no limb, and the loop stops at the last non-zero one, so no trimming is needed: 2^32
// becomes the limbs 0, 1.
TBigInt::TBigInt(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void TBigInt::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int TBigInt::BitLength() const {
    if (limbs_.empty()) return 0;
    // Only the top limb can be partly used: 2^32 has two limbs, giving 32 + 1 = 33.
    return static_cast<int>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
}

bool TBigInt::Bit(int index) const {
    if (index < 0) return false;
    const std::size_t limb = static_cast<std::size_t>(index) / 32;
    return limb < limbs_.size() && (limbs_[limb] >> (index % 32) & 1) != 0;
}

// Goes through Bit, so positions outside the number read 0: for the value 13 (binary 1101), top 4
// and count 2 give 3, while top 1 and count 3 give binary 100, which is 4.
std::uint64_t TBigInt::BitsBelow(int top, int count) const {
    std::uint64_t bits = 0;
    for (int k = top - 1; k >= top - count; --k) bits = bits << 1 | (Bit(k) ? 1 : 0);
    return bits;
}

bool TBigInt::AnyBitBelow(int index) const {
    if (index <= 0) return false;
    // Whole limbs are tested first, then the low bits of the next one: index 40 checks limb 0 and
    // the low 8 bits of limb 1.
    const std::size_t whole = std::min(limbs_.size(), static_cast<std::size_t>(index) / 32);
    for (std::size_t k = 0; k < whole; ++k) {
        if (limbs_[k] != 0) return true;
    }
    const int rest = index % 32;
    return whole < limbs_.size() && rest != 0 && (limbs_[whole] & ((1u << rest) - 1)) != 0;
}

TBigInt& TBigInt::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry again fits in 32
        // bits.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves only zero limbs, which must go.
    Trim();
    return *this;
}

TBigInt& TBigInt::AddSmall(std::uint32_t addend) {
    std::uint64_t carry = addend;
    // Stops as soon as the carry is spent. On zero the loop is skipped and the addend becomes the
    // only limb.
    for (std::size_t k = 0; carry != 0 && k < limbs_.size(); ++k) {
        const std::uint64_t sum = std::uint64_t{limbs_[k]} + carry;
        limbs_[k] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

TBigInt& TBigInt::MultiplyPowerOfFive(int exponent) {
    constexpr std::uint32_t kFiveToThe13 = 1220703125; // the largest power of 5 below 2^32
    // Exponent 30 multiplies twice by 5^13 and then by 5^4 = 625; the rest is at most 5^12, which
    // fits 32 bits. An exponent of 0 or less changes nothing.
    for (; exponent >= 13; exponent -= 13) MultiplySmall(kFiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    return MultiplySmall(rest);
}

TBigInt& TBigInt::ShiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0) return *this;
    const int whole = bits / 32;
    const int part = bits % 32;
    // A shift by whole limbs must skip this, since shifting a 32-bit limb right by 32 is
    // undefined.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = limb << part | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    return *this;
}

// Long division from the top limb down, leaving the quotient in *this. The remainder stays below
// the divisor, so each partial quotient fits one limb.
std::uint32_t TBigInt::DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t k = limbs_.size(); k-- > 0;) {
        const std::uint64_t current = remainder << 32 | limbs_[k];
        limbs_[k] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

TBigInt& TBigInt::Subtract(const TBigInt& other) {
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < limbs_.size(); ++k) {
        std::int64_t difference = std::int64_t{limbs_[k]} - borrow;
        if (k < other.limbs_.size()) difference -= other.limbs_[k];
        borrow = difference < 0 ? 1 : 0;
        // A negative difference borrows 2^32 from the next limb: for 2^32 - 1, limb 0 becomes 2^32
        // - 1 and limb 1 drops to 0, to be trimmed.
        limbs_[k] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
    return *this;
}

TBigInt& TBigInt::Add(const TBigInt& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < limbs_.size(); ++k) {
        // Both limbs are read before the result is written, so adding a number to itself works.
        std::uint64_t sum = std::uint64_t{limbs_[k]} + carry;
        if (k < other.limbs_.size()) sum += other.limbs_[k];
        limbs_[k] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

TBigInt& TBigInt::Multiply(const TBigInt& other) {
    if (limbs_.empty() || other.limbs_.empty()) {
        limbs_.clear();
        return *this;
    }
    // A separate buffer, because the limbs of both factors are read until the end, also when they
    // are the same object.
    std::vector<std::uint32_t> product(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
            // At its largest this is (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, which just fits.
            const std::uint64_t sum =
                std::uint64_t{limbs_[i]} * other.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        product[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    Trim();
    return *this;
}

int TBigInt::Compare(const TBigInt& other) const {
    // With no leading zero limbs, the longer number is the greater one.
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t k = limbs_.size(); k-- > 0;) {
        if (limbs_[k] != other.limbs_[k]) return limbs_[k] < other.limbs_[k] ? -1 : 1;
    }
    return 0;
}

std::string TBigInt::ToDecimal() const {
    if (limbs_.empty()) return "0";
    // Nine digits at a time, least significant group first.
    TBigInt rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
        std::uint32_t group = rest.DivideSmall(1000000000);
        // Writes all nine digits, zeros included, since inner groups need them: 1000000005 gives
        // the groups 5 and 1, and the loop below drops the zeros padding the last.
        for (int k = 0; k < 9; ++k, group /= 10) reversed += static_cast<char>('0' + group % 10);
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}
