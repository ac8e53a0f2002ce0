// The keyboard as a PC under DOS read it: one byte a read. Characters come
// from the layout's own text input as code page 437 bytes; keys without a
// character code come as 0 and then their PC scan code.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string_view>

namespace platform {

// Appends the bytes of a key press that has no text of its own (Enter,
// Backspace, Escape, Tab, arrows, F1 to F10, the editing keys). Keys that
// type a character add nothing here: their text arrives as text input.
void appendKeyBytes(SDL_Keycode key, Uint16 modifiers, std::deque<std::uint8_t>& queue);

// Appends the code page 437 bytes of UTF-8 text; a character without a byte
// there, or a broken sequence, is dropped.
void appendTextBytes(std::string_view utf8, std::deque<std::uint8_t>& queue);

}  // namespace platform
