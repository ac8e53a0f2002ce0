// The sound and display libraries print complaints of their own on standard
// error (no audio device, no display), where the game promises one line of
// its own: while they start, standard error goes nowhere. What went wrong
// still reaches the player through SDL_GetError, in the game's own line.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

class QuietStandardError {
public:
    QuietStandardError() {
        // BORIVEL_VERBOSE keeps the libraries' own words, for a bug report.
        if (std::getenv("BORIVEL_VERBOSE")) return;
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace platform
