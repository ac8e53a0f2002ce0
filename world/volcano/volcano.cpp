// The foot of the volcano and the rim of its crater, where the cloth from
// Musonda's black phial shows a cave under the overhang.
#include "world/room.h"
#include "world/volcano/volcano.h"

void room28() {
    static const Flavour rows[] = {
        {"VOIR ENVIRONS", "UNE GROTTE S'OUVRE A DEUX PAS D'ICI..."},
        {"CHERCHER GROTTE", "ELLE EST JUSTE A COTE, A L'OUEST..."},
        {"VOIR VOLCAN", "IL FUME... MAIS IL N'A PAS DE PIPE, LUI"},
    };
    showPicture("c5700", 75, 2);
    showExits("SO");
    printLine(1, "VOUS ETES AU PIED DU VOLCAN...");
    commandText = "";
    hintText = "ON VOIT LOIN D'ICI...";
    while (stillIn(28)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (tryMove("S", 51) || tryMove("O", 46)) continue;
        if (tryFlavours(rows)) continue;
        if (commandText == "MONTER VOLCAN") currentRoom = 60;
        else if (commandText == "ENTRER GROTTE") currentRoom = 46;
        else replyUnknown();
    }
}

void room60() {
    static const Flavour rows[] = {
        {"VOIR CRATERE", "UN LAC DE LAVE QUI GLOUGLOUTE GENTIMENT"},
        {"VOIR LAC", "UN LAC DE LAVE. POUR LA BAIGNADE, NON"},
        {"ALLER LAC", "IL Y FAIT UN PEU CHAUD EN CETTE SAISON"},
        {"NAGER LAC", "VOUS N'AVEZ PAS PRIS VOTRE MAILLOT..."},
        {"MARCHER LAC", "VOUS N'ETES PAS UN SAINT, NI UN FAKIR"},
        {"VOIR GROTTE", "D'ICI ? IL FAUDRAIT SAVOIR OU REGARDER"},
        {"VOIR SURPLOMB", "UNE AVANCEE DE ROCHE AU-DESSUS DU VIDE"},
        {"MONTER SURPLOMB", "LE VERTIGE VOUS EN DISSUADE..."},
    };
    showPicture("c5800", 75, 2);
    showExits("");
    printLine(1, "VOUS ETES AU BORD DU CRATERE...");
    commandText = "";
    hintText = "SORTEZ VOS MERGUEZ...";
    while (stillIn(60)) {
        readCommand();
        if (commandText.empty() || gameOver) continue;
        if (commandText == "DESCENDRE VOLCAN") {
            currentRoom = 28;
        } else if (commandText == "DESCENDRE CRATERE") {
            // Only the cloth map tells where to look.
            if (blackPhialBroken) {
                printLine(1, "SOUS UN SURPLOMB SE TROUVE UNE GROTTE...");
                caveSpotted = true;
            } else {
                printLine(1, "VOUS PRENEZ DES RISQUES !");
            }
        } else if (commandText == "ENTRER GROTTE") {
            if (caveSpotted) {
                mazePosition = 8;
                hintText = "UNE ODEUR D'URINE D'ELEPHANT FLOTTE ICI...";
                currentRoom = 37;
            } else {
                printLine(1, "IL Y A UNE GROTTE EN BAS DU VOLCAN...");
            }
        } else if (!tryFlavours(rows)) {
            replyUnknown();
        }
    }
}
