// The transcript: the game's events (platform/game_event.h) as they happen,
// one line each in the file, and every one of them, notes included, told to
// the machine's front end.
#pragma once
#include <string>
#include <string_view>

#include "platform/game_event.h"

namespace transcript {
bool open(const std::string& path);
bool enabled();
// Tells the machine of the event and, when the file keeps it, writes its
// line (code page 437 text becomes UTF-8) and flushes it. A line that cannot
// be written ends the game (GameExit, status 64) and closes the file.
void event(const platform::GameEvent& e);
// False when the last bytes could not be written.
bool close();

// The events, by what happened.
void message(int line, std::string_view text);
void textAt(int x, int y, std::string_view text, bool kept = true);
void picture(std::string_view name, int x, int y, int width, int height);
void bar(int x1, int y1, int x2, int y2);
void exits(std::string_view letters);
void keyWait(std::string_view kind);
void screenAside();
void screenBack();
void menu(std::string_view what);
void room(int number);
void typed(std::string_view line);
void console(std::string_view text);
void consoleTyped(std::string_view line);
void end(std::string_view reason, long long delayMs);
}  // namespace transcript
