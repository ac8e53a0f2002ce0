/*
 * Draws the frame, the panel, the compass and the game's text, and tells the transcript of bars,
 * exits and messages as it goes. drawFixedLayout builds the whole screen and reads the game state
 * for the objects held, so that state must be set first. The drawing colour and the pen are shared
 * by all drawing; showExits puts them back, while others leave them changed.
 */
#include "screen/layout.h"

#include <string>

#include "platform/machine.h"
#include "platform/surface.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/state.h"
#include "core/transcript.h"
#include "screen/inventory.h"

using platform::screen;

void fillSolid(int x1, int y1, int x2, int y2, int colour) {
    // A bar over the panel or the picture takes an object or an overlay
    // away; the message lines' bars say nothing.
    if (y1 < 152)
        transcript::bar(x1, y1, x2, y2);
    screen().setFill(platform::FillStyle::Solid, colour);
    screen().bar(x1, y1, x2, y2);
}

void fillCloseDot(int x1, int y1, int x2, int y2, int colour) {
    screen().setFill(platform::FillStyle::CloseDot, colour);
    screen().bar(x1, y1, x2, y2);
}

void clearScreen() {
    screen().clear();
    messageAreaShown = false;
}

void drawPrompt() {
    screen().setColour(15);
    screen().outTextAt(0, 155, promptText());
}

void drawFixedLayout() {
    screen().setBackground(Black);
    // Cleared directly, not through clearScreen, which would mark the message area as hidden.
    screen().clear();
    fillSolid(0, 0, 72, 151, LightMagenta);
    screen().setColour(15);
    screen().rectangle(0, 0, 319, 153);
    screen().rectangle(1, 1, 318, 152);
    screen().rectangle(73, 1, 74, 151);
    messageAreaShown = true;
    // A game started from a state shows the objects that it holds.
    redrawPanel();
    showExits("NSEO");
    screen().setColour(15);
    // These two-pixel lines lie at 25 and 26, between the box that showExits fills (0 to 24) and
    // the panel that redrawPanel fills (from 27), so neither wipes them later.
    screen().rectangle(0, 25, 26, 26);
    screen().rectangle(25, 0, 26, 26);
    drawPrompt();
}

void showExits(std::string_view letters) {
    exitLetters = letters;
    transcript::exits(letters);
    // Kept so that the caller's colour and pen position still hold afterwards; the fill style is
    // not kept.
    int colour = screen().colour();
    int x = screen().x(), y = screen().y();
    fillSolid(0, 0, 24, 24, Black);
    screen().setColour(15);
    screen().outTextAt(8, 8, "+");
    for (char c : letters) {
        // Each letter has its own cell around the plus, so their order does not matter: "NE" and
        // "EN" look the same, and the south and west cells stay black.
        switch (c) {
        case 'N': screen().outTextAt(8, 0, "N"); break;
        case 'S': screen().outTextAt(8, 16, "S"); break;
        case 'E': screen().outTextAt(16, 8, "E"); break;
        // West is O in French and W in English; the exits keep their letter.
        case 'O': screen().outTextAt(0, 8, inEnglish() ? "W" : "O"); break;
        default: break;
        }
    }
    screen().setColour(colour);
    screen().moveTo(x, y);
}

std::string_view promptText() { return inEnglish() ? "What now ?" : "Et maintenant ?"; }

void printLine(int line, std::string_view french) {
    const std::string text = shown(french);
    transcript::message(line, text);
    if (line == 1) {
        fillSolid(0, 177, 319, 199, Black);
        screen().moveTo(0, 177);
    } else {
        screen().moveTo(0, 189);
    }
    // Each character moves the pen on for the next. A letter waits 10 and a blank 10 + 30 = 40,
    // with 8 more for each when the sound is on.
    for (char c : text) {
        screen().outText(std::string_view(&c, 1));
        if (soundChoice == 'O') {
            platform::machine().tone(1200);
            platform::machine().delay(8);
            platform::machine().silence();
        }
        platform::machine().delay(10);
        if (c == ' ') platform::machine().delay(30);
    }
}

void drawTextNow(int x, int y, std::string_view french) {
    const std::string text = shown(french);
    transcript::textAt(x, y, text);
    screen().outTextAt(x, y, text);
}
