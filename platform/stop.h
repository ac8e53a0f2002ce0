// A stop asked for from outside (a signal): the game then ends as a closed
// window does. The flag may be set from a signal handler.
#pragma once

namespace platform {

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT into the flag. A blocking read
// is interrupted rather than restarted, so that it can see the flag. SIGPIPE
// is ignored: a write into a pipe nobody reads fails, and is seen to fail.
void catchStopSignals();
void requestStop();
bool stopRequested();

}  // namespace platform
