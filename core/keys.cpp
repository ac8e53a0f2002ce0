#include "core/keys.h"

#include <string>

#include "core/game_exit.h"
#include "core/state.h"
#include "core/transcript.h"
#include "platform/machine.h"

namespace {
// Key reads after the keys ran out in a finished game; a loop that keeps
// asking past this many is stuck, not finishing.
long exhaustedReads = 0;

int readAnyKey() {
    int key = platform::machine().readKey();
    if (key >= 0) return key;
    auto ranOut = [](const char* what) {
        return GameExit{99, "exhausted", std::string("borivel: the keys ran out ") + what + " (room " +
                                             std::to_string(currentRoom) + ")"};
    };
    if (!gameOver) throw ranOut("while the game was still running");
    if (++exhaustedReads > 100000) throw ranOut("and the game keeps asking for more");
    return 13;
}

int upper(int key) { return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key; }
}  // namespace

int readKeyByte() {
    transcript::note(platform::machine().textMode() ? "K|console" : "K|key");
    return readAnyKey();
}

int readKeyUpper() { return upper(readKeyByte()); }

int readTypedKeyUpper() {
    transcript::note("K|line");
    return upper(readAnyKey());
}

void waitKey() { readKeyByte(); }
