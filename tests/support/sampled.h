// How many of a randomised check's cases a build runs. The native release build runs them all;
// under AddressSanitizer, which checks every access at several times the cost, and in
// WebAssembly under Node an eighth: the same paths over fewer values, where the whole sample
// adds time and no memory check.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
#define HYPERBOLOID_SAMPLED_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYPERBOLOID_SAMPLED_CHECKS 1
#endif
#endif

namespace testing_support {

#ifdef HYPERBOLOID_SAMPLED_CHECKS
inline constexpr int kSampleShare = 8;
#else
inline constexpr int kSampleShare = 1;
#endif

// `count` natively; in a sampled build its share, at least one.
template <class T> constexpr T Sampled(T count) {
    return count / kSampleShare > 0 ? count / kSampleShare : 1;
}

} // namespace testing_support
