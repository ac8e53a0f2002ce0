#include "shell/game.h"

#include "core/keys.h"

#include <string>

#include "platform/machine.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/text_console.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "core/state.h"
#include "core/transcript.h"
#include "world/room.h"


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
    if (readAnswerKey() == 'A') extraPictures = true;
    showPicture("c0120", 0, 0);
    waitKey();
    showPicture("c0130", 0, 0);
    waitKey();
    showPicture("c0140", 0, 0);
    soundChoice = readAnswerKey() == 'N' ? 'N' : 'O';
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
