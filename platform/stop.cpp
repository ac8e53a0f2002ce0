#include "platform/stop.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <iostream>

namespace platform {

namespace {
volatile std::sig_atomic_t stopFlag = 0;

void onSignal(int) { stopFlag = 1; }
}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
    // A pipe whose reader has left (| head -1) fails the write instead of
    // killing the game: it then ends with its line and its exit files.
    std::signal(SIGPIPE, SIG_IGN);
}

void requestStop() { stopFlag = 1; }
bool stopRequested() { return stopFlag != 0; }

namespace {
std::function<int()>& lastWords() {
    static std::function<int()> words;
    return words;
}
}  // namespace

void setLastWords(std::function<int()> words) { lastWords() = std::move(words); }

void endWithLastWords() {
    static bool ending = false;
    int status = 0;
    // Said once: a failure while saying them ends without them.
    if (!ending && lastWords()) {
        ending = true;
        status = lastWords()();
    }
    std::cout.flush();
    std::fflush(nullptr);
    // Nothing else runs: the libraries' own clean-up would talk to the
    // display that is gone.
    _exit(status);
}

}  // namespace platform
