// A stop asked for from outside (a signal): the game then ends as a closed
// window does. The flag may be set from a signal handler.
#pragma once
#include <functional>

namespace platform {

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT into the flag. A blocking read
// is interrupted rather than restarted, so that it can see the flag. SIGPIPE
// is ignored: a write into a pipe nobody reads fails, and is seen to fail.
void catchStopSignals();
void requestStop();
bool stopRequested();

// The end of a game whose machine went from under it (the display's
// connection lost, the window destroyed by another program), where no
// exception may pass: the shell's last words write what every exit leaves
// (the END line, the state file, the screenshot) and give the status, and
// the process ends at once.
void setLastWords(std::function<int()> words);
[[noreturn]] void endWithLastWords();

}  // namespace platform
