/*
 * Compares the canonical command in commandText with one phrase after another, and carries out or
 * refuses those whose meaning is not tied to a single room. A branch that settles a command
 * usually empties commandText, so the later comparisons fail and nothing is left for the room to
 * answer; a command left in place is still open. The candle functions leave it in place in two
 * rooms. The fake DOS prompt takes over screen and keyboard until the passphrase is typed, then
 * brings the picture back.
 */
#include "parser/globals.h"

#include <string>
#include <vector>

#include "parser/cleanup.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "platform/text_console.h"
#include "screen/inventory.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"

using platform::screen;

namespace {

// The word is built on the first call, so it exists however early it is asked for. The reference
// returned is what lets setPassphrase change it in place.
std::string& passphraseSetting() {
    static std::string word = "ZEPHUKI";
    return word;
}

// Prints the answer and marks the command as dealt with.
void answer(std::string_view line1, std::string_view line2 = "") {
    printLine(1, line1);
    if (!line2.empty()) printLine(2, line2);
    commandText.clear();
}

bool isHomeRoom(int room) { return room == Office || room == Vestibule || room == LivingRoom; }
bool isLetterRoom(int room) { return room == LetterFirstPage || room == LetterSecondPage || room == Annex; }

// Shows a full-size picture over the room's until a key, then puts the room back.
void showOverRoom(const char* picture) {
    // Only columns 75 to 317 and rows 2 to 151 are kept: whatever a picture paints outside them
    // stays on screen after the key.
    std::vector<std::uint8_t> saved = screen().getImage(75, 2, 317, 151);
    showPicture(picture, 75, 2);
    waitKey();
    screen().putImage(75, 2, saved.data(), saved.size());
    commandText.clear();
}

void consoleWrite(std::string_view text) {
    platform::console().write(text);
    transcript::line("C|" + std::string(text));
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
            // Backspace on an empty line does nothing, so the prompt in front of it cannot be
            // rubbed out.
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
    // The echo above goes straight to the console, so the transcript gets the line once, as it
    // stood at Enter, without the characters taken back.
    transcript::line("C>" + line);
    return line;
}

}  // namespace

// The setting is compared as the typed line is, folded to plain capitals,
// so that a word given in lower case or with accents can still be typed.
// A word with no character that can be typed keeps the default.
void setPassphrase(const std::string& word) {
    // The typed line reaches foldAccents as raw key bytes, while the setting comes in as UTF-8. It
    // is converted first so that both are folded from the same kind of text.
    std::string folded = foldAccents(platform::utf8ToCp437(word));
    if (!folded.empty()) passphraseSetting() = folded;
}
const std::string& passphrase() { return passphraseSetting(); }

void fakeDosPrompt() {
    std::vector<std::uint8_t> saved = screen().getImage(0, 0, 319, 199);
    platform::machine().setTextMode(true);
    platform::console().setColours(0, 15);
    platform::console().clear();
    consoleWrite("A:\\> ");
    std::string line;
    // The test comes after the error is printed, so the line that holds the passphrase gets the
    // same error as any other before the game returns.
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
    screen().setColour(15);
    screen().putImage(0, 0, saved.data(), saved.size());
    // The saved picture still holds the old prompt and answers in its bottom rows, so these are
    // blacked out after it is put back.
    fillSolid(0, 154, 319, 199, Black);
    commandText.clear();
}

// In Annex and DarkCellar the command stays in commandText and success prints nothing, which
// leaves the room to react to candleLit. Without both candle and matches the refusal is printed in
// every room.
void candleOn() {
    bool roomUsesLight = currentRoom == Annex || currentRoom == DarkCellar;
    if (!roomUsesLight) commandText.clear();
    if (hasCandle && hasMatches) {
        candleLit = true;
        drawCandleFlame(White);
        if (!roomUsesLight) printLine(1, "FIAT LUX...");
    } else {
        printLine(1, "IMPOSSIBLE...");
    }
}

