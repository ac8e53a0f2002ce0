// A stop asked for from outside (a signal): the game then ends as a closed
// window does. The flag may be set from a signal handler.
#pragma once

namespace platform {

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT into the flag. A blocking read
// is interrupted rather than restarted, so that it can see the flag.
void catchStopSignals();
void requestStop();
bool stopRequested();

}  // namespace platform
