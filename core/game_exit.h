// The one way out of the game before its end: a file error, a missing room,
// keys that ran out. main() catches it, writes the exit files and returns the
// status.
#pragma once
#include <string>

// The status of a run whose keys ran out before the game ended: a key file
// that stops at a prompt, as most tests do.
constexpr int KeysRanOut = 99;

struct GameExit {
    int status;
    std::string reason;   // the transcript's END reason
    std::string message;  // the line for standard error, may be empty
};
