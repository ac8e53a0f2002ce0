// The telephone tokens and the two machines that only eat them: the photo
// booth, whose photos always come out spoiled, and the razor in the toilets.
// One flag says a paid token waits in a machine, whichever it is.
#include "world/airport/airport.h"
#include "world/room.h"

// Needs at least one token, which payToken() checks. The total of carried objects is left to the
// caller.
void useToken() {
    // The icon is chosen before the count drops: with 2 tokens the second place is emptied, with 1
    // the first.
    eraseIcon(tokenCount == 2 ? SecondToken : FirstToken);
    tokenCount = tokenCount - 1;
}

// The reverse of a payment, with the icon again chosen from the old count: from 0 the first place
// is filled, from 1 the second. There are two places, so the caller must make sure that fewer than
// two tokens are held, as pressCoinReturn() does.
void refundToken() {
    showIcon(tokenCount == 1 ? SecondToken : FirstToken);
    tokenCount = tokenCount + 1;
    objectCount = objectCount + 1;
    // One owed token is given back once.
    tokenRefundable = false;
}

// On false nothing has changed and the refusal is already on the screen, so callers simply return.
// On true the token is gone, and it is up to the caller to turn it into a credit.
bool payToken() {
    if (tokenCount == 0) {
        printLine(1, "VOUS N'EN AVEZ PAS...");
        // Nothing else says where a third token comes from.
        printLine(2, "TANTE LEOPOLDINE EN A TOUJOURS...");
        return false;
    }
    useToken();
    // useToken() adjusts only the tokens, so the object count has to follow here; refundToken()
    // does both itself.
    objectCount = objectCount - 1;
    return true;
}

