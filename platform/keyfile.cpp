/*
 * Turns key-file text into key events and converts characters between Unicode, UTF-8 and code page
 * 437. KeyCursor walks a view of the text line by line: startLine sets the bounds, typeNext
 * consumes one character or brace escape, and step adds the scan code and the Enter that may still
 * be owed. KeyFileSource runs one cursor over the whole text to reject errors, then a second as
 * keys are asked for; parseKeyFile expands everything at once. The text must outlive its cursor.
 */
#include "platform/keyfile.h"

#include <cstdint>
#include <map>
#include <set>

#include "platform/machine.h"
#include "platform/stop.h"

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

// Decodes one UTF-8 character at text[i], reading no further than end;
// advances i. Malformed bytes give U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& i, std::size_t end) {
    unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) return c;
    // The two bytes C3 A9 give extra 1; the mask 0x1F leaves 3, and (3 << 6) | 0x29 is 0xE9. A
    // continuation byte in first place gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t value = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if (i >= end || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return value;
}

}  // namespace

int unicodeToCp437(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    // The byte is the table index plus 128: 0xE9 stands at index 2 and gives 130.
    for (int i = 0; i < 128; ++i)
        if (Cp437High[i] == c) return 128 + i;
    return -1;
}

std::string utf8ToCp437(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        int byte = unicodeToCp437(decodeUtf8(text, i, text.size()));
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
        // Three bytes are enough, since no table entry is above 0xFFFF: 0x2588 becomes E2 96 88.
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

// The checks follow the order of typing: the scan code owed by the last key, the rest of the line,
// its Enter, then the next line. error must be empty on entry, because it is what tells a failure
// from a character that types nothing.
bool KeyCursor::step(KeyEvent& out, std::string& error) {
    for (;;) {
        if (pendingScan_ >= 0) {
            out = KeyEvent{pendingScan_, {}};
            pendingScan_ = -1;
            return true;
        }
        if (at_ < contentEnd_) {
            if (typeNext(out, error)) return true;
            if (!error.empty()) return false;
            continue;
        }
        if (pressEnter_) {
            pressEnter_ = false;
            out = KeyEvent{13, {}};
            return true;
        }
        if (next_ >= text_.size()) return false;
        startLine();
    }
}

// Finds the line's bounds: carriage returns are dropped wherever they are, a
// comment types nothing, a backslash at the end keeps the Enter back.
void KeyCursor::startLine() {
    std::size_t end = text_.find('\n', next_);
    std::size_t lineEnd = end == std::string_view::npos ? text_.size() : end;
    at_ = next_;
    // A newline at the very end starts no further line, since next_ then equals the size; a last
    // line without a newline still gets its Enter.
    next_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++lineNumber_;
    while (at_ < lineEnd && text_[at_] == '\r') ++at_;
    contentEnd_ = lineEnd;
    while (contentEnd_ > at_ && text_[contentEnd_ - 1] == '\r') --contentEnd_;
    pressEnter_ = true;
    if (at_ < contentEnd_ && text_[at_] == '#') {
        at_ = contentEnd_;
        pressEnter_ = false;
        return;
    }
    if (contentEnd_ > at_ && text_[contentEnd_ - 1] == '\\') {
        --contentEnd_;
        pressEnter_ = false;
    }
}

// One key of the line at at_; false when the character types nothing (or on
// an error, with error set).
bool KeyCursor::typeNext(KeyEvent& out, std::string& error) {
    if (text_[at_] == '\r') {
        ++at_;
        return false;
    }
    if (text_[at_] != '{') {
        int byte = unicodeToCp437(decodeUtf8(text_, at_, contentEnd_));
        if (byte < 0) return false;  // a character without a byte is skipped
        out = KeyEvent{byte, {}};
        return true;
    }
    if (at_ + 1 < contentEnd_ && text_[at_ + 1] == '{') {
        at_ += 2;
        out = KeyEvent{'{', {}};
        return true;
    }
    // Searched only from here: a line of braces is read in one pass.
    std::size_t close = text_.find('}', at_ + 1);
    // The brace must close on its own line; one found further down does not count.
    if (close == std::string_view::npos || close >= contentEnd_) {
        error = "line " + std::to_string(lineNumber_) + ": '{' without '}' (type {{ for a brace)";
        return false;
    }
    std::string name;
    for (std::size_t k = at_ + 1; k < close; ++k)
        if (text_[k] != '\r') name += text_[k];
    at_ = close + 1;
    if (name == "\\" || name == "#") {
        out = KeyEvent{name[0], {}};
        return true;
    }
    // SHOT with nothing after the space fails the size test and ends as an unknown key. The
    // event's key is 0, as for an arrow key, so only shotPath tells the two apart.
    if (name.rfind("SHOT ", 0) == 0 && name.size() > 5) {
        out = KeyEvent{0, name.substr(5)};
        return true;
    }
    auto found = specialKeys().find(name);
    if (found == specialKeys().end()) {
        error = "line " + std::to_string(lineNumber_) + ": unknown key {" + name + "}";
        return false;
    }
    out = KeyEvent{found->second.code, {}};
    // {F1} gives 0 now and 59 at the next step.
    if (found->second.code == 0) pendingScan_ = found->second.scanCode;
    return true;
}

std::unique_ptr<KeyFileSource> KeyFileSource::fromText(std::string text, std::string& error) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    KeyEvent event;
    KeyCursor check(text);
    std::set<std::string> shots;
    // This dry run keeps only the screenshot names; the set leaves them sorted and without
    // duplicates.
    while (check.step(event, error))
        if (!event.shotPath.empty()) shots.insert(event.shotPath);
    if (!error.empty()) return nullptr;
    auto source = std::make_unique<KeyFileSource>();
    source->shots_.assign(shots.begin(), shots.end());
    source->text_ = std::move(text);
    // The cursor views source->text_, so it is made after the text has moved there, and the source
    // must not be copied or moved afterwards.
    source->cursor_ = KeyCursor(source->text_);
    return source;
}

// The stop is tested before the queued events, so a full queue does not delay it. A cursor error
// would look like the end of the keys here, which is why fromText checks the whole text
// beforehand.
std::optional<KeyEvent> KeyFileSource::next() {
    // A stop asked for from outside ends the game as a closed window does.
    if (stopRequested()) throw WindowClosed{};
    if (!events.empty()) {
        KeyEvent e = events.front();
        events.pop_front();
        return e;
    }
    KeyEvent e;
    std::string error;
    if (cursor_.step(e, error)) return e;
    return std::nullopt;
}

std::optional<std::deque<KeyEvent>> parseKeyFile(const std::string& input, std::string& error) {
    std::string_view text = input;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);
    std::deque<KeyEvent> events;
    KeyCursor cursor(text);
    KeyEvent e;
    while (cursor.step(e, error)) events.push_back(e);
    // step returns false both at the end and on a failure, so error decides; a failure discards
    // the events already collected.
    if (!error.empty()) return std::nullopt;
    return events;
}

}  // namespace platform
