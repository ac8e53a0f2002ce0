// Any text as a key file: read or refused with a message naming the line;
// every key a byte; a plain line types its own characters and then Enter.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/keyfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto events = platform::parseKeyFile(text, error);
    if (!events) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0, "a refusal without its line: " + error);
        return 0;
    }
    for (const platform::KeyEvent& e : *events) FUZZ_CHECK(e.key >= 0 && e.key <= 255, "a key outside a byte");

    // A file of plain printable ASCII lines without escapes, comments or line
    // ends to skip types exactly its characters, each line closed by Enter.
    bool plain = true;
    for (unsigned char c : text) plain = plain && ((c >= 32 && c < 127 && c != '{' && c != '\\' && c != '#') || c == '\n');
    if (plain) {
        std::string typed, expected;
        for (const platform::KeyEvent& e : *events) typed += e.key == 13 ? '\n' : static_cast<char>(e.key);
        expected = text;
        if (!expected.empty() && expected.back() != '\n') expected += '\n';
        FUZZ_CHECK(typed == expected, "a plain key file typed something else");
    }
    return 0;
}
