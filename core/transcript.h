// The game's events (platform/game_event.h) as they happen: every one of
// them, notes included, told to the machine's front end and then to the
// listeners, among which the transcript file writes one line for each event
// it keeps.
#pragma once
#include <string>
#include <string_view>

#include "platform/game_event.h"

namespace transcript {
bool open(const std::string& path);
bool enabled();
// Tells the machine of the event, then the listeners: the transcript file,
// when open, writes the line of an event it keeps (code page 437 text
// becomes UTF-8) and flushes it. A line that cannot be written ends the game
// (GameExit, status 64) and closes the file.
void event(const platform::GameEvent& e);
// While on, every event is only told to the front end, as a note: what is
// told again (a screen come back from a save) is no new event of the game.
void notesOnly(bool on);
// False when the last bytes could not be written.
bool close();

// The events, by what happened.
void message(int line, std::string_view text);
void textAt(int x, int y, std::string_view text, bool kept = true);
void picture(std::string_view name, int x, int y, int width, int height);
void bar(int x1, int y1, int x2, int y2);
void exits(std::string_view letters);
void panelObject(std::string_view icon, bool gained);
void menuPage(std::string_view title);
void keyWait(std::string_view kind);
void screenAside();
void screenBack();
void object(std::string_view words);
void menu(std::string_view what, std::string_view detail = {});
void room(int number);
void typed(std::string_view line);
void console(std::string_view text);
void consoleTyped(std::string_view line);
void end(std::string_view reason, long long delayMs);
}  // namespace transcript
