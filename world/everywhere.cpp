#include "world/everywhere.h"

#include <vector>

#include "core/game_menu.h"
#include "core/language.h"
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

// Prints the answer: the command is dealt with.
bool answer(std::string_view line1, std::string_view line2 = "") {
    printLine(1, line1);
    if (!line2.empty()) printLine(2, line2);
    return true;
}

bool isHomeRoom(int room) { return room == Office || room == Vestibule || room == LivingRoom; }
bool isLetterRoom(int room) { return room == LetterFirstPage || room == LetterSecondPage || room == Annex; }

// Shows a full-size picture over the room's until a key, then puts the room back.
bool showOverRoom(const char* picture) {
    std::vector<std::uint8_t> saved = screen().getImage(PictureX, PictureY, 317, 151);
    transcript::screenAside();
    showPicture(picture, PictureX, PictureY);
    waitKey();
    screen().putImage(PictureX, PictureY, saved.data(), saved.size());
    transcript::screenBack();
    return true;
}

}  // namespace

void noteSmallKey() {
    transcript::object(inEnglish() ? "A little key, out of the talisman." : "Une petite clef, sortie du talisman.");
}

// The annex and the dark cellar answer the candle themselves, after it.
bool candleOn() {
    bool roomUsesLight = currentRoom == Annex || currentRoom == DarkCellar;
    if (hasCandle && hasMatches) {
        candleLit = true;
        drawCandleFlame(White);
        if (!roomUsesLight) printLine(1, "FIAT LUX...");
    } else {
        printLine(1, "IMPOSSIBLE...");
    }
    return !roomUsesLight;
}

bool candleOff() {
    bool roomUsesLight = currentRoom == Annex || currentRoom == DarkCellar;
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
    return !roomUsesLight;
}

