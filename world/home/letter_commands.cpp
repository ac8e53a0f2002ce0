// The envelope and its contents, answered in the three rooms of the home
// from which the letter can be read.
#include "world/home/home.h"

void takeAnnex() {
    take(AnnexIcon);
    printLine(1, "ELLE ETAIT DANS L'ENVELOPPE...");
}

bool letterCommands(const Command& command) {
    static constexpr Answer answers[] = {
        {{"OUVRIR ENVELOPPE"}, [] {
            if (hasLetter) {
                envelopeOpened = true;
                printLine(1, "SCRRRRRITCH...");
            } else {
                printLine(1, currentRoom == LivingRoom ? "JE N'AI PAS DE LETTRE !" : "JE N'AI PAS D'ENVELOPPE !");
            }
        }},
        {{"LIRE LETTRE"}, [] {
            // The letter opens at the page the player last looked at.
            if (envelopeOpened)
                currentRoom = letterOnSecondPage ? LetterSecondPage : LetterFirstPage;
            else
                printLine(1, currentRoom == Vestibule ? "JE N'EN AI PAS !" : "JE N'AI PAS DE LETTRE !");
        }},
        {{"LIRE ANNEXE"}, [] {
            if (hasAnnex)
                currentRoom = Annex;
            else
                printLine(1, "JE N'AI PAS D'ANNEXE !");
        }},
        {{"PRENDRE ANNEXE"}, [] {
            // Taking it again only draws it again: it is counted nowhere.
            if (envelopeOpened)
                takeAnnex();
            else
                printLine(1, "JE NE L'AI PAS...");
        }},
    };
    return answer(answers, command);
}