void candleOff() {
    bool roomUsesLight = currentRoom == Annex || currentRoom == DarkCellar;
    if (!roomUsesLight) commandText.clear();
    if (candleLit) {
        drawCandleFlame(LightMagenta);
        if (!roomUsesLight) {
            printLine(1, "PFFFF...");
            // This becomes the answer to the verb AIDE, whose reply is taken from hintText when
            // the line is parsed.
            hintText = "CETTE FOIS-CI, DEBROUILLE-TOI...";
        }
    } else {
        printLine(1, "ELLE N'EST PAS ALLUMEE...");
    }
    candleLit = false;
}

void globalCommands() {
    // The parser joins verb, blank and noun, so a verb without a noun keeps its trailing blank:
    // "Q" and "" give "Q ".
    if (commandText == "Q ") fakeDosPrompt();

    if (commandText == "OUVRIR TALISMAN") {
        if (!hasTalisman) {
            answer("QUEL TALISMAN ?");
        } else if (talismanCursed) {
            printLine(1, "CE TALISMAN EST ENCORE ENVOUTE ET SEUL...");
            waitKey();
            printLine(2, "MUSONDA PEUT DETRUIRE CE MALEFICE...");
            commandText.clear();
        } else {
            printLine(1, "A L'INTERIEUR VOUS TROUVEZ...");
            waitKey();
            printLine(2, "UNE PETITE CLE...");
            // The key replaces the talisman: with hasTalisman false, opening it again falls into
            // the first branch and cannot give a second key.
            hasSmallKey = true;
            hasTalisman = false;
            eraseIcon(Talisman);
            commandText.clear();
        }
    }

    if ((commandText == "ARRETER JEU" || commandText == "QUITTER JEU") && currentRoom != PunishmentRoom) {
        if (extraPictures) {
            showPicture("C0150", 75, 2);
            waitKey();
        }
        // This only raises a flag: the function runs on and the command stays in commandText.
        gameOver = true;
    }

    if (commandText == "ALLUMER BOUGIE") candleOn();
    if (commandText == "ETEINDRE BOUGIE") candleOff();
    if (commandText == "ALLER ASPIRATEUR") answer("IL EST EN PANNE");

    if ((commandText == "ACHETER JETON" || commandText == "DEMANDER JETON" || commandText == "CHERCHER JETON") &&
        currentRoom != AuntHouse)
        answer("ALLEZ LA TAPER...");

    if (commandText == "LIRE ADRESSE" && hasLetter) {
        if (!isHomeRoom(previousRoom))
            answer("JE LIRAI A MON AISE A LA MAISON...");
        else if (!hasGlasses)
            answer("VOUS N'AVEZ PAS VOS LUNETTES...");
        else
            answer("C'EST LA VOTRE...");
    }

    // Only refusals are settled here. With the glasses on, the command stays open if the envelope
    // is unopened or the room is a home room, UncleHouse or a letter room.
    if (commandText == "LIRE LETTRE") {
        if (envelopeOpened && !isHomeRoom(currentRoom) && currentRoom != UncleHouse && !isLetterRoom(currentRoom))
            answer("JE LIRAI A MON AISE A LA MAISON...");
        else if (!hasGlasses)
            answer("VOUS N'AVEZ PAS VOS LUNETTES...");
    }

    if (commandText == "LIRE ANNEXE" && hasAnnex) {
        if (!isHomeRoom(currentRoom) && !isLetterRoom(currentRoom))
            answer("JE LIRAI A MON AISE A LA MAISON...");
        else if (!hasGlasses)
            answer("VOUS N'AVEZ PAS VOS LUNETTES...");
    }

    if ((commandText == "LIRE CARTE" || commandText == "VOIR CARTE") && hasMap) {
        if (!hasGlasses)
            answer("VOUS N'AVEZ PAS VOS LUNETTES...");
        else
            showOverRoom("c2600");
    }

    if ((commandText == "LIRE PLAN" || commandText == "VOIR PLAN") && hasPlan) {
        if (!hasGlasses)
            answer("VOUS N'AVEZ PAS VOS LUNETTES...");
        else
            showOverRoom("c2700");
    }

    if (commandText == "VOIR DOUBLURE") {
        if (hasJacket)
            answer("UN PAPIER EST COUSU DANS LA DOUBLURE...");
        else
            answer("JE N'AI PAS DE DOUBLURE...", "JE FAIS MES CASCADES MOI-MEME !");
    }

    if (commandText == "DECOUDRE DOUBLURE") {
        if (hasJacket && !hasPermit) {
            answer("VOUS PRENEZ LE PAPIER...");
            take(Permit, hasPermit);
        } else if (hasJacket) {
            // The paper has already been taken: it must not be counted twice.
            answer("LA DOUBLURE EST DEJA DECOUSUE...");
        } else {
            answer("JE N'AI PAS DE DOUBLURE...");
        }
    }

    if (commandText == "LIRE PAPIER" || commandText == "VOIR PAPIER") {
        // The order matters: the jacket is tested only once hasPermit is known to be false, so its
        // answer means that the paper is still sewn in.
        if (hasPermit && hasGlasses)
            answer("C'EST UN PERMIS DE NAVIGATION ENTRE", "MBAZA ET MAKINA...");
        else if (hasPermit)
            answer("JE VOIS TROUBLE SANS LUNETTES...");
        else if (hasJacket)
            answer("LUNETTES OU PAS, A TRAVERS LE TISSU,", "CELA VA ETRE DIFFICILE...");
        else
            answer("QUEL PAPIER ?");
    }

    // When none of the three bottle flags is set, nothing is answered and the command stays open.
    // Pouring out the milk must change the icon and both flags together.
    if (commandText == "VIDER BOUTEILLE" && hasBottle) {
        if (bottleEmpty) {
            answer("ELLE EST VIDE !");
        } else if (bottleHoldsAlcohol) {
            answer("ON NE GASPILLE PAS L'ALCOOL, NON MAIS !");
        } else if (bottleHoldsMilk) {
            showIcon(EmptyBottle);
            answer("TOUT CE TRAVAIL POUR RIEN...");
            bottleHoldsMilk = false;
            bottleEmpty = true;
        }
    }

    if (commandText == "BOIRE ALCOOL") {
        if (bottleHoldsAlcohol) {
            showIcon(EmptyBottle);
            // The room changes at once, so the tests further down already see KnockOutScreen as
            // the current room.
            currentRoom = KnockOutScreen;
            endLine1 = "VOUS AVEZ BU CETTE BOUTEILLE ?";
            endLine2 = "VOUS DELIREZ A PRESENT...";
            bottleEmpty = true;
            bottleHoldsAlcohol = false;
            commandText.clear();
        } else {
            answer("VOUS NE TENEZ PAS LA BOISSON...");
        }
    }

    if (commandText == "VOIR BOUTEILLE") {
        if (bottleHoldsAlcohol)
            answer("ELLE CONTIENT UN ALCOOL TROUBLE...");
        else if (bottleEmpty)
            answer("ELLE EST VIDE...");
        else if (bottleHoldsMilk)
            answer("LE LAIT, C'EST PAS LAID !");
        else
            answer("BOUTEILLE OU FIOLE ?");
    }

    if (commandText == "VOIR VALISE") {
        // A suitcase in hand is answered first, wherever the player stands; the room counts only
        // when it is not carried.
        if (hasSuitcase)
            answer("ELLE EST CADENASSEE...");
        else if (currentRoom == Vestibule)
            answer("ELLE APPARTIENT A UN DE VOS AMIS...");
        else if (currentRoom == AirportHall && corpseInStand)
            answer("ELLE N'EST PAS A VOUS...");
        else
            answer("OU CA ?");
    }

    if (commandText == "VOIR TALISMAN") {
        if (hasTalisman)
            answer("UNE TETE DE LION...");
        else
            answer("QUEL TALISMAN ?");
    }
}
