// The forest and its gorilla, the two banks of the crocodile river and the
// plain at the edge of the savannah.
#include "world/interior/interior.h"
#include "world/room.h"

namespace {

// Runs four places: the forest, two river banks and a plain. In the forest gorillaPresent steers
// the replies: disturbing the plants sets it, feeding the animal clears it, and the overlay draws
// the gorilla from it. The two banks share one command function and one set of rows, each passing
// its own Bank record. What the gorilla answers also depends on speaksAnimalLanguage and
// monkeyOnRock, flags that the hut and the hills change.
const Flavour forestRows[] = {
    {"MONTER PLANTE", "VOUS N'ETES PAS TARZAN, ET LES LIANES", "LE SAVENT..."},
    {"VOIR FORET", "DES ARBRES, DES LIANES, DES ARBRES...", "ET ENCORE DES ARBRES..."},
    {"VOIR ENVIRONS", "C'EST TOUT VERT ET CA BOUGE PARTOUT..."},
    {"ECOUTER BRUIT", "QUELQUE CHOSE DE GROS RESPIRE PAS LOIN"},
};

// CUEILLIR counts whatever its noun is, while FOUILLER and PRENDRE count only with the noun given
// here.
bool touchesPlants() {
    return commandText == "FOUILLER PLANTE" || commandText == "PRENDRE CORDE" ||
           verbWord == "CUEILLIR";
}

void touchPlants() {
    // A second touch only prints: the gorilla is already drawn and its flag already set.
    if (gorillaPresent) {
        printLine(1, "OCCUPEZ-VOUS PLUTOT DE VOTRE AMI");
        printLine(2, "LE GORILLE...");
        return;
    }
    printLine(1, "CET ENORME GORILLE N'APPRECIE PAS");
    printLine(2, "VOTRE VISITE SUR SON TERRITOIRE...");
    // Picture and position are those of the forest's overlay, so the gorilla looks the same when
    // the room is drawn again. Change both together.
    showPicture("p4710", 101, 58);
    gorillaPresent = true;
}

void feedGorilla() {
    if (!gorillaPresent) {
        printLine(1, "ICI CE N'EST PAS UN FAST-FOOD...");
        return;
    }
    showPicture("p4720", 106, 60);
    printLine(1, "IL AVAIT JUSTE FAIM...");
    // With the flag down the overlay no longer draws the animal, and the next touch of the plants
    // brings it back.
    gorillaPresent = false;
}

// Speaking to the gorilla, touching it or attacking it.
void approachGorilla() {
    // Without this test a player who speaks or strikes in an empty forest would run into the death
    // at the end of the function.
    if (!gorillaPresent) {
        printLine(1, "L'AMBIANCE DE CETTE FORET COMMENCE");
        printLine(2, "A AGIR SUR VOS NERFS...");
        return;
    }
    // Drinking the blue phial in Musonda's hut sets this flag. With it the meeting ends without
    // harm, and the gorilla stays until it is fed.
    if (speaksAnimalLanguage) {
        // He complains while no freed monkey sits on the rock: before the
        // cages are opened, and again once the rock has been tipped.
        if (!monkeyOnRock) {
            printLine(1, "IL EST FACHE CAR SES AMIS SONT EN CAGE");
            printLine(2, "PRES DU LAC...");
        } else {
            printLine(1, "IL VOUS TAPE DANS LE DOS... AIE !");
        }
        return;
    }
    printLine(1, "IL NE SEMBLE PAS COMPRENDRE ET");
    printLine(2, "NE DIT-ON PAS...");
    // Holds the two lines above until a key is pressed, before the death text.
    waitKey();
    dieWith("\" LA RAISON DU PLUS FORT...", "  EST TOUJOURS LA MEILLEURE...");
}

// The nine rows that both river banks answer alike.
const Flavour bankRows[] = {
    {"SAUTER ROCHER", "LES ROCHERS ONT DES DENTS, ICI..."},
    {"DESCENDRE RIVIERE", "LES CROCODILES N'ATTENDENT QUE CA..."},
    {"MONTER RIVIERE", "A CONTRE-COURANT, AVEC LES CROCODILES ?"},
    {"DESCENDRE COURANT", "LES CROCODILES N'ATTENDENT QUE CA..."},
    {"MONTER COURANT", "A CONTRE-COURANT, AVEC LES CROCODILES ?"},
    {"SUIVRE RIVE", "LA RIVE S'ARRETE DANS LES RONCES..."},
    {"SUIVRE RIVIERE", "ELLE COULE, VOUS RESTEZ...SAGE IDEE"},
    {"SUIVRE COURANT", "ELLE COULE, VOUS RESTEZ...SAGE IDEE"},
    {"METTRE NOURRITURE", "ILS PREFERENT LA VIANDE FRAICHE...",
     "LA VOTRE, PAR EXEMPLE..."},
};

// Swimming among the crocodiles, from either bank.
void drownAtBank(std::string_view line1) {
    printLine(1, line1);
    printLine(2, "MAIS...");
    waitKey();
    dieWith("A L'AVENIR PRENEZ DES COURS...", "CELA POURRA SERVIR...");
}

// The two banks of the river, where the crocodiles wait: running takes the
// player to the other bank, swimming is the end.
struct Bank {
    const char* run1;
    // May be empty, which skips the second line, but never null, since bankCommands reads its
    // first character.
    const char* run2;
    Place otherBank;
    const char* swimmer;
};

// Looks at the verb alone, so COURIR and NAGER work with any noun. Other verbs return false and
// leave the command unanswered.
bool bankCommands(const Bank& bank) {
    if (verbWord == "COURIR") {
        printLine(1, bank.run1);
        if (*bank.run2) printLine(2, bank.run2);
        waitKey();
        // Moves by assignment, because neither bank lists the other among its exits. From
        // BankOfImpatience, COURIR prints two lines, waits for a key and sets BankOfGreed; the
        // same verb there leads back.
        currentRoom = bank.otherBank;
    } else if (verbWord == "NAGER") {
        drownAtBank(bank.swimmer);
    } else {
        return false;
    }
    return true;
}

constexpr Bank impatience{"A PART UNE PEU DE PEAU DES FESSES ", "VOUS ETES ENTIER...", BankOfGreed,
                          "VOUS VOUS PRENIEZ POUR TAPOLINSKI "};
constexpr Bank greed{"ILS N'ONT PAS FAIM MAINTENANT...", "", BankOfImpatience, "VOUS VOUS PRENIEZ POUR DORBANEK"};

}  // namespace