namespace {

bool openTalisman() {
    if (!hasTalisman) return answer("QUEL TALISMAN ?");
    if (talismanCursed) {
        printLine(1, "CE TALISMAN EST ENCORE ENVOUTE ET SEUL...");
        waitKey();
        printLine(2, "MUSONDA PEUT DETRUIRE CE MALEFICE...");
        return true;
    }
    printLine(1, "A L'INTERIEUR VOUS TROUVEZ...");
    waitKey();
    printLine(2, "UNE PETITE CLE...");
    hasSmallKey = true;
    noteSmallKey();
    hasTalisman = false;
    eraseIcon(Talisman);
    return true;
}

// The game ends; the room loop sees it.
bool quitGame() {
    if (extraPictures) {
        showPicture("C0150", PictureX, PictureY);
        waitKey();
    }
    gameOver = true;
    return false;
}

// Papers are read at home; without glasses, nowhere. False when they can
// be read here: the room reads them.
bool readAtHome(bool notHere) {
    if (notHere) return answer("JE LIRAI A MON AISE A LA MAISON...");
    if (!hasGlasses) return answer("VOUS N'AVEZ PAS VOS LUNETTES...");
    return false;
}

bool readAddress() { return readAtHome(!isHomeRoom(previousRoom)) || answer("C'EST LA VOTRE..."); }

bool lookAtPicture(const char* picture) {
    if (!hasGlasses) return answer("VOUS N'AVEZ PAS VOS LUNETTES...");
    return showOverRoom(picture);
}

bool unstitchLining() {
    if (hasJacket && !hasPermit) {
        answer("VOUS PRENEZ LE PAPIER...");
        take(Permit);
        return true;
    }
    // The paper has already been taken: it must not be counted twice.
    if (hasJacket) return answer("LA DOUBLURE EST DEJA DECOUSUE...");
    return answer("JE N'AI PAS DE DOUBLURE...");
}

bool readPaper() {
    if (hasPermit && hasGlasses) return answer("C'EST UN PERMIS DE NAVIGATION ENTRE", "MBAZA ET MAKINA...");
    if (hasPermit) return answer("JE VOIS TROUBLE SANS LUNETTES...");
    if (hasJacket) return answer("LUNETTES OU PAS, A TRAVERS LE TISSU,", "CELA VA ETRE DIFFICILE...");
    return answer("QUEL PAPIER ?");
}

bool emptyBottle() {
    if (bottleEmpty) return answer("ELLE EST VIDE !");
    if (bottleHoldsAlcohol) return answer("ON NE GASPILLE PAS L'ALCOOL, NON MAIS !");
    if (!bottleHoldsMilk) return false;
    showIcon(EmptyBottle);
    answer("TOUT CE TRAVAIL POUR RIEN...");
    bottleHoldsMilk = false;
    bottleEmpty = true;
    return true;
}

// Moving the player is the world's: the bottle drunk ends on the knock-out
// screen.
bool drinkAlcohol() {
    if (!bottleHoldsAlcohol) return answer("VOUS NE TENEZ PAS LA BOISSON...");
    showIcon(EmptyBottle);
    currentRoom = KnockOutScreen;
    endLine1 = "VOUS AVEZ BU CETTE BOUTEILLE ?";
    endLine2 = "VOUS DELIREZ A PRESENT...";
    bottleEmpty = true;
    bottleHoldsAlcohol = false;
    return true;
}

bool lookAtBottle() {
    if (bottleHoldsAlcohol) return answer("ELLE CONTIENT UN ALCOOL TROUBLE...");
    if (bottleEmpty) return answer("ELLE EST VIDE...");
    if (bottleHoldsMilk) return answer("LE LAIT, C'EST PAS LAID !");
    return answer("BOUTEILLE OU FIOLE ?");
}

bool lookAtSuitcase() {
    if (hasSuitcase) return answer("ELLE EST CADENASSEE...");
    if (currentRoom == Vestibule) return answer("ELLE APPARTIENT A UN DE VOS AMIS...");
    if (currentRoom == AirportHall && corpseInStand) return answer("ELLE N'EST PAS A VOUS...");
    return answer("OU CA ?");
}

// A command that means the same in every room: the words, when it applies
// (null: always; otherwise the room answers it), and what it does, true
// when it took the command; a row that does not take it lets the room
// answer after it.
struct GlobalCommand {
    const char* commands[3];
    bool (*applies)();
    bool (*run)();
};

const GlobalCommand Commands[] = {
    {{"Q "}, nullptr, [] { fakeDosPrompt(); return true; }},
    {{"OUVRIR TALISMAN"}, nullptr, openTalisman},
    // Quitting does not get the player out of the punishment room.
    {{"ARRETER JEU", "QUITTER JEU"}, [] { return currentRoom != PunishmentRoom; }, quitGame},
    {{"ALLUMER BOUGIE"}, nullptr, candleOn},
    {{"ETEINDRE BOUGIE"}, nullptr, candleOff},
    {{"ALLER ASPIRATEUR"}, nullptr, [] { return answer("IL EST EN PANNE"); }},
    // The aunt gives tokens herself.
    {{"ACHETER JETON", "DEMANDER JETON", "CHERCHER JETON"}, [] { return currentRoom != AuntHouse; },
     [] { return answer("ALLEZ LA TAPER..."); }},
    {{"LIRE ADRESSE"}, [] { return bool(hasLetter); }, readAddress},
    {{"LIRE LETTRE"}, nullptr,
     [] {
         return readAtHome(envelopeOpened && !isHomeRoom(currentRoom) && currentRoom != UncleHouse &&
                           !isLetterRoom(currentRoom));
     }},
    {{"LIRE ANNEXE"}, [] { return bool(hasAnnex); },
     [] { return readAtHome(!isHomeRoom(currentRoom) && !isLetterRoom(currentRoom)); }},
    {{"LIRE CARTE", "VOIR CARTE"}, [] { return bool(hasMap); }, [] { return lookAtPicture("c2600"); }},
    {{"LIRE PLAN", "VOIR PLAN"}, [] { return bool(hasPlan); }, [] { return lookAtPicture("c2700"); }},
    {{"VOIR DOUBLURE"}, nullptr,
     [] {
         if (hasJacket) return answer("UN PAPIER EST COUSU DANS LA DOUBLURE...");
         return answer("JE N'AI PAS DE DOUBLURE...", "JE FAIS MES CASCADES MOI-MEME !");
     }},
    {{"DECOUDRE DOUBLURE"}, nullptr, unstitchLining},
    {{"LIRE PAPIER", "VOIR PAPIER"}, nullptr, readPaper},
    {{"VIDER BOUTEILLE"}, [] { return bool(hasBottle); }, emptyBottle},
    {{"BOIRE ALCOOL"}, nullptr, drinkAlcohol},
    {{"VOIR BOUTEILLE"}, nullptr, lookAtBottle},
    {{"VOIR VALISE"}, nullptr, lookAtSuitcase},
    {{"VOIR TALISMAN"}, nullptr, [] { return answer(hasTalisman ? "UNE TETE DE LION..." : "QUEL TALISMAN ?"); }},
};

bool means(const GlobalCommand& row, const Command& command) {
    for (const char* words : row.commands)
        if (words && command.text == words) return true;
    return false;
}

// True when a row took the command: the room then hears nothing of it.
bool everywhereCommands(const Command& command) {
    for (const GlobalCommand& row : Commands) {
        if (!means(row, command)) continue;
        return (!row.applies || row.applies()) && row.run();
    }
    return false;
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
        if (everywhereCommands(heardCommand())) commandText.clear();
        break;
    }
}

Command readCommand() {
    typedLine.clear();
    if (reachedPrompt) reachedPrompt();
    lineEditor(!riddleWaiting());
    if (leftPrompt) leftPrompt();
    understandTypedLine();
    return heardCommand();
}
