// The one way out of the game before its end: a file error, a missing room,
// keys that ran out. main() catches it, writes the exit files and returns the
// status.
#pragma once
#include <string>

struct GameExit {
    int status;
    std::string reason;   // the transcript's END reason
    std::string message;  // the line for standard error, may be empty
};
