#include "world/everywhere.h"

#include <vector>

#include "core/game_menu.h"
#include "parser/dos_prompt.h"
#include "parser/editor.h"
#include "parser/words.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "screen/inventory.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"

using platform::screen;

namespace {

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
    std::vector<std::uint8_t> saved = screen().getImage(PictureX, PictureY, 317, 151);
    transcript::screenAside();
    showPicture(picture, PictureX, PictureY);
    waitKey();
    screen().putImage(PictureX, PictureY, saved.data(), saved.size());
    transcript::screenBack();
    commandText.clear();
}

}  // namespace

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
            hintText = "CETTE FOIS-CI, DEBROUILLE-TOI...";
        }
    } else {
        printLine(1, "ELLE N'EST PAS ALLUMEE...");
    }
    candleLit = false;
}

namespace {

void openTalisman() {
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
        hasSmallKey = true;
        hasTalisman = false;
        eraseIcon(Talisman);
        commandText.clear();
    }
}

void quitGame() {
    if (extraPictures) {
        showPicture("C0150", PictureX, PictureY);
        waitKey();
    }
    gameOver = true;
}

// Papers are read at home; without glasses, nowhere.
void readAtHome(bool notHere) {
    if (notHere)
        answer("JE LIRAI A MON AISE A LA MAISON...");
    else if (!hasGlasses)
        answer("VOUS N'AVEZ PAS VOS LUNETTES...");
}

void readAddress() {
    readAtHome(!isHomeRoom(previousRoom));
    if (!commandText.empty()) answer("C'EST LA VOTRE...");
}

void lookAtPicture(const char* picture) {
    if (!hasGlasses)
        answer("VOUS N'AVEZ PAS VOS LUNETTES...");
    else
        showOverRoom(picture);
}

void unstitchLining() {
    if (hasJacket && !hasPermit) {
        answer("VOUS PRENEZ LE PAPIER...");
        take(Permit);
    } else if (hasJacket) {
        // The paper has already been taken: it must not be counted twice.
        answer("LA DOUBLURE EST DEJA DECOUSUE...");
    } else {
        answer("JE N'AI PAS DE DOUBLURE...");
    }
}

void readPaper() {
    if (hasPermit && hasGlasses)
        answer("C'EST UN PERMIS DE NAVIGATION ENTRE", "MBAZA ET MAKINA...");
    else if (hasPermit)
        answer("JE VOIS TROUBLE SANS LUNETTES...");
    else if (hasJacket)
        answer("LUNETTES OU PAS, A TRAVERS LE TISSU,", "CELA VA ETRE DIFFICILE...");
    else
        answer("QUEL PAPIER ?");
}

