#include "core/keys.h"

#include "core/language.h"

#include <string>

#include "core/game_exit.h"
#include "core/state.h"
#include "core/transcript.h"
#include "platform/machine.h"
#include "platform/surface.h"

namespace {
// Key reads after the keys ran out in a finished game; a loop that keeps
// asking past this many is stuck, not finishing.
long exhaustedReads = 0;

int readAnyKey() {
    int key = platform::machine().readKey();
    if (key >= 0) return key;
    auto ranOut = [](const char* what) {
        return GameExit{KeysRanOut, "exhausted", std::string("borivel: the keys ran out ") + what + " (room " +
                                             std::to_string(currentRoom) + ")"};
    };
    if (!gameOver) throw ranOut("while the game was still running");
    if (++exhaustedReads > 100000) throw ranOut("and the game keeps asking for more");
    return 13;
}

int upper(int key) { return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key; }

// The machine hears what kind of key is awaited just before each read.
int readNotedKey(const char* kind) {
    transcript::keyWait(platform::machine().textMode() ? "console" : kind);
    return readAnyKey();
}
}  // namespace

int readKeyByte() { return readNotedKey("key"); }

int readKeyUpper() { return upper(readKeyByte()); }

int readTypedKeyUpper() {
    transcript::keyWait("line");
    return upper(readAnyKey());
}

namespace {

// The marker: a small white triangle pointing down at the right end of the
// prompt's row, where no text of the game is ever drawn. It is only drawn
// over black, so it hides nothing, and black comes back with the key.
constexpr int MarkerRight = 314, MarkerTop = 156, MarkerRows = 5;

bool markerPlaceFree() {
    const platform::Surface& s = platform::screen();
    for (int row = 0; row < MarkerRows; ++row)
        for (int x = MarkerRight - 8; x <= MarkerRight; ++x)
            if (s.pixel(x, MarkerTop + row) != 0) return false;
    return true;
}

void paintMarker(int colour) {
    for (int row = 0; row < MarkerRows; ++row)
        for (int x = MarkerRight - 8 + row; x <= MarkerRight - row; ++x)
            platform::screen().putPixel(x, MarkerTop + row, colour);
}

}  // namespace

int waitKeyByte() {
    platform::machine().beginAnswerWait();
    bool marked = keyWaitMarker && messageAreaShown && markerPlaceFree();
    if (marked) paintMarker(3);
    // A run that ends during the wait (the keys ran out, the window closed)
    // leaves the screen as the player saw it, marker included.
    int key = readNotedKey("wait");
    if (marked) paintMarker(0);
    return key;
}

void waitKey() { waitKeyByte(); }

int readAnswerKey() {
    platform::machine().beginAnswerWait();
    return answerMeaning(upper(readNotedKey("answer")));
}
