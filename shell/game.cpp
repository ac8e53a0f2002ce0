#include "shell/game.h"

#include <string>

#include "platform/machine.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/text_console.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "shell/state.h"
#include "shell/transcript.h"
#include "world/room.h"

namespace {
// Key reads after the keys ran out in a finished game; a loop that keeps
// asking past this many is stuck, not finishing.
long exhaustedReads = 0;
}

int readKeyByte() {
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

int readKeyUpper() {
    int key = readKeyByte();
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    return key;
}

void waitKey() { readKeyByte(); }

void setTextColours(int background, int foreground) { platform::console().setColours(background, foreground); }

void startGraphics() {
    platform::screen().setBackground(Black);
    platform::screen().setColour(15);
    clearScreen();
    // The width of one character of the font, measured once.
    platform::screen().moveTo(0, 30);
    platform::screen().outText(" ");
    charWidth = static_cast<Byte>(platform::screen().x());
    clearScreen();
}

void runRoom() {
    fillSolid(0, platform::screen().maxY() - 45, platform::screen().maxX(), platform::screen().maxY(), Black);
    transcript::line("@ROOM " + std::to_string(currentRoom));
    RoomRoutine routine = roomRoutine(currentRoom);
    if (!routine)
        throw GameExit{98, "error 98", "borivel: room " + std::to_string(currentRoom) + " has no room routine"};
    routine();
}

namespace {
void titleScreens() {
    clearScreen();
    showPicture("c0100", 0, 0);
    waitKey();
    showPicture("c0110", 0, 0);
    if (readKeyUpper() == 'A') extraPictures = true;
    showPicture("c0120", 0, 0);
    waitKey();
    showPicture("c0130", 0, 0);
    waitKey();
    showPicture("c0140", 0, 0);
    soundChoice = readKeyUpper() == 'N' ? 'N' : 'O';
}
}  // namespace

void playGame(bool skipTitles) {
    startGraphics();
    if (!skipTitles) titleScreens();
    clearScreen();
    drawFixedLayout();
    if (!skipTitles) {
        if (extraPictures) {
            showPicture("c0160", 75, 2);
            waitKey();
        }
        currentRoom = 44;
    }
    while (!gameOver) runRoom();
    showPicture("c0600", 0, 0);
    waitKey();
    if (gameWon) {
        showPicture("C0650", 0, 0);
        waitKey();
    }
}
