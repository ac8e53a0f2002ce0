// The transcript: one line an event, written as it happens.
#pragma once
#include <string>
#include <string_view>

namespace transcript {
bool open(const std::string& path);
bool enabled();
// Writes one line (code page 437 text becomes UTF-8) and flushes it; the
// machine hears of it too, transcript file or not. A line that cannot be
// written ends the game (GameExit, status 64) and closes the file.
void line(std::string_view text);
// An event that the transcript file does not keep (the compass changed, an
// object came into the panel...): only the machine hears of it.
void note(std::string_view text);
// While on, line() only notes: what is told again is no new event.
void notesOnly(bool on);
// False when the last bytes could not be written.
bool close();
}  // namespace transcript