void emptyBottle() {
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

void drinkAlcohol() {
    if (bottleHoldsAlcohol) {
        showIcon(EmptyBottle);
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

void lookAtBottle() {
    if (bottleHoldsAlcohol)
        answer("ELLE CONTIENT UN ALCOOL TROUBLE...");
    else if (bottleEmpty)
        answer("ELLE EST VIDE...");
    else if (bottleHoldsMilk)
        answer("LE LAIT, C'EST PAS LAID !");
    else
        answer("BOUTEILLE OU FIOLE ?");
}

void lookAtSuitcase() {
    if (hasSuitcase)
        answer("ELLE EST CADENASSEE...");
    else if (currentRoom == Vestibule)
        answer("ELLE APPARTIENT A UN DE VOS AMIS...");
    else if (currentRoom == AirportHall && corpseInStand)
        answer("ELLE N'EST PAS A VOUS...");
    else
        answer("OU CA ?");
}

// A command that means the same in every room: the words, when it applies
// (null: always; otherwise the room answers it), and what it does. A row
// that leaves commandText as it was lets the room answer after it.
struct GlobalCommand {
    const char* commands[3];
    bool (*applies)();
    void (*run)();
};

const GlobalCommand Commands[] = {
    {{"Q "}, nullptr, fakeDosPrompt},
    {{"OUVRIR TALISMAN"}, nullptr, openTalisman},
    // Quitting does not get the player out of the punishment room.
    {{"ARRETER JEU", "QUITTER JEU"}, [] { return currentRoom != PunishmentRoom; }, quitGame},
    {{"ALLUMER BOUGIE"}, nullptr, candleOn},
    {{"ETEINDRE BOUGIE"}, nullptr, candleOff},
    {{"ALLER ASPIRATEUR"}, nullptr, [] { answer("IL EST EN PANNE"); }},
    // The aunt gives tokens herself.
    {{"ACHETER JETON", "DEMANDER JETON", "CHERCHER JETON"}, [] { return currentRoom != AuntHouse; },
     [] { answer("ALLEZ LA TAPER..."); }},
    {{"LIRE ADRESSE"}, [] { return bool(hasLetter); }, readAddress},
    {{"LIRE LETTRE"}, nullptr,
     [] {
         readAtHome(envelopeOpened && !isHomeRoom(currentRoom) && currentRoom != UncleHouse &&
                    !isLetterRoom(currentRoom));
     }},
    {{"LIRE ANNEXE"}, [] { return bool(hasAnnex); },
     [] { readAtHome(!isHomeRoom(currentRoom) && !isLetterRoom(currentRoom)); }},
    {{"LIRE CARTE", "VOIR CARTE"}, [] { return bool(hasMap); }, [] { lookAtPicture("c2600"); }},
    {{"LIRE PLAN", "VOIR PLAN"}, [] { return bool(hasPlan); }, [] { lookAtPicture("c2700"); }},
    {{"VOIR DOUBLURE"}, nullptr,
     [] {
         if (hasJacket) answer("UN PAPIER EST COUSU DANS LA DOUBLURE...");
         else answer("JE N'AI PAS DE DOUBLURE...", "JE FAIS MES CASCADES MOI-MEME !");
     }},
    {{"DECOUDRE DOUBLURE"}, nullptr, unstitchLining},
    {{"LIRE PAPIER", "VOIR PAPIER"}, nullptr, readPaper},
    {{"VIDER BOUTEILLE"}, [] { return bool(hasBottle); }, emptyBottle},
    {{"BOIRE ALCOOL"}, nullptr, drinkAlcohol},
    {{"VOIR BOUTEILLE"}, nullptr, lookAtBottle},
    {{"VOIR VALISE"}, nullptr, lookAtSuitcase},
    {{"VOIR TALISMAN"}, nullptr, [] { answer(hasTalisman ? "UNE TETE DE LION..." : "QUEL TALISMAN ?"); }},
};

bool means(const GlobalCommand& row) {
    for (const char* command : row.commands)
        if (command && commandText == command) return true;
    return false;
}

void everywhereCommands() {
    for (const GlobalCommand& row : Commands) {
        if (!means(row)) continue;
        if (!row.applies || row.applies()) row.run();
        return;
    }
}

// A direction alone ("N") becomes its letter, unless no way leads there or
// a flame is left burning behind the player.
void checkMove() {
    if (commandText != " N" && commandText != " S" && commandText != " E" && commandText != " O") return;
    char letter = commandText[1];
    commandText.clear();
    commandText.push_back(letter);
    if (exitLetters.str().find(letter) == std::string::npos) {
        printLine(1, "VOUS NE POUVEZ ALLER PAR LA !");
        commandText.clear();
        return;
    }
    if (candleLit || deckOn || tvOn || globeLit) {
        printLine(1, "NON, PAS TOUT DE SUITE...");
        hintText = "VOUS RISQUEZ UN INCENDIE...";
        commandText.clear();
    }
}


// An insult brings the tribunal of the punishment room; there, it only
// makes things worse.
void answerInsult() {
    if (currentRoom == PunishmentRoom) {
        printLine(1, "VOUS AGGRAVEZ VOTRE CAS !");
        printLine(2, "VOUS PLEUREREZ POUR AVOIR DE L'AIDE...");
    } else {
        previousRoom = currentRoom;
        currentRoom = PunishmentRoom;
    }
}

}  // namespace

void understandTypedLine() {
    switch (parseCommand()) {
    case LineRead::Answered: break;
    case LineRead::Insult: answerInsult(); break;
    case LineRead::Command:
        checkMove();
        everywhereCommands();
        break;
    }
}

void readCommand() {
    typedLine.clear();
    if (reachedPrompt) reachedPrompt();
    lineEditor(!riddleWaiting());
    if (leftPrompt) leftPrompt();
    understandTypedLine();
}
