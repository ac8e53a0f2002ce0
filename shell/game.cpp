/*
 * Runs the game from its first screen to the closing pictures. playGame prepares the texts, the
 * graphics and the language, then restores a saved game or begins a new one, and playRooms calls
 * one room routine after another until gameOver is set. Exceptions carry the menu's choices out of
 * a room: BackToPrompt and QuitGame stop at playRooms, while StartAgain goes on up to playGame,
 * which resets the state and begins again.
 */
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
#include "core/resume.h"
#include "core/save_file.h"
#include "core/transcript.h"
#include "parser/english.h"
#include "shell/english.h"
#include "shell/language_setting.h"
#include "screen/menu.h"
#include "core/language.h"
#include "shell/saves.h"
#include "world/regions.h"
#include "world/room.h"


void startGraphics() {
    platform::screen().setBackground(Black);
    platform::screen().setColour(15);
    clearScreen();
    // The width of one character of the font, measured once.
    platform::screen().moveTo(0, 30);
    platform::screen().outText(" ");
    // The pen began at x = 0 and outText moved it past the blank, so its x is the width itself.
    charWidth = static_cast<Byte>(platform::screen().x());
    clearScreen();
}

void playCurrentRoom() {
    // A room come back to at its prompt keeps the screen as it was.
    if (!resumeAtPrompt) {
        // With 199 as the last row this starts at 154, just under the picture frame, where
        // fillSolid reports no bar to the transcript.
        fillSolid(0, platform::screen().maxY() - 45, platform::screen().maxX(), platform::screen().maxY(), Black);
        transcript::room(currentRoom);
    }
    RoomRoutine routine = roomRoutine(currentRoom);
    // Neither playRooms nor playGame catches GameExit, so a room number without a routine ends the
    // game instead of being tried again and again.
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
    // Any key but N turns the sound on; 'O' is the value that printLine tests.
    soundChoice = readAnswerKey() == 'N' ? 'N' : 'O';
}
}  // namespace

namespace {
void beginGame(bool titles) {
    if (titles) titleScreens();
    clearScreen();
    drawFixedLayout();
    // Without the titles currentRoom stays as the state already has it, and the extra picture is
    // not offered.
    if (titles) {
        if (extraPictures) {
            showPicture("c0160", 75, 2);
            waitKey();
        }
        currentRoom = FirstRoom;
    }
}

// Room after room until the game ends; the menu comes back here to put a
// prompt back (a load, an undo) or to end the game.
void playRooms() {
    while (!gameOver) {
        try {
            playCurrentRoom();
        } catch (const saves::BackToPrompt&) {
            // The exception has already left the room's routine, so no room code is still running
            // when the state is put back; the loop then enters whatever room currentRoom names.
            saves::restorePending();
        } catch (const saves::QuitGame&) {
            gameOver = true;
        }
    }
}
}  // namespace

void addEnglishTexts() {
    static bool added = false;
    if (added) return;
    added = true;
    for (auto table : {homeEnglish(), townEnglish(), airportEnglish(), asylumEnglish(), mbazaEnglish(),
                       interiorEnglish(), volcanoEnglish(), endingsEnglish(), everywhereEnglish(), parserEnglish(),
                       shellEnglish()})
        addTranslations(table);
}

// The choice offered in both languages before the first title screen; the
// window keeps it for the next start.
void chooseLanguage() {
    drawQuestionScreen({"FRANCAIS OU ENGLISH ?", "", "F : EN FRANCAIS", "E : IN ENGLISH"});
    // Any key but E means French.
    const bool english = readKeyUpper() == 'E';
    clearScreen();
    setGameLanguage(english ? Language::English : Language::French);
    platform::machine().languageChosen(english);
    languageSetting::write(english ? "en" : "fr");
}

void playGame(const GameStart& start) {
    addEnglishTexts();
    startGraphics();
    if (start.askLanguage) chooseLanguage();
    bool resumed = false;
    if (start.from) {
        saves::restore(*start.from);
        resumed = true;
    } else if (start.offerResume) {
        resumed = saves::offerResume();
    }
    bool titles = !start.skipTitles;
    for (;;) {
        try {
            // A resumed game must skip beginGame, which would clear the screen and, with titles,
            // set currentRoom to FirstRoom.
            if (!resumed) beginGame(titles);
            playRooms();
            break;
        } catch (const saves::StartAgain&) {
            resetToStart();
            saves::forgetHistory();
            startGraphics();
            resumed = false;
            // Set even when the first start skipped the titles, because only that path of
            // beginGame sets currentRoom to FirstRoom.
            titles = true;
        }
    }
    // Reached whenever playRooms returns, after QuitGame as well; only a won game goes on to the
    // second picture.
    showPicture("c0600", 0, 0);
    waitKey();
    if (gameWon) {
        showPicture("C0650", 0, 0);
        waitKey();
    }
}
