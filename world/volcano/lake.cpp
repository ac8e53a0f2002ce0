// The valley where the freed bird waits, and the lake with its cages in
// front and an old pirogue behind.
#include "world/room.h"
#include "world/volcano/volcano.h"

namespace {
constexpr Flavour valleyRows[] = {
    {"PRENDRE OISEAU", "IL S'ENVOLE DEUX METRES PLUS LOIN..."},
    {"MONTER MUR", "LES PAROIS SONT A PIC. SANS FACON..."},
    {"CHERCHER GALERIE", "CELLE D'OU VOUS SORTEZ ? ELLE EST LA"},
    {"CHERCHER GROTTE", "PAS ICI. DEMANDEZ PLUTOT AUX OISEAUX"},
    {"PELER OISEAU", "IL N'EST PAS ENCORE CUIT..."},
};
}  // namespace

// The extern declaration in volcano.h gives this const object external linkage; without that
// include it would be private to this file. The room has no exit table, so the player leaves
// through SUIVRE OISEAU or the GALERIE commands below.
const RoomDescription valley{
    .place = Valley,
    .background = "c5600",
    .overlays = [] { if (birdInValley) showPicture("p5610", 234, 60); },
    .greeting1 = "VOUS DEBOUCHEZ DANS UNE VALLEE...",
    .hint = "QUARVELLO L'A FAIT ! ET VOUS ?",
    .commands = [](const Command& command) {
        if (tryCommand("MONTER MONTAGNE", "SANS AILES ? VOUS PLAISANTEZ...")) return true;
        static constexpr Answer answers[] = {
            {{"APPELER OISEAU", "PARLER OISEAU"}, [] {
                // The missing bird is tested first, so once it has flown off a second APPELER
                // OISEAU gets this reply even from a player who speaks its language.
                if (!birdInValley) {
                    printLine(1, "VOUS AVEZ DES VISIONS !");
                } else if (speaksAnimalLanguage) {
                    printLine(1, "VOUS CONNAISSEZ SA LANGUE, IL COMPREND");
                    printLine(2, "ET VOUS DEMANDE DE LE SUIVRE...");
                    // These two flags change together: birdGuides unlocks SUIVRE OISEAU, and
                    // clearing birdInValley stops the overlay from drawing p5610 again. Nothing in
                    // this room clears birdGuides, so following still works on a later visit.
                    birdGuides = true;
                    birdInValley = false;
                    // The overlay condition is false by now, so this picture has to be shown here,
                    // one pixel to the right of p5610 (235 against 234).
                    showPicture("p5620", 235, 60);
                } else {
                    printLine(1, "CUI... CUI... CUI...");
                }
            }},
            {{"SUIVRE OISEAU"}, [] {
                if (birdGuides) currentRoom = VolcanoFoot;
                else printLine(1, "ATTENDEZ D'AVOIR DES AILES...");
            }},
            {{"ENTRER GALERIE", "SUIVRE GALERIE"}, [] { currentRoom = Hills; }},
        };
        return answer(answers, command);
    },
    .flavours = valleyRows,
};

namespace {
constexpr Exit lakeExits[] = {{'E', Forest}};
constexpr Flavour lakeRows[] = {
    {"ALLER LAC", "SANS BATEAU ? AVEC LES SANGSUES ?"},
    {"VOIR VOITURE", "UNE VOITURE ICI ? LE SOLEIL TAPE FORT"},
    {"VOIR PRISON", "CE SONT DES CAGES D'ANIMAUX..."},
    {"CHERCHER BATEAU", "IL N'Y EN A PAS DE CE COTE DU LAC..."},
    {"FOUILLER ENVIRONS", "DES CAGES, DE L'EAU, DES MOUSTIQUES..."},
    {"VOIR ANIMAUX", "CE SONT DES SINGES ET DES OISEAUX..."},
};
}  // namespace

