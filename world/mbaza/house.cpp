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

void showIsidore(bool withLetter) {
    showPicture("p4210", 76, 27);
    if (withLetter) showPicture("p4201", 121, 27);
}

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
    if (!isidorePresent || hasTalisman) {
        currentRoom = 33;
        return;
    }
    printLine(1, "IL NE RECONNAIT PAS EN VOUS LE NEVEU");
    printLine(2, "DE SON AMI BORIVEL...");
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

void readLetter() {
    if (!hasGlasses) printLine(1, "VOUS N'AVEZ PAS VOS LUNETTES...");
    else if (isidoreHasLetter) currentRoom = 40;
    else printLine(1, "QUELLE LETTRE ?");
}

const Flavour letterRows[] = {
    {"TOURNER LETTRE", "LE VERSO EST BLANC. TOUT EST DIT", "SUR LE RECTO..."},
    {"CASSER LETTRE", "ISIDORE VOUS ARRACHERAIT LES YEUX..."},
    {"PLIER LETTRE", "ELLE N'EST PAS A VOUS : RENDEZ-LA", "COMME VOUS L'AVEZ RECUE..."},
};

}  // namespace

void room59() {
    showPicture("c4200", 75, 2);
    if (isidorePresent) showIsidore(hasTalisman);
    showExits("");
    printLine(1, "VOUS ETES DANS LA MAISON D'BORIVEL...");
    commandText = "";
    hintText = "J'ESPERE QUE LE LION VOUS PROTEGE...";
    while (stillIn(59)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (commandText == "QUITTER MAISON") {
            leaveHouse();
        } else if (verbWord == "QUITTER" || verbWord == "EXPLIQUER" || verbWord == "DEMANDER") {
            printLine(1, "QUELS ARGUMENTS AVEZ-VOUS ?");
        } else if (commandText == "CHERCHER ISIDORE" || verbWord == "APPELER" || verbWord == "CRIER") {
            callIsidore();
        } else if (commandText == "PRENDRE LETTRE") {
            if (isidorePresent && isidoreHasLetter) printLine(1, "IL VEUT BIEN VOUS LA LAISSER LIRE...");
            else printLine(1, "LE FACTEUR N'EST PAS ENCORE PASSE...");
        } else if (verbWord == "ASSEOIR") {
            printLine(1, "LE FAUTEUIL DE VOTRE ONCLE GRINCE");
            printLine(2, "ET S'EFFONDRE PRESQUE. RESTEZ DEBOUT...");
        } else if (commandText == "LIRE LETTRE") {
            readLetter();
        } else if (commandText == "SALUER ISIDORE") {
            greetIsidore();
        } else if (!tryFlavours(houseRows)) {
            replyUnknown();
        }
    }
}


void room40() {
    showExits("");
    showPicture("c4210", 75, 2);
    printLine(1, "UN PEU D'AIDE CA FAIT DU BIEN...");
    commandText = "";
    hintText = "N'OUBLIEZ PAS DE LA RENDRE...";
    while (stillIn(40)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (commandText == "RENDRE LETTRE") currentRoom = 59;
        else if (!tryFlavours(letterRows)) replyUnknown();
    }
}
