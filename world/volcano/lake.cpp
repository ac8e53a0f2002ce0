// The valley where the freed bird waits, and the lake with its cages in
// front and an old pirogue behind.
#include "world/room.h"
#include "world/volcano/volcano.h"

void room51() {
    static const Flavour rows[] = {
        {"PRENDRE OISEAU", "IL S'ENVOLE DEUX METRES PLUS LOIN..."},
        {"MONTER MUR", "LES PAROIS SONT A PIC. SANS FACON..."},
        {"CHERCHER GALERIE", "CELLE D'OU VOUS SORTEZ ? ELLE EST LA"},
        {"CHERCHER GROTTE", "PAS ICI. DEMANDEZ PLUTOT AUX OISEAUX"},
        {"PELER OISEAU", "IL N'EST PAS ENCORE CUIT..."},
    };
    showPicture("c5600", 75, 2);
    if (birdInValley) showPicture("p5610", 234, 60);
    showExits("");
    printLine(1, "VOUS DEBOUCHEZ DANS UNE VALLEE...");
    commandText = "";
    hintText = "QUARVELLO L'A FAIT ! ET VOUS ?";
    while (stillIn(51)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (tryCommand("MONTER MONTAGNE", "SANS AILES ? VOUS PLAISANTEZ...")) continue;
        if (commandText == "APPELER OISEAU" || commandText == "PARLER OISEAU") {
            if (!birdInValley) {
                printLine(1, "VOUS AVEZ DES VISIONS !");
            } else if (speaksAnimalLanguage) {
                printLine(1, "VOUS CONNAISSEZ SA LANGUE, IL COMPREND");
                printLine(2, "ET VOUS DEMANDE DE LE SUIVRE...");
                birdGuides = true;
                birdInValley = false;
                showPicture("p5620", 235, 60);
            } else {
                printLine(1, "CUI... CUI... CUI...");
            }
        } else if (commandText == "SUIVRE OISEAU") {
            if (birdGuides) currentRoom = 28;
            else printLine(1, "ATTENDEZ D'AVOIR DES AILES...");
        } else if (commandText == "ENTRER GALERIE" || commandText == "SUIVRE GALERIE") {
            currentRoom = 42;
        } else if (!tryFlavours(rows)) {
            replyUnknown();
        }
    }
}

void room16() {
    static const Flavour rows[] = {
        {"ALLER LAC", "SANS BATEAU ? AVEC LES SANGSUES ?"},
        {"VOIR VOITURE", "UNE VOITURE ICI ? LE SOLEIL TAPE FORT"},
        {"VOIR PRISON", "CE SONT DES CAGES D'ANIMAUX..."},
        {"CHERCHER BATEAU", "IL N'Y EN A PAS DE CE COTE DU LAC..."},
        {"FOUILLER ENVIRONS", "DES CAGES, DE L'EAU, DES MOUSTIQUES..."},
        {"VOIR ANIMAUX", "CE SONT DES SINGES ET DES OISEAUX..."},
    };
    showPicture("c4800", 75, 2);
    showExits("E");
    printLine(1, "VOUS ETES DEVANT UN LAC...");
    commandText = "";
    hintText = "MONTREZ VOTRE BON COEUR...";
    while (stillIn(16)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (tryMove("E", 26)) continue;
        if (cagesOpened && tryCommand("VOIR PRISON", "ELLES SONT OUVERTES ET VIDES A PRESENT...")) continue;
        if (tryFlavours(rows)) continue;
        if (commandText == "OUVRIR PRISON" || commandText == "LIBERER ANIMAUX") {
            if (cagesOpened) {
                printLine(1, "LES CAGES ONT DEJA ETE OUVERTES...");
            } else {
                printLine(1, "DES OISEAUX ET DES SINGES S'EN ECHAPPENT...");
                printLine(2, "CE SONT VOS AMIS MAINTENANT...");
                monkeyOnRock = true;
                birdInValley = true;
                cagesOpened = true;
            }
        } else {
            replyUnknown();
        }
    }
}

namespace {

// The pirogue behind the lake: seen, taken, mended, and paddled across once.
void pirogueCommand() {
    if (commandText == "VOIR BATEAU") {
        if (!pirogueBehindLake) printLine(1, "WA 'BLIEF ?");
        else printLine(1, pirogueRepaired ? "SON ETAT EST PARFAIT..." : "A UTILISER A VOS RISQUES ET PERILS...");
    } else if (commandText == "PRENDRE BATEAU") {
        printLine(1, pirogueBehindLake ? "LE PROPRIETAIRE SERA D'ACCORD..." : "QUE DITES-VOUS ?");
    } else if (commandText == "ALLER LAC") {
        if (!pirogueBehindLake) {
            printLine(1, "LA PIROGUE A DISPARU...");
        } else if (!pirogueRepaired) {
            printLine(1, "LA PIROGUE A UN ENORME TROU...");
        } else {
            printLine(1, "AUX RAMES GALERIENS...");
            waitKey();
            pirogueBehindLake = false;
            showPicture("p4920", 99, 81);
            currentRoom = 16;
        }
    } else if (commandText == "REPARER BATEAU") {
        if (!pirogueBehindLake) {
            printLine(1, "LA PIROGUE A DISPARU...");
        } else if (pirogueRepaired) {
            printLine(1, "ELLE EST COMME NEUVE...");
        } else {
            printLine(1, "VOLTANE AVAIT UN BON TRUC POUR CELA...");
            pirogueRepaired = true;
        }
    } else {
        replyUnknown();
    }
}

}  // namespace

void room21() {
    showPicture("c4900", 75, 2);
    if (pirogueBehindLake) showPicture("p4910", 99, 81);
    showExits("E");
    printLine(1, "VOUS ETES DERRIERE UN LAC...");
    commandText = "";
    hintText = "DEMANDEZ A MOUSQUETIN...";
    while (stillIn(21)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (tryMove("E", 32)) continue;
        if (tryCommand("FOUILLER ENVIRONS", "DES ROSEAUX, DE LA VASE... ET UNE", "VIEILLE PIROGUE")) continue;
        pirogueCommand();
    }
}
