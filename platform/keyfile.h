// Keys from a file: each line typed key by key and then Enter, with the
// escapes of the key-file format ({ENTER}, {F1}, {SHOT FILE}, ...).
#pragma once
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct KeyEvent {
    int key = 0;             // a byte 0 to 255
    std::string shotPath;    // non-empty: write a screenshot, type nothing
};

class KeySource {
public:
    virtual ~KeySource() = default;
    // The next event, or nothing once the keys have run out.
    virtual std::optional<KeyEvent> next() = 0;
};

// Keys parsed from the whole text of a key file.
class KeyFileSource : public KeySource {
public:
    std::optional<KeyEvent> next() override;
    std::deque<KeyEvent> events;
};

// Parses the key file's text. On error returns nothing and sets error to a
// message (an unknown {NAME}, with its line number).
std::optional<std::deque<KeyEvent>> parseKeyFile(const std::string& text, std::string& error);

// A UTF-8 character to its code page 437 byte, or -1 when it has none.
int unicodeToCp437(char32_t c);
// UTF-8 text as code page 437 bytes; characters without a byte are dropped.
std::string utf8ToCp437(const std::string& text);
// A code page 437 byte as UTF-8.
std::string cp437ToUtf8(unsigned char c);
std::string cp437ToUtf8(const std::string& text);

}  // namespace platform
