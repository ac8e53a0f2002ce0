// BORIVEL's house, where old Isidore trusts only the bearer of the talisman,
// and the letter he holds out.
#include "world/mbaza/mbaza.h"

namespace {

const Flavour houseRows[] = {
    {"PRENDRE BOUTEILLE", "ELLE EST VIDE DEPUIS LE DEPART DE", "VOTRE ONCLE... LAISSEZ-LA."},
    {"BOIRE BOUTEILLE", "IL N'Y RESTE QU'UNE MOUCHE NOYEE..."},
    {"VOIR GROTTE", "QUELLE GROTTE ? C'EST UN SALON ICI..."},
    {"PRENDRE VERRE", "IL EST SALE. VOTRE ONCLE NE FAISAIT", "JAMAIS LA VAISSELLE..."},
    {"OUVRIR PORTE", "ELLE EST DEJA OUVERTE. POUR SORTIR,", "IL SUFFIT DE LE DIRE..."},
    {"OUVRIR FENETRE", "LES VOLETS SONT CLOUES..."},
    {"VIDER BOUTEILLE", "C'EST DEJA FAIT, ET PAS PAR VOUS..."},
};

// Draws the letter after the man, so that it stays on top wherever the two pictures meet.
void showIsidore(bool withLetter) {
    showPicture("p4210", 76, 27);
    if (withLetter) showPicture("p4201", 121, 27);
}

// Isidore comes whoever calls him, but he brings the letter only for the talisman. Calling him
// without it is a trap: isidorePresent is then true and hasTalisman false, the one pair of values
// for which leaveHouse kills the player. Nothing in this room clears isidorePresent again.
void callIsidore() {
    showIsidore(hasTalisman);
    printLine(1, "VOILA ISIDORE, L'ANCIEN GUIDE DE VOTRE");
    isidorePresent = true;
    if (hasTalisman) {
        printLine(2, "ONCLE BORIVEL...IL TIENT UNE LETTRE...");
        isidoreHasLetter = true;
    } else {
        printLine(2, "ONCLE BORIVEL...IL SEMBLE NERVEUX...");
    }
}

// Leaving: a suspicious Isidore does not let a stranger go.
void leaveHouse() {
    // A player who has not called Isidore may leave even without the talisman.
    if (!isidorePresent || hasTalisman) {
        currentRoom = TwengaYe;
        return;
    }
    printLine(1, "IL NE RECONNAIT PAS EN VOUS LE NEVEU");
    printLine(2, "DE SON AMI BORIVEL...");
    // The pause lets both lines be read before dieWith brings its own two.
    waitKey();
    dieWith("IL POURRA ENVOYER VOTRE TETE...", "AU DIRECTEUR DE L'ASILE...");
}

void greetIsidore() {
    if (!isidorePresent) {
        printLine(1, "IL N'EST PAS LA...");
    } else if (hasTalisman) {
        printLine(1, "IL VOUS MONTRE UNE LETTRE D'BORIVEL...");
    } else {
        printLine(1, "IL N'AIME PAS LES INCONNUS...");
        printLine(2, "SURTOUT SANS TALISMAN...");
    }
}

// The glasses are tested first, so a player without them gets that reply even when there is no
// letter. Setting currentRoom is all it takes to open the letter, because runRoom stops once the
// room has changed.
void readLetter() {
    if (!hasGlasses) printLine(1, "VOUS N'AVEZ PAS VOS LUNETTES...");
    else if (isidoreHasLetter) currentRoom = UncleLetter;
    else printLine(1, "QUELLE LETTRE ?");
}

const Flavour letterRows[] = {
    {"TOURNER LETTRE", "LE VERSO EST BLANC. TOUT EST DIT", "SUR LE RECTO..."},
    {"CASSER LETTRE", "ISIDORE VOUS ARRACHERAIT LES YEUX..."},
    {"PLIER LETTRE", "ELLE N'EST PAS A VOUS : RENDEZ-LA", "COMME VOUS L'AVEZ RECUE..."},
};

}  // namespace

const RoomDescription uncleHouse{
    .place = UncleHouse,
    .background = "c4200",
    .overlays = [] { if (isidorePresent) showIsidore(hasTalisman); },
    .greeting1 = "VOUS ETES DANS LA MAISON D'BORIVEL...",
    .hint = "J'ESPERE QUE LE LION VOUS PROTEGE...",
    .commands = [](const Command& command) {
        // The first match wins, so QUITTER MAISON must stay above QUITTER *, which would otherwise
        // swallow it and shut the player in.
        static constexpr Answer answers[] = {
            {{"QUITTER MAISON"}, [] { leaveHouse(); }},
            {{"QUITTER *", "EXPLIQUER *", "DEMANDER *"}, [] { printLine(1, "QUELS ARGUMENTS AVEZ-VOUS ?"); }},
            {{"CHERCHER ISIDORE", "APPELER *", "CRIER *"}, [] { callIsidore(); }},
            {{"PRENDRE LETTRE"}, [] {
                if (isidorePresent && isidoreHasLetter) printLine(1, "IL VEUT BIEN VOUS LA LAISSER LIRE...");
                else printLine(1, "LE FACTEUR N'EST PAS ENCORE PASSE...");
            }},
            {{"ASSEOIR *"}, [] {
                printLine(1, "LE FAUTEUIL DE VOTRE ONCLE GRINCE");
                printLine(2, "ET S'EFFONDRE PRESQUE. RESTEZ DEBOUT...");
            }},
            {{"LIRE LETTRE"}, [] { readLetter(); }},
            {{"SALUER ISIDORE"}, [] { greetIsidore(); }},
        };
        return answer(answers, command);
    },
    .flavours = houseRows,
};


// With no exits here, RENDRE LETTRE is the way back. isidoreHasLetter stays set, so the letter can
// be read again.
const RoomDescription uncleLetter{
    .place = UncleLetter,
    .background = "c4210",
    .greeting1 = "UN PEU D'AIDE CA FAIT DU BIEN...",
    .hint = "N'OUBLIEZ PAS DE LA RENDRE...",
    .commands = [](const Command& command) {
        if (command.text != "RENDRE LETTRE") return false;
        currentRoom = UncleHouse;
        return true;
    },
    .flavours = letterRows,
};
