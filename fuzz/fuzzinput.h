// Shared helpers of the fuzz targets: reading typed values from the fuzzer's bytes, and a check
// that stops the run with a message, so libFuzzer keeps the input that broke a property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property violated: %s\n", __FILE__, __LINE__,             \
                         #condition);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Reads values front to back; once the bytes run out every further byte reads as 0, so every
// input, however short, decodes to something.
class TFuzzInput {
  public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::int32_t Int32() {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits |= std::uint32_t{Byte()} << (8 * k);
        return static_cast<std::int32_t>(bits);
    }

    double RawDouble() {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits |= std::uint64_t{Byte()} << (8 * k);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A tag byte with the high bit set is followed by a raw double (any bit pattern, NaN and
    // infinities included); otherwise the tag's low 7 bits and the next byte form a signed
    // 15-bit count of sixteenths, -1024 to 1023.9375, which keeps most pictures on the surface.
    double Double() {
        const std::uint8_t tag = Byte();
        if (tag & 0x80) return RawDouble();
        const int count = (int{tag} << 8 | Byte()) - 16384;
        return count / 16.0;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
