/*
 * Turns SDL key presses and text input into the bytes the game reads, added at the back of the
 * caller's queue. appendKeyBytes gives a control code, or 0 and a scan code, and adds nothing for
 * other keys. Characters come through appendTextBytes, which decodes UTF-8 and asks unicodeToCp437
 * for the byte.
 */
#include "platform/sdl/keymap.h"

#include "platform/keyfile.h"

namespace platform {

namespace {

// Scan codes of the keys that give 0 first.
int scanCode(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: break;
    }
    // F1 gives 59 and F10 gives 68; F11 and above end at -1.
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + static_cast<int>(key - SDLK_F1);
    // With Num Lock off the keypad is the cursor pad; with it on, its digits
    // arrive as text.
    if (!(modifiers & KMOD_NUM)) {
        switch (key) {
        case SDLK_KP_8: return 72;
        case SDLK_KP_2: return 80;
        case SDLK_KP_4: return 75;
        case SDLK_KP_6: return 77;
        case SDLK_KP_7: return 71;
        case SDLK_KP_1: return 79;
        case SDLK_KP_9: return 73;
        case SDLK_KP_3: return 81;
        case SDLK_KP_0: return 82;
        case SDLK_KP_PERIOD: return 83;
        default: break;
        }
    }
    return -1;
}

}  // namespace

void appendKeyBytes(SDL_Keycode key, Uint16 modifiers, std::deque<std::uint8_t>& queue) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: queue.push_back(13); return;
    case SDLK_BACKSPACE: queue.push_back(8); return;
    case SDLK_ESCAPE: queue.push_back(27); return;
    case SDLK_TAB: queue.push_back(9); return;
    default: break;
    }
    int scan = scanCode(key, modifiers);
    if (scan < 0) return;
    // The two bytes must stay together and in this order: after a 0, the next byte read is the
    // scan code.
    queue.push_back(0);
    queue.push_back(static_cast<std::uint8_t>(scan));
}

void appendTextBytes(std::string_view utf8, std::deque<std::uint8_t>& queue) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Steps over one byte, not a whole sequence, so that a good character after a bad byte is
        // still found.
        if (length == 0 || i + length > utf8.size()) { ++i; continue; }
        // For the bytes C3 A9 the mask 0x1F leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool broken = false;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) { broken = true; break; }
            c = (c << 6) | (next & 0x3F);
        }
        if (broken) { ++i; continue; }
        i += length;
        int byte = unicodeToCp437(c);
        if (byte >= 0) queue.push_back(static_cast<std::uint8_t>(byte));
    }
}

}  // namespace platform