namespace {
constexpr Exit forestExits[] = {{'E', Village}, {'O', LakeFront}, {'N', BankOfImpatience}, {'S', Makina}};
}  // namespace

const RoomDescription forest{
    .place = Forest,
    .background = "c4700",
    .overlays = [] { if (gorillaPresent) showPicture("p4710", 101, 58); },
    .exits = forestExits,
    .greeting1 = "VOUS ETES DANS LA FORET...",
    .hint = "GREVE DES LIANES...GARE AU GORILLE...",
    .commands = [](const Command& command) {
        if (touchesPlants()) {
            touchPlants();
            return true;
        }
        static constexpr Answer answers[] = {
            {{"DONNER NOURRITURE", "NOURRIR *"}, [] { feedGorilla(); }},
            {{"PARLER *", "TOUCHER *", "TUER *"}, [] { approachGorilla(); }},
            {{"QUITTER *"}, [] {
                // Only prints. currentRoom stays as it is, so QUITTER does not take the player out
                // of the forest.
                printLine(1, gorillaPresent ? "PAS SANS DIRE AU REVOIR AU GORILLE ?" : "LA FORET NE VOUS RETIENT PAS...");
            }},
        };
        return answer(answers, command);
    },
    .flavours = forestRows,
    .flavoursFirst = true,
};

namespace {
// Going east and then west again is no round trip: the west exit of the hills leads to
// BankOfGreed, not here.
constexpr Exit impatienceExits[] = {{'E', Hills}, {'O', LakeFront}, {'S', Forest}};
}  // namespace

const RoomDescription bankOfImpatience{
    .place = BankOfImpatience,
    .background = "c5000",
    .exits = impatienceExits,
    .greeting1 = "VOUS ETES ATTENDU AVEC IMPATIENCE...",
    .hint = "VOUS CONNAISSEZ BROMPTAN ?",
    .commands = [](const Command&) { return bankCommands(impatience); },
    .flavours = bankRows,
    .flavoursFirst = true,
};

namespace {
constexpr Exit greedExits[] = {{'E', Hills}, {'O', BehindLake}, {'N', Plain}};
}  // namespace

const RoomDescription bankOfGreed{
    .place = BankOfGreed,
    .background = "c5001",
    .exits = greedExits,
    .greeting1 = "VOUS ETES ATTENDU AVEC GOURMANDISE...",
    .hint = "ET MURTADOR VOUS CONNAISSEZ ?",
    .commands = [](const Command&) { return bankCommands(greed); },
    .flavours = bankRows,
    .flavoursFirst = true,
};

namespace {
// The plain is a dead end, reached from BankOfGreed by its north exit and left the same way.
constexpr Exit plainExits[] = {{'S', BankOfGreed}};
// MONTER PLANTE also stands in forestRows with another reply. Each room names its own rows, so the
// two do not clash.
constexpr Flavour plainRows[] = {
    {"ALLER PLAINE", "ELLE EST VASTE... ET VOUS ETES PETIT..."},
    {"VOIR GIRAFE", "ELLE VOUS REGARDE DE HAUT, NATURELLEMENT"},
    {"MONTER PLANTE", "CES ARBUSTES NE PORTENT PAS UN ADULTE..."},
    {"ALLER VOLCAN", "PAR LA VOUS EN AVEZ POUR 3 JOURS DE", "MARCHE..."},
    {"ALLUMER FEU", "ET LA SAVANE AVEC ? PAS QUESTION..."},
    {"CHASSER ANIMAUX", "AVEC QUOI ? VOS DENTS ?"},
    {"VOIR ANIMAUX", "GIRAFES, ZEBRES, GAZELLES...UN VRAI", "DOCUMENTAIRE..."},
    {"MONTER GIRAFE", "ELLE N'EST PAS DE CET AVIS..."},
};
}  // namespace

const RoomDescription plain{
    .place = Plain,
    .background = "c5500",
    .exits = plainExits,
    .greeting1 = "VOUS ETES PRES D'UNE VASTE PLAINE...",
    .hint = "AU LOIN ON APERCOIT UN VOLCAN...",
    .flavours = plainRows,
};
