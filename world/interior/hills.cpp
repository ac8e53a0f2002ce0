// The hills, where a skull-shaped rock hides a gallery to the valley, and
// the elephants' cemetery, whose smell recalls one of Musonda's phials.
#include "world/interior/interior.h"
#include "world/room.h"

namespace {

// Leads the player from the hills into the valley by way of a hidden gallery, and adds a cemetery
// that gives a clue. Two flags carry the progress: monkeyOnRock, which must be set before the rock
// can move, and galleryOpen, which tipRock sets as it clears the first. The replies, the overlays
// and the gallery commands follow from them. Here galleryOpen is tested first, because once the
// rock has tipped monkeyOnRock is down again and would bring up the reply about caged monkeys.
void lookAtMonkeys() {
    if (galleryOpen) {
        printLine(1, "ILS FONT LES SINGES, COMME D'HABITUDE...");
    } else if (monkeyOnRock) {
        printLine(1, "LE SINGE QUE VOUS AVEZ LIBERE AU LAC");
        printLine(2, "EST ASSIS SUR UN ROCHER BIZARRE...");
    } else {
        printLine(1, "ILS N'AIMENT PAS CEUX QUI LAISSENT");
        printLine(2, "LEUR COPAINS EN CAGE...");
    }
}

// Needs both the monkey on its rock and the language from the blue phial. The talk changes no
// flag, so the rock can be tipped without having heard the clue. Once it has tipped, even a
// speaker gets the second reply.
void talkToMonkey() {
    if (monkeyOnRock && speaksAnimalLanguage) {
        printLine(1, "C'EST UN COPAIN ! IL VOUS SIGNALE UNE");
        printLine(2, "UNE ENTREE DE GALERIE SOUS LE ROCHER...");
    } else {
        printLine(1, "MALGRE LES APPARENCES, VOUS N'AVEZ PAS");
        printLine(2, "LA MEME LANGUE MATERNELLE...");
    }
}

// The rock tips only with the freed monkey's weight on it.
void tipRock() {
    // Tested first, so that later tries only print and leave picture and flags alone.
    if (galleryOpen) {
        printLine(1, "ENCORE DES TRAVAUX INUTILES...");
    } else if (monkeyOnRock) {
        printLine(1, "AVEC L'AIDE DU SINGE, LE ROCHER BASCULE");
        printLine(2, "ET UNE GALERIE APPARAIT...");
        // Same picture and position as in the overlay of the hills, which shows the gallery again
        // on a later drawing.
        showPicture("p5320", 140, 8);
        galleryOpen = true;
        // Without this the overlay would go on drawing the monkey's picture as well as the
        // gallery's.
        monkeyOnRock = false;
    } else {
        printLine(1, "C'EST TROP LOURD POUR VOUS SEUL...");
    }
}

// No row repeats a phrase of the room's command table, so neither hides the other. Keep it so when
// adding rows.
const Flavour hillRows[] = {
    {"TOUCHER SINGE", "IL VOUS CHERCHE DES PUCES... MERCI"},
    {"VOIR TETE", "UNE TETE DE MORT EN PIERRE: CHARMANT..."},
    {"MONTER ROCHER", "LA PLACE EST DEJA PRISE PAR LES SINGES"},
    {"MONTER COLLINE", "ARRIVE EN HAUT, VOUS REDESCENDEZ..."},
    {"SUIVRE SINGE", "IL GRIMPE AUX ARBRES. ET VOUS ?"},
    {"CHERCHER PASSAGE", "LES SINGES EN CONNAISSENT UN, EUX..."},
    {"CHASSER SINGE", "ILS SONT CENT, VOUS ETES SEUL..."},
    {"CREUSER COLLINE", "AVEC LES ONGLES ? BON COURAGE..."},
    {"METTRE ROCHER", "IL EST TRES BIEN OU IL EST..."},
    {"FERMER GALERIE", "POUR QUOI FAIRE ? ELLE NE MORD PAS..."},
};

}  // namespace

namespace {
constexpr Exit hillExits[] = {{'O', BankOfGreed}, {'S', Village}, {'E', ElephantsCemetery}};
}  // namespace

const RoomDescription hills{
    .place = Hills,
    .background = "c5300",
    .overlays = [] {
        if (monkeyOnRock) showPicture("p5310", 140, 13);
        if (galleryOpen) showPicture("p5320", 140, 8);
    },
    .exits = hillExits,
    .greeting1 = "VOUS ETES DANS LES COLLINES...",
    .hint = "NE FAITES PAS LE SINGE...",
    .commands = [](const Command& command) {
        static constexpr Answer answers[] = {
            {{"VOIR SINGE"}, [] { lookAtMonkeys(); }},
            {{"PARLER SINGE", "DOMPTER SINGE"}, [] { talkToMonkey(); }},
            {{"ENLEVER ROCHER", "PRESSER ROCHER"}, [] { tipRock(); }},
            {{"SUIVRE GALERIE", "ENTRER GALERIE"}, [] {
                // The valley is not among hillExits, so these phrases are the way in from here,
                // and they work only after tipRock.
                if (galleryOpen) currentRoom = Valley;
                else printLine(1, "JE NE VOIS PAS DE GALERIE...");
            }},
            {{"VOIR ROCHER"}, [] {
                printLine(1, galleryOpen ? "IL Y A PLEIN DE ROCHERS ET DE CAILLOUX..." : "UN ROCHER RESSEMBLE A UNE TETE DE MORT...");
            }},
        };
        return answer(answers, command);
    },
    .flavours = hillRows,
};

namespace {
constexpr Exit cemeteryExits[] = {{'O', Hills}};
// SENTIR ODEUR points to the fourth phial in the hut, the one whose breaking yields the cloth. The
// clue must stay in step with that table.
constexpr Flavour cemeteryRows[] = {
    {"VOIR CIMETIERE", "L'ODEUR DEVRAIT VOUS RAPPELER QUELQUE", "CHOSE..."},
    {"VOIR OS", "DE L'IVOIRE A PERTE DE VUE... ET PAS", "UN SEUL PIANO"},
    {"PRENDRE CORNE", "LES ELEPHANTS ONT DES DEFENSES, PAS DES", "CORNES..."},
    {"SENTIR ODEUR", "C'EST LA MEME ODEUR QUE LA FIOLE OPAQUE",
     "QUI EST DANS LA CASE DE MUSONDA..."},
    {"FOUILLER OS", "VOUS NE TROUVEZ QUE DES OS... ET DES OS"},
};
}  // namespace

const RoomDescription elephantsCemetery{
    .place = ElephantsCemetery,
    .background = "c5400",
    .exits = cemeteryExits,
    .greeting1 = "VOUS ETES DANS LE CIMETIERE DES ELEPHANTS...",
    .hint = "QUE D'OS...QUE D'OS...",
    .flavours = cemeteryRows,
};