const RoomDescription lakeFront{
    .place = LakeFront,
    .background = "c4800",
    .exits = lakeExits,
    .greeting1 = "VOUS ETES DEVANT UN LAC...",
    .hint = "MONTREZ VOTRE BON COEUR...",
    .commands = [](const Command& command) {
        // With closed cages the && stops before tryCommand, and VOIR PRISON leaves this handler as
        // false; its closed-cage reply is the row in lakeRows.
        if (cagesOpened && tryCommand("VOIR PRISON", "ELLES SONT OUVERTES ET VIDES A PRESENT...")) return true;
        // Past this line the command is one of the two that open the cages, so both share the code
        // below.
        if (command.text != "OUVRIR PRISON" && command.text != "LIBERER ANIMAUX") return false;
        if (cagesOpened) {
            printLine(1, "LES CAGES ONT DEJA ETE OUVERTES...");
        } else {
            printLine(1, "DES OISEAUX ET DES SINGES S'EN ECHAPPENT...");
            printLine(2, "CE SONT VOS AMIS MAINTENANT...");
            // This runs once, guarded by cagesOpened. Without the guard, opening the cages again
            // after the bird had left as a guide would put it back in the valley.
            monkeyOnRock = true;
            birdInValley = true;
            cagesOpened = true;
        }
        return true;
    },
    .flavours = lakeRows,
};

namespace {

// The pirogue behind the lake: seen, taken, mended, and paddled across once.
constexpr Answer pirogueAnswers[] = {
    {{"VOIR BATEAU"}, [] {
        // Absence comes before condition in these answers, because pirogueRepaired stays true
        // after the crossing and would otherwise describe a boat that is no longer there.
        if (!pirogueBehindLake) printLine(1, "WA 'BLIEF ?");
        else printLine(1, pirogueRepaired ? "SON ETAT EST PARFAIT..." : "A UTILISER A VOS RISQUES ET PERILS...");
    }},
    {{"PRENDRE BATEAU"}, [] { printLine(1, pirogueBehindLake ? "LE PROPRIETAIRE SERA D'ACCORD..." : "QUE DITES-VOUS ?"); }},
    {{"ALLER LAC"}, [] {
        if (!pirogueBehindLake) {
            printLine(1, "LA PIROGUE A DISPARU...");
        } else if (!pirogueRepaired) {
            printLine(1, "LA PIROGUE A UN ENORME TROU...");
        } else {
            printLine(1, "AUX RAMES GALERIENS...");
            // The message stays up until a key is pressed; only then do the picture and the room
            // change.
            waitKey();
            // Clearing this makes the crossing a single one: the overlay stops drawing p4910, and
            // the four pirogue commands fall to their replies for a missing boat.
            pirogueBehindLake = false;
            showPicture("p4920", 99, 81);
            currentRoom = LakeFront;
        }
    }},
    {{"REPARER BATEAU"}, [] {
        if (!pirogueBehindLake) {
            printLine(1, "LA PIROGUE A DISPARU...");
        } else if (pirogueRepaired) {
            printLine(1, "ELLE EST COMME NEUVE...");
        } else {
            printLine(1, "VOLTANE AVAIT UN BON TRUC POUR CELA...");
            // Mending tests no object and no other flag; it only opens the last branch of ALLER
            // LAC.
            pirogueRepaired = true;
        }
    }},
};

}  // namespace

namespace {
// The other way out is the pirogue, which lands at LakeFront. There ALLER LAC is only a refusal in
// lakeRows, so the lake cannot be crossed back.
constexpr Exit behindLakeExits[] = {{'E', BankOfGreed}};
}  // namespace

const RoomDescription behindLake{
    .place = BehindLake,
    .background = "c4900",
    .overlays = [] { if (pirogueBehindLake) showPicture("p4910", 99, 81); },
    .exits = behindLakeExits,
    .greeting1 = "VOUS ETES DERRIERE UN LAC...",
    .hint = "DEMANDEZ A MOUSQUETIN...",
    // The pirogue answers every other command, and replies itself to the
    // ones it does not know.
    .commands = [](const Command& command) {
        // The && runs left to right and stops at the first answer, so replyUnknown is reached only
        // when both the search reply and the pirogue table have declined.
        if (!tryCommand("FOUILLER ENVIRONS", "DES ROSEAUX, DE LA VASE... ET UNE", "VIEILLE PIROGUE") &&
            !answer(pirogueAnswers, command))
            replyUnknown();
        // True even for an unknown command, since its reply has already been given above.
        return true;
    },
};
