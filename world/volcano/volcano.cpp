// The foot of the volcano and the rim of its crater, where the cloth from
// Musonda's black phial shows a cave under the overhang.
#include "world/room.h"
#include "world/volcano/volcano.h"

namespace {
// O is west, as the CHERCHER GROTTE row says. The cave is thus reached both by direction and by
// ENTRER GROTTE, while the crater rim has only its command, MONTER VOLCAN.
constexpr Exit footExits[] = {{'S', Valley}, {'O', CaveEntrance}};
constexpr Flavour footRows[] = {
    {"VOIR ENVIRONS", "UNE GROTTE S'OUVRE A DEUX PAS D'ICI..."},
    {"CHERCHER GROTTE", "ELLE EST JUSTE A COTE, A L'OUEST..."},
    {"VOIR VOLCAN", "IL FUME... MAIS IL N'A PAS DE PIPE, LUI"},
};
}  // namespace

const RoomDescription volcanoFoot{
    .place = VolcanoFoot,
    .background = "c5700",
    .exits = footExits,
    .greeting1 = "VOUS ETES AU PIED DU VOLCAN...",
    .hint = "ON VOIT LOIN D'ICI...",
    .commands = [](const Command& command) {
        // Moving is just a matter of setting currentRoom; other commands return false as not
        // handled here.
        if (command.text == "MONTER VOLCAN") currentRoom = CraterRim;
        else if (command.text == "ENTRER GROTTE") currentRoom = CaveEntrance;
        else return false;
        return true;
    },
    .flavours = footRows,
    .flavoursFirst = true,
};

namespace {
constexpr Flavour rimRows[] = {
    {"VOIR CRATERE", "UN LAC DE LAVE QUI GLOUGLOUTE GENTIMENT"},
    {"VOIR LAC", "UN LAC DE LAVE. POUR LA BAIGNADE, NON"},
    {"ALLER LAC", "IL Y FAIT UN PEU CHAUD EN CETTE SAISON"},
    {"NAGER LAC", "VOUS N'AVEZ PAS PRIS VOTRE MAILLOT..."},
    {"MARCHER LAC", "VOUS N'ETES PAS UN SAINT, NI UN FAKIR"},
    {"VOIR GROTTE", "D'ICI ? IL FAUDRAIT SAVOIR OU REGARDER"},
    {"VOIR SURPLOMB", "UNE AVANCEE DE ROCHE AU-DESSUS DU VIDE"},
    {"MONTER SURPLOMB", "LE VERTIGE VOUS EN DISSUADE..."},
};
}  // namespace

// There is no exit table: the way down is DESCENDRE VOLCAN, and the way into the galleries is
// ENTRER GROTTE once the cave has been spotted.
const RoomDescription craterRim{
    .place = CraterRim,
    .background = "c5800",
    .greeting1 = "VOUS ETES AU BORD DU CRATERE...",
    .hint = "SORTEZ VOS MERGUEZ...",
    .commands = [](const Command& command) {
        static constexpr Answer answers[] = {
            {{"DESCENDRE VOLCAN"}, [] { currentRoom = VolcanoFoot; }},
            {{"DESCENDRE CRATERE"}, [] {
                // Only the cloth map tells where to look.
                if (blackPhialBroken) {
                    printLine(1, "SOUS UN SURPLOMB SE TROUVE UNE GROTTE...");
                    // Seeing the cave does not move the player. The flag is remembered, so ENTRER
                    // GROTTE tests caveSpotted alone, and a player who has broken the phial must
                    // still use DESCENDRE CRATERE first.
                    caveSpotted = true;
                } else {
                    printLine(1, "VOUS PRENEZ DES RISQUES !");
                }
            }},
            {{"ENTRER GROTTE"}, [] {
                if (caveSpotted) {
                    // Galleries needs more than the room change on this route: the maze position
                    // and the hint are set along with it. The same command at the foot of the
                    // volcano leads to CaveEntrance instead and sets neither.
                    mazePosition = 8;
                    hintText = "UNE ODEUR D'URINE D'ELEPHANT FLOTTE ICI...";
                    currentRoom = Galleries;
                } else {
                    printLine(1, "IL Y A UNE GROTTE EN BAS DU VOLCAN...");
                }
            }},
        };
        return answer(answers, command);
    },
    .flavours = rimRows,
};
