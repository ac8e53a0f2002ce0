// The fake DOS prompt that hides the game from a passer-by: a text console
// that answers every line with an error until the passphrase is typed.
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"
#include "parser/cleanup.h"
#include "parser/dos_prompt.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "platform/text_console.h"
#include "screen/layout.h"

using platform::screen;

namespace {

void consoleWrite(std::string_view text) {
    platform::console().write(text);
    transcript::console(text);
}

void consoleWriteLine(std::string_view text) {
    consoleWrite(text);
    platform::console().newLine();
}

// A line read on the text console, with its echo and Backspace.
std::string consoleReadLine() {
    std::string line;
    for (;;) {
        int key = readKeyByte();
        if (key == 13) break;
        if (key == 0) {  // an extended key: the console ignores it and its scan code
            readKeyByte();
            continue;
        }
        if (key == 8) {
            if (!line.empty()) {
                line.pop_back();
                platform::console().backspace();
            }
            continue;
        }
        if (key < 32 || line.size() >= 255) {
            platform::machine().bell();
            continue;
        }
        line += static_cast<char>(key);
        char c = static_cast<char>(key);
        platform::console().write(std::string_view(&c, 1));
    }
    platform::console().newLine();
    transcript::consoleTyped(line);
    return line;
}

}  // namespace

// The setting is compared as the typed line is, folded to plain capitals,
// so that a word given in lower case or with accents can still be typed.
// A word with no character that can be typed keeps the default.
void setPassphrase(const std::string& word) {
    std::string folded = foldAccents(platform::utf8ToCp437(word));
    if (!folded.empty()) dosPassphrase = folded;
}
const std::string& passphrase() { return dosPassphrase; }

void fakeDosPrompt() {
    std::vector<std::uint8_t> saved = screen().getImage(0, 0, 319, 199);
    platform::machine().setTextMode(true);
    platform::console().setColours(0, 15);
    platform::console().clear();
    consoleWrite("A:\\> ");
    std::string line;
    while (foldAccents(line) != passphrase()) {
        line = consoleReadLine();
        consoleWriteLine("Internal Error at 16ED:467E");
        consoleWriteLine(" ");
        consoleWrite("A:\\> ");
    }
    // Back in graphics mode with the start-up defaults, then the saved screen.
    platform::machine().setTextMode(false);
    screen().setBackground(Black);
    screen().clear();
    screen().setColour(White);
    screen().putImage(0, 0, saved.data(), saved.size());
    fillSolid(0, 154, 319, 199, Black);
    commandText.clear();
}
