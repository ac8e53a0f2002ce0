#include "platform/keyfile.h"

#include <cstdint>
#include <map>

namespace platform {

namespace {

// The upper half of code page 437, byte 128 first.
const char16_t Cp437High[128] = {0x00C7,0x00FC,0x00E9,0x00E2,0x00E4,0x00E0,0x00E5,0x00E7,0x00EA,0x00EB,0x00E8,0x00EF,0x00EE,0x00EC,0x00C4,0x00C5,0x00C9,0x00E6,0x00C6,0x00F4,0x00F6,0x00F2,0x00FB,0x00F9,0x00FF,0x00D6,0x00DC,0x00A2,0x00A3,0x00A5,0x20A7,0x0192,0x00E1,0x00ED,0x00F3,0x00FA,0x00F1,0x00D1,0x00AA,0x00BA,0x00BF,0x2310,0x00AC,0x00BD,0x00BC,0x00A1,0x00AB,0x00BB,0x2591,0x2592,0x2593,0x2502,0x2524,0x2561,0x2562,0x2556,0x2555,0x2563,0x2551,0x2557,0x255D,0x255C,0x255B,0x2510,0x2514,0x2534,0x252C,0x251C,0x2500,0x253C,0x255E,0x255F,0x255A,0x2554,0x2569,0x2566,0x2560,0x2550,0x256C,0x2567,0x2568,0x2564,0x2565,0x2559,0x2558,0x2552,0x2553,0x256B,0x256A,0x2518,0x250C,0x2588,0x2584,0x258C,0x2590,0x2580,0x03B1,0x00DF,0x0393,0x03C0,0x03A3,0x03C3,0x00B5,0x03C4,0x03A6,0x0398,0x03A9,0x03B4,0x221E,0x03C6,0x03B5,0x2229,0x2261,0x00B1,0x2265,0x2264,0x2320,0x2321,0x00F7,0x2248,0x00B0,0x2219,0x00B7,0x221A,0x207F,0x00B2,0x25A0,0x00A0};

struct Special {
    int code;      // a character code, or 0 for a key that sends a scan code
    int scanCode;
};

const std::map<std::string, Special>& specialKeys() {
    static const std::map<std::string, Special> keys = {
        {"ENTER", {13, 0}}, {"BS", {8, 0}},     {"ESC", {27, 0}},    {"TAB", {9, 0}},
        {"UP", {0, 72}},    {"DOWN", {0, 80}},  {"LEFT", {0, 75}},   {"RIGHT", {0, 77}},
        {"HOME", {0, 71}},  {"END", {0, 79}},   {"PGUP", {0, 73}},   {"PGDN", {0, 81}},
        {"INS", {0, 82}},   {"DEL", {0, 83}},   {"F1", {0, 59}},     {"F2", {0, 60}},
        {"F3", {0, 61}},    {"F4", {0, 62}},    {"F5", {0, 63}},     {"F6", {0, 64}},
        {"F7", {0, 65}},    {"F8", {0, 66}},    {"F9", {0, 67}},     {"F10", {0, 68}},
    };
    return keys;
}

// Decodes one UTF-8 character at text[i]; advances i. Malformed bytes give U+FFFD.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t value = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return value;
}

}  // namespace

int unicodeToCp437(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
        if (Cp437High[i] == c) return 128 + i;
    return -1;
}

std::string utf8ToCp437(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        int byte = unicodeToCp437(decodeUtf8(text, i));
        if (byte >= 0) out += static_cast<char>(byte);
    }
    return out;
}

std::string cp437ToUtf8(unsigned char c) {
    char32_t u = c < 0x80 ? c : Cp437High[c - 128];
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::string cp437ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += cp437ToUtf8(c);
    return out;
}

std::optional<KeyEvent> KeyFileSource::next() {
    if (events.empty()) return std::nullopt;
    KeyEvent e = events.front();
    events.pop_front();
    return e;
}

std::optional<std::deque<KeyEvent>> parseKeyFile(const std::string& input, std::string& error) {
    std::string text = input;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::deque<KeyEvent> events;
    auto key = [&](int k) { events.push_back(KeyEvent{k, {}}); };

    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        bool lastLine = end == std::string::npos;
        std::string line = text.substr(pos, lastLine ? std::string::npos : end - pos);
        pos = lastLine ? text.size() : end + 1;
        ++lineNumber;
        std::string clean;
        for (char c : line)
            if (c != '\r') clean += c;
        if (!clean.empty() && clean[0] == '#') continue;
        bool pressEnter = true;
        if (!clean.empty() && clean.back() == '\\') {
            pressEnter = false;
            clean.pop_back();
        }
        std::size_t i = 0;
        while (i < clean.size()) {
            if (clean[i] == '{') {
                std::size_t close = clean.find('}', i + 1);
                if (clean.compare(i, 2, "{{") == 0) { key('{'); i += 2; continue; }
                if (close == std::string::npos) {
                    error = "line " + std::to_string(lineNumber) + ": '{' without '}' (type {{ for a brace)";
                    return std::nullopt;
                }
                std::string name = clean.substr(i + 1, close - i - 1);
                i = close + 1;
                if (name == "\\") { key('\\'); continue; }
                if (name == "#") { key('#'); continue; }
                if (name.rfind("SHOT ", 0) == 0 && name.size() > 5) {
                    events.push_back(KeyEvent{0, name.substr(5)});
                    continue;
                }
                auto found = specialKeys().find(name);
                if (found == specialKeys().end()) {
                    error = "line " + std::to_string(lineNumber) + ": unknown key {" + name + "}";
                    return std::nullopt;
                }
                key(found->second.code);
                if (found->second.code == 0) key(found->second.scanCode);
                continue;
            }
            char32_t c = decodeUtf8(clean, i);
            int byte = unicodeToCp437(c);
            if (byte >= 0) key(byte);  // a character without a byte is skipped
        }
        if (pressEnter) key(13);
    }
    return events;
}

}  // namespace platform
