#include "surfacehash.h"

#include "pixelsurface.h"

#include <cstddef>
#include <cstring>

namespace testing_support {

// FNV-1a over 64-bit words with a shift, in four lanes over 32 bytes at a time, so that each
// multiplication need not wait for the one before, the tail byte by byte.
std::uint64_t SurfaceHash(const TPixelSurface& surface) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * kPrime;
        return hash ^ hash >> 29;
    };
    std::uint64_t lanes[4] = {14695981039346656037ull, 1, 2, 3};
    const std::uint8_t* bytes = surface.Row(0);
    const std::size_t size = static_cast<std::size_t>(surface.Stride()) * surface.Height();
    std::size_t k = 0;
    for (; k + sizeof lanes <= size; k += sizeof lanes) {
        std::uint64_t words[4];
        std::memcpy(words, bytes + k, sizeof words);
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = mix(lanes[lane], words[lane]);
    }
    for (; k < size; ++k) lanes[0] = mix(lanes[0], bytes[k]);
    return mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

} // namespace testing_support
