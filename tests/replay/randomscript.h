// Seeded random scripts of Settings and runs for comparing two builds of the program. Only
// integer arithmetic, so every build makes the very same scripts from the same seed.
#pragma once

#include <cstdint>
#include <string>

namespace replay {

// Script lines in the replay tool's form.
std::string RandomScript(std::uint64_t seed);

} // namespace replay
