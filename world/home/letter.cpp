// Rooms 29 and 35, the two pages of the letter, and room 41, its annex,
// whose lemon-juice text shows under the candle's flame. The player leaves
// them for the room from which he started reading.
#include "world/home/home.h"

namespace {

constexpr Flavour pageRows[] = {
    {"CASSER LETTRE", "VOUS EN AUREZ BESOIN, GROS MALIN..."},
    {"BRULER LETTRE", "ET LA PREUVE DE L'HERITAGE ?"},
    {"APPRENDRE LETTRE", "VOUS N'AVEZ PAS LA MEMOIRE DES NOMS..."},
    {"CHAUFFER LETTRE", "ELLE N'A RIEN A CACHER, ELLE..."},
};

// Nudges for the reader who wants to put the papers away: the pages and the
// annex have no exit, only RANGER.
constexpr Flavour putAwayRows[] = {
    {"QUITTER LETTRE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"FERMER LETTRE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"PLIER LETTRE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"METTRE LETTRE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"QUITTER ANNEXE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"FERMER ANNEXE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"PLIER ANNEXE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"METTRE ANNEXE", "RANGEZ-LA, TOUT SIMPLEMENT..."},
};

constexpr Flavour annexRows[] = {
    {"SENTIR ANNEXE", "CA SENT LE CITRON..."},
    {"CHAUFFER ANNEXE", "UNE FLAMME DESSOUS, PEUT-ETRE ?"},
    {"ECRIRE ANNEXE", "PAS DE GRIBOUILLIS SUR LES PAPIERS !"},
    {"TOURNER ANNEXE", "TOUT LE TEXTE EST SUR CETTE FACE..."},
};

// The room of the home from which the reading started. An insult made
// while reading stores the letter's own room instead: the player then goes
// back to the vestibule rather than round and round the letter.
int readingRoom() {
    if (previousRoom == LivingRoom || previousRoom == Vestibule || previousRoom == Office) return previousRoom;
    return 54;
}

// What both pages answer; otherPage is the page on the back.
bool pageCommands(Place otherPage, const Command& command) {
    if (commandText == "TOURNER LETTRE") {
        currentRoom = otherPage;
        return true;
    }
    static constexpr Answer answers[] = {
        {{"RANGER LETTRE"}, [] { currentRoom = readingRoom(); }},
        {{"LIRE ANNEXE"}, [] {
            if (hasAnnex)
                currentRoom = Annex;
            else
                printLine(1, "JE NE L'AI PAS...");
        }},
        {{"PRENDRE ANNEXE"}, [] { takeAnnex(); }},
    };
    return answer(answers, command);
}

void showHiddenText() { showPicture("p0825", 85, 80); }

bool annexCommands(const Command& command) {
    // The global candle commands have already lit or blown out the flame
    // here without a word: the annex gives the answer.
    static constexpr Answer answers2[] = {
        {{"ALLUMER BOUGIE"}, [] {
            if (candleLit && !annexTextShown) {
                showHiddenText();
                printLine(1, "UN TEXTE APPARAIT !");
                annexTextShown = true;
            } else {
                printLine(1, "QUELLE IDEE !");
            }
        }},
        {{"ETEINDRE BOUGIE"}, [] { printLine(1, "PFFFF..."); }},
        {{"RANGER ANNEXE"}, [] { currentRoom = readingRoom(); }},
        {{"LIRE LETTRE"}, [] { currentRoom = LetterFirstPage; }},
    };
    return answer(answers2, command);
}

}  // namespace


const RoomDescription letterFirstPage{
    .place = LetterFirstPage,
    .background = "c0900",
    .greeting1 = "TRISTE NOUVELLE...",
    .hint = "DETOURNER LA DIFFICULTE...",
    .entered = [] { letterOnSecondPage = false; },
    .commands = [](const Command& command) { return pageCommands(LetterSecondPage, command) || tryFlavours(putAwayRows); },
    .flavours = pageRows,
};

const RoomDescription letterSecondPage{
    .place = LetterSecondPage,
    .background = "c1000",
    .greeting1 = "AH CA...",
    .hint = "ANNEXE, QUELLE ANNEXE ?",
    .entered = [] { letterOnSecondPage = true; },
    .commands = [](const Command& command) { return pageCommands(LetterFirstPage, command); },
    .flavours = putAwayRows,
};

const RoomDescription annex{
    .place = Annex,
    .background = "c1100",
    // A flame held under it on entry shows the text without revealing it
    // for good.
    .overlays = [] { if (annexTextShown || candleLit) showHiddenText(); },
    .greeting1 = "CA SENT LE COUP FOURRE...",
    .hint = "LE PAPIER EST PARFUME...",
    .commands = [](const Command& command) { return annexCommands(command) || tryFlavours(putAwayRows); },
    .flavours = annexRows,
};
