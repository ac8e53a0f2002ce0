// The treasure hall under the volcano: a river of lava between the entrance
// and the chest, a phial of acid for its padlock, and BORIVEL's treasure.
#include "world/interior/interior.h"
#include "world/room.h"

namespace {

// Once the chest is empty, the hall points the way home.
constexpr const char* TreasureTakenHint = "IL NE RESTE PLUS QU'A RENTRER...";

// Shown both by looking at the phial and by reading its label, in either case only once the phial
// has been taken.
const char* const Formula = "ZnS + 3/2 O2  ->  ZnO + S O2...";

const Flavour hallRows[] = {
    {"VOIR TRESOR", "IL FAUDRAIT D'ABORD LE TROUVER..."},
    {"VOIR GROTTE", "C'EST UNE IMMENSE SALLE NATURELLE", "TRAVERSEE PAR UN FLEUVE DE LAVE..."},
    {"CASSER CADENAS", "IL EST PLUS SOLIDE QUE VOS POIGNETS..."},
    {"METTRE CASSETTE", "DANS QUOI ? VOTRE POCHE ?"},
    {"BRANCHER DECK", "LA PRISE LA PLUS PROCHE EST A MBAZA..."},
    {"METTRE PILES", "QUELLES PILES ? VOUS EN AVEZ, VOUS ?"},
    {"CHERCHER PILES", "DANS UN VOLCAN ? ESSAYEZ LE SUPERMARCHE"},
    {"ENLEVER CADENAS", "A MAINS NUES ? IL RIGOLE, LE CADENAS..."},
    {"VOIR RIVIERE", "DE LA LAVE EN FUSION. NE TREMPEZ PAS", "LE DOIGT DEDANS..."},
    {"CASSER BOUTEILLE", "SURTOUT PAS ! C'EST DE L'ACIDE..."},
    {"OUVRIR BOUTEILLE", "PAS ICI, LES VAPEURS SUFFISENT DEJA..."},
    {"ECARTER COFFRE", "IL PESE UNE TONNE. AU MOINS..."},
};

// First half of a crossing. The run-up stays in runUpTaken until jump uses it, so each crossing
// takes two commands, such as PRENDRE ELAN and then SAUTER. A second run-up in a row only prints.
void runUp() {
    if (!runUpTaken) {
        printLine(1, "RECULER POUR MIEUX SAUTER ?");
        runUpTaken = true;
    } else {
        printLine(1, "VOUS ETES CONTRE LA PAROI...");
    }
}

// Crosses the lava in whichever direction besideChest implies: towards the chest when it is false,
// back to the entrance when it is true. Without a run-up the jump is fatal on either side.
void jump() {
    if (!runUpTaken) {
        printLine(1, "COURIR ET SAUTER SANS ELAN PRES D'UNE ");
        printLine(2, "RIVIERE DE LAVE !");
        waitKey();
        dieWith("J'ESPERE QUE VOUS AIMEZ LES BAINS", "TRES CHAUDS..........PSSSSSSSHT");
        return;
    }
    // The run-up is spent before the side is looked at, so the way back needs a new one.
    runUpTaken = false;
    if (!besideChest) {
        printLine(1, "APRES UN BOND FORMIDABLE, VOUS ");
        printLine(2, "ATTERRISSEZ PRES DU COFFRE...");
        // The south exit belongs to the entrance side. The display is emptied here and gets its S
        // back after the return jump.
        showExits("");
        besideChest = true;
        return;
    }
    printLine(1, "GRACE A UN BOND SPECTACULAIRE, VOUS ");
    printLine(2, "FRANCHISSEZ LE FLEUVE DE LAVE...");
    // Only a full phial breaks. If the padlock is still closed by then, pourAcid can no longer
    // open it, so the acid has to be used before jumping back. hasAcidPhial stays set, and later
    // commands treat the phial as empty.
    if (hasAcidPhial && acidInPhial) {
        // The landing is too hard for a full phial.
        waitKey();
        printLine(1, "MAIS LA FIOLE SE BRISE...");
        acidInPhial = false;
        eraseIcon(AcidPhial);
    }
    besideChest = false;
    showExits("S");
}

// The tests follow the order in which the player gets on: across the lava, padlock off, chest
// opened, chest emptied. Each reply takes for granted that the earlier steps are done, so the
// order matters.
void lookAtChest() {
    if (!besideChest) {
        printLine(1, "D'ICI, ON NE VOIT PAS GRAND CHOSE...");
    } else if (padlockClosed) {
        printLine(1, "UN ENORME CADENAS FERME LE COFFRE...");
    } else if (!chestOpened) {
        printLine(1, "CONTIENDRAIT-IL LE TRESOR D'BORIVEL ?");
    } else if (!chestEmptied) {
        printLine(1, "IL CONTIENT UN ENREGISTREUR ET");
        printLine(2, "UNE CASSETTE AUDIO...");
    } else {
        printLine(1, "LE COFFRE EST VIDE...");
    }
}

void openChest() {
    // Nobody opens a chest from across a river of lava.
    if (!besideChest) {
        printLine(1, "IL SE TROUVE DE L'AUTRE COTE");
        printLine(2, "DU FLEUVE DE LAVE...");
    } else if (padlockClosed) {
        printLine(1, "LE CADENAS EST TROP SOLIDE...");
    } else if (chestEmptied) {
        printLine(1, "LE COFFRE EST VIDE...");
    } else {
        showPicture("p6240", 146, 24);
        printLine(1, "DEVANT VOS YEUX EMERVEILLES APPARAIT...");
        waitKey();
        printLine(2, "LE TRESOR D'BORIVEL...");
        waitKey();
        printLine(1, "VOUS VOYEZ UN ENREGISTREUR ET...");
        waitKey();
        printLine(2, "UNE CASSETTE AUDIO...");
        // takeTreasure refuses until this is set, so the chest must be opened by command even when
        // the padlock is gone.
        chestOpened = true;
    }
}

// The phial stands on the chest's side. Taking it does not fill it: acidInPhial must already be
// true, and nothing in the hall sets it again.
void takePhial() {
    if (!besideChest) {
        printLine(1, "ELLE SE TROUVE DE L'AUTRE COTE");
        printLine(2, "DU FLEUVE DE LAVE...");
    } else if (!hasAcidPhial) {
        printLine(1, "A MANIPULER AVEC PRECAUTION...");
        showIcon(AcidPhial);
        showPicture("p6220", 76, 40);
        hasAcidPhial = true;
    } else {
        printLine(1, "VOUS L'AVEZ DEJA...");
    }
}

// Taking either DECK or CASSETTE brings both icons and empties the chest, so asking for the other
// one afterwards gets the reply for an empty chest.
void takeTreasure() {
    if (!besideChest || !chestOpened) {
        printLine(1, "DE QUOI ME PARLEZ-VOUS ?");
    } else if (chestEmptied) {
        printLine(1, "VOUS ETES DEJA SERVI...");
    } else {
        printLine(1, "VOUS VOILA RICHE...");
        showIcon(TreasureCoins);
        showIcon(TreasureTape);
        showPicture("p6250", 146, 24);
        chestEmptied = true;
        hasTreasure = true;
        // The same text that chooseHint picks from chestEmptied, set here as well so that the hint
        // changes while the player is still in the hall.
        hintText = TreasureTakenHint;
    }
}

// Does not ask where the player stands. The phial can be taken only beside the chest, and the jump
// back empties a full one, so acid in hand means the padlock is within reach.
void pourAcid() {
    if (!hasAcidPhial) {
        printLine(1, "ENCORE EN PLEIN DELIRE...");
    } else if (!acidInPhial) {
        printLine(1, "LE FLACON D'ACIDE EST VIDE...");
    } else {
        showPicture("p6230", 172, 58);
        printLine(1, "LE CADENAS A CEDE SOUS L'EFFET");
        printLine(2, "DE L'ACIDE...");
        eraseIcon(AcidPhial);
        // Lets openChest go on, and makes the overlay draw the same picture at the same place from
        // now on.
        padlockClosed = false;
        acidInPhial = false;
    }
}

void drinkAcid() {
    if (!hasAcidPhial) {
        printLine(1, "VOUS N'AVEZ PAS SOIF A CE POINT...");
        return;
    }
    printLine(1, "L'EFFET DE L'ACIDE SUR LE TUBE DIGESTIF");
    printLine(2, "EST DEPLORABLE...");
    waitKey();
    dieWith("VOUS N'AVEZ PLUS RIEN SOUS LA CEINTURE...", "FAITES-VOUS REPARER...");
}

// The hall's own commands after the flavour rows; false when none matched.
bool hallCommand(const Command& command) {
    static constexpr Answer answers[] = {
        {{"ALLER PONT"}, [] {
            printLine(1, besideChest ? "NE TOMBEZ PAS..." : "LE PONT EST DE L'AUTRE COTE...HELAS...");
        }},
        {{"PRENDRE ELAN", "RECULER *"}, [] { runUp(); }},
        {{"SAUTER *", "COURIR *"}, [] { jump(); }},
        {{"VOIR COFFRE"}, [] { lookAtChest(); }},
        {{"OUVRIR COFFRE"}, [] { openChest(); }},
        {{"PRENDRE BOUTEILLE", "PRENDRE FIOLE"}, [] { takePhial(); }},
        {{"VOIR BOUTEILLE", "VOIR FIOLE"}, [] { printLine(1, hasAcidPhial ? Formula : "PRENEZ-LA..."); }},
        {{"LIRE ETIQUETTE"}, [] {
            if (hasAcidPhial) {
                printLine(1, "MEME SANS LUNETTES, ON PEUT LIRE");
                printLine(2, Formula);
            } else {
                printLine(1, "IMPOSSIBLE...");
            }
        }},
        {{"PRENDRE DECK", "PRENDRE CASSETTE"}, [] { takeTreasure(); }},
        {{"VIDER ACIDE", "VIDER FIOLE"}, [] { pourAcid(); }},
        {{"BOIRE ACIDE", "BOIRE FIOLE"}, [] { drinkAcid(); }},
        {{"DEMARRER DECK", "ECOUTER CASSETTE"}, [] {
            // Follows chestEmptied, as the recorder and the tape are in the player's hands from
            // then on. No flag changes.
            printLine(1, chestEmptied ? "L'APPAREIL N'A PAS DE PILES..." : "IMPOSSIBLE...PRESENTEMENT...");
        }},
    };
    return answer(answers, command);
}

}  // namespace

namespace {
constexpr Exit treasureExits[] = {{'S', BeforeMusonda}};
}  // namespace

// Has chooseHint in place of a fixed hint, because the text depends on whether the treasure has
// been taken.
const RoomDescription treasureHall{
    .place = TreasureHall,
    .background = "c6200",
    .overlays = [] {
        // One of the two phial pictures is always drawn. hasAcidPhial is not cleared in the hall,
        // so the p6220 view remains after the acid is gone.
        showPicture(hasAcidPhial ? "p6220" : "p6210", 76, 40);
        if (!padlockClosed) showPicture("p6230", 172, 58);
    },
    .exits = treasureExits,
    .greeting1 = "VOUS ETES DANS UNE VASTE SALLE...",
    .chooseHint = [] { hintText = chestEmptied ? TreasureTakenHint : "LE TRESOR EST A VOTRE PORTEE..."; },
    .commands = hallCommand,
    .flavours = hallRows,
    .flavoursFirst = true,
};
