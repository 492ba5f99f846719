// The leak check of a build with AddressSanitizer, at a moment the program chooses.
#pragma once

// In a build with AddressSanitizer: checks for leaks now, and not again at exit. Elsewhere
// nothing.
void CheckLeaksNow();
