#include "platform/stop.h"

#include <csignal>
#include <initializer_list>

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

}  // namespace platform
