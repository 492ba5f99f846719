// Ending the program at once, from anywhere, even inside a suspended animation.
#pragma once

#include <functional>

using THaltHandler = std::function<void(int exitCode)>;

// The default ends the process without returning; tests install a recorder. Returns the previous
// one.
THaltHandler SetHaltHandler(THaltHandler handler);

void Halt(int exitCode);
