// A hash of every byte of a picture. The scenario tests hash the picture at every repaint,
// thousands of times a case: it is built in a library of its own with the build's optimisation,
// while the tests' own code may be built without.
#pragma once

#include <cstdint>

class TPixelSurface;

namespace testing_support {

std::uint64_t SurfaceHash(const TPixelSurface& surface);

} // namespace testing_support
