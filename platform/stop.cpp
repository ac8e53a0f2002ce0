/*
 * Turns four termination signals into one flag that the game polls; the handler only stores to a
 * sig_atomic_t, and nothing here ever clears the flag again.
 */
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
}

void requestStop() { stopFlag = 1; }
bool stopRequested() { return stopFlag != 0; }

}  // namespace platform
