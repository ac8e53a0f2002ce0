// Keys from a file: each line typed key by key and then Enter, with the
// escapes of the key-file format ({ENTER}, {F1}, {SHOT FILE}, ...).
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Reads a key file's text one key at a time, in one pass.
class KeyCursor {
public:
    KeyCursor() = default;
    explicit KeyCursor(std::string_view text) : text_(text) {}
    // The next event; false at the end or on an error (then error is set to
    // a message naming the line).
    bool step(KeyEvent& out, std::string& error);

private:
    void startLine();
    bool typeNext(KeyEvent& out, std::string& error);
    std::string_view text_;
    std::size_t next_ = 0;        // the start of the next line
    std::size_t at_ = 0, contentEnd_ = 0;
    int lineNumber_ = 0;
    bool pressEnter_ = false;
    int pendingScan_ = -1;        // the scan code after a key's 0
};

// Keys from a key file: the events pushed first (tests), then the file's
// keys, expanded as the game reads them so that a long file takes no more
// memory than its text.
class KeyFileSource : public KeySource {
public:
    // Checks the whole text first: null and error set for a bad escape.
    static std::unique_ptr<KeyFileSource> fromText(std::string text, std::string& error);
    std::optional<KeyEvent> next() override;
    std::deque<KeyEvent> events;
    // Every FILE of the text's {SHOT FILE}, once each: outputs of the run.
    const std::vector<std::string>& shotPaths() const { return shots_; }

private:
    std::string text_;
    std::vector<std::string> shots_;
    KeyCursor cursor_;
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