namespace {

// A token put into the booth or the razor starts it.
void feedMachine(const char* reply) {
    if (!payToken()) return;
    printLine(1, reply);
    // A flag, not a count: feeding a second token before using the first takes it from the player
    // and still allows one use.
    tokenInserted = true;
}

void readBoothNotice() {
    if (!hasGlasses) {
        printLine(1, "VOUS N'AVEZ PAS VOS LUNETTES...!");
        return;
    }
    printLine(1, "REGLEZ LA HAUTEUR DU SIEGE, METTEZ UN");
    printLine(2, "UN JETON, APPUYEZ SUR LE BOUTON... ");
    // The two lines are about to be overwritten, so the player gets time to read them.
    waitKey();
    printLine(1, "SOURIEZ...");
    printLine(2, "VOS PHOTOS DEHORS, DANS 5 MINUTES...");
}

// Turns the credit into waiting photos, which tryPhotos() hands out in the hall. Taking more
// before going out still leaves a single set, because photosWaiting is a flag.
void pressBoothButton() {
    if (!tokenInserted) {
        printLine(1, "VOUS ALLEZ VOUS USER LE DOIGT...");
        return;
    }
    printLine(1, "VOS PHOTOS VOUS ATTENDENT DEHORS...");
    hintText = "ENCORE DE LA PELLICULE GACHEE...";
    photosWaiting = true;
    tokenInserted = false;
}

const Flavour boothFlavours[] = {
    {"REGLER FAUTEUIL", "LE SIEGE TOURNE... ET VOTRE TETE AUSSI"},
    {"ECARTER RIDEAU", "LE HALL EST TOUJOURS LA, RASSUREZ-VOUS"},
    {"FAIRE PHOTO", "SANS JETON ? ET PUIS QUOI ENCORE ?"},
};

bool boothCommand(const Command& command) {
    // The room calls itself the photo cabin: the player may leave it so.
    static constexpr Answer answers[] = {
        {{"QUITTER STAND", "QUITTER CABINE"}, [] { currentRoom = AirportHall; }},
        {{"LIRE *"}, [] { readBoothNotice(); }},
        {{"METTRE JETON"}, [] { feedMachine("ATTENTION LE PETIT OISEAU VA SORTIR..."); }},
        {{"PRESSER BOUTON"}, [] { pressBoothButton(); }},
        {{"COIFFER *"}, [] { printLine(1, "UN COUP DE PEIGNE N'Y CHANGERA RIEN..."); }},
        {{"SOURIRE *"}, [] { printLine(1, "TRES JOLI... DOMMAGE POUR LES DENTS..."); }},
        {{"GRIMACER *"}, [] { printLine(1, "INUTILE, VOTRE VISAGE S'EN CHARGE..."); }},
        {{"VOIR PHOTO", "PRENDRE PHOTO"}, [] {
            // The photos cannot be collected in here; the reply only tells whether some wait
            // outside.
            printLine(1, photosWaiting ? "ELLES SONT DEHORS..." : "FAITES-LES D'ABORD...");
        }},
    };
    // Commands that do something come first, then the fixed remarks. The result says whether
    // either knew the command.
    if (answer(answers, command)) return true;
    return tryFlavours(boothFlavours);
}

// The razor needs a token fed beforehand with METTRE JETON. Shaving a face without a beard uses it
// up all the same.
void shave() {
    if (!tokenInserted) {
        printLine(1, "RIEN N'EST POUR RIEN...");
        return;
    }
    if (hasBeard) {
        printLine(1, "VOUS VOILA AVEC UN VISAGE DE BEBE...");
        hasBeard = false;
    } else {
        printLine(1, "VOUS L'AVEZ DEJA FAIT AUJOURD'HUI...");
    }
    tokenInserted = false;
}

// Remarks without any effect: the tap, the door and the mirror have no state.
const Flavour toiletFlavours[] = {
    {"LAVER MAINS", "VOS MAINS, OUI... ET VOTRE CONSCIENCE ?"},
    {"DECOINCER ROBINET", "IL RESTE COINCE, COMME VOUS..."},
    {"VOIR CHAUSSURE", "ELLES ONT CONNU DES JOURS MEILLEURS..."},
    {"PRENDRE RASOIR", "IL EST SCELLE AU MUR, PETIT MALIN..."},
    {"ENTRER TOILETTE", "OCCUPE ! DECIDEMENT, TOUT EST OCCUPE..."},
    {"OUVRIR PORTE", "OCCUPE ! REPASSEZ PLUS TARD..."},
    {"VOIR PORTE", "DES POEMES Y SONT GRAVES AU COUTEAU..."},
    {"FAIRE PIPI", "PAS DEVANT LE MIROIR, VOYONS !"},
    {"OUVRIR ROBINET", "IL CRACHE UNE EAU COULEUR ROUILLE..."},
    {"CASSER MIROIR", "SEPT ANS DE MALHEUR ? NON MERCI..."},
    {"PRENDRE CAMERA", "SOURIEZ, VOUS ETES FILME !"},
    {"VOIR TOILETTE", "PROPRES COMME UN SOU NEUF...", "ENFIN, UN SOU DU SIECLE DERNIER..."},
    {"VOIR RASOIR", "C'EST UN RASOIR A JETON..."},
};

// The verbs and the mirror, after the fixed rows.
bool toiletRemarks(const Command& command) {
    static constexpr Answer answers2[] = {
        {{"PISSER *"}, [] { printLine(1, "CE N'EST VRAIMENT PAS LE MOMENT !"); }},
        {{"CHIER *"}, [] {
            printLine(1, "LA CUVETTE EST BOUCHEE DEPUIS 1962...");
            printLine(2, "RETENEZ-VOUS JUSQU'A L'AFRIQUE !");
        }},
        {{"VOIR MIROIR"}, [] { printLine(1, hasBeard ? "UN BARBU VOUS REGARDE !" : "UN CHIMPANZE VOUS REGARDE !"); }},
    };
    return answer(answers2, command);
}

// Only the token and the shave change anything, so they are matched directly and count as answered
// even when refused. Everything else reports whether a remark was found.
bool toiletCommand(const Command& command) {
    if (commandText == "METTRE JETON")
        feedMachine("LE RASOIR SE MET EN MARCHE...");
    else if (commandText == "RASER BARBE")
        shave();
    else
        return tryFlavours(toiletFlavours) || toiletRemarks(command);
    return true;
}

}  // namespace

// Has no exit table: the way out is the QUITTER row of boothCommand().
const RoomDescription photoBooth{
    .place = PhotoBooth,
    .background = "c3500",
    .greeting1 = "VOUS ETES DANS LA CABINE PHOTO...",
    .hint = "AH ! JE RIS DE ME VOIR...",
    .commands = boothCommand,
};

namespace {
constexpr Exit toiletExits[] = {{'O', AirportHall}};
}  // namespace

const RoomDescription toilets{
    .place = Toilets,
    .background = "c3300",
    .exits = toiletExits,
    .greeting1 = "VOUS ETES DANS LES TOILETTES...",
    .hint = "FAITES VOUS BEAU...",
    .commands = toiletCommand,
};
