// The uncle's room: the madman who sits on the chest, the funnel that makes
// him take the player for a colleague, the wardrobe with the jacket and the
// chest with the rope, the talisman, the pipe and the bottle.
#include <string>

#include "world/asylum/asylum.h"

namespace {

void drawWardrobeOpen() { showPicture(hasJacket ? "p2360" : "p2350", 225, 7); }
// The open chest and what is still in it: the coiled rope, the talisman
// hanging over its front, the pipe on its rim, the bottle standing inside;
// `leaving` is the object that the player is taking out of it now.
void drawChestOpen(int leaving = -1) {
    showPicture("p2340", 76, 37);
    if (!ropeTaken && leaving != Rope) showPicture("p2341", 103, 72);
    if (!hasTalisman && leaving != Talisman) showPicture("p2342", 122, 90);
    if (!hasPipe && leaving != Pipe) showPicture("p2343", 133, 80);
    if (!hasBottle && leaving != BottleOfAlcohol) showPicture("p2344", 148, 70);
}

bool chestEmptied() { return ropeTaken && hasTalisman && hasPipe && hasBottle; }

// What VOIR COFFRE says of an open chest that still holds something: two
// lines of at most 40 characters. A list that ends on the first line ends
// with a full stop; the pipe alone on the second line keeps its comma.
void printChestContents() {
    // The lines are put together in the game's language; the French keeps
    // its own measures of what still fits on the first line.
    ShortString<40> lineA;
    lineA = shown("IL CONTIENT");
    ShortString<40> lineB;
    auto append = [](ShortString<40>& line, std::string_view text) {
        line = line.str() + shown(text);
    };
    auto fits = [&](std::size_t frenchLimit, std::string_view piece) {
        return inEnglish() ? lineA.size() + shown(piece).size() <= 40 : lineA.size() < frenchLimit;
    };
    if (!ropeTaken) append(lineA, " UNE CORDE,");
    if (!hasTalisman) append(lineA, " UN TALISMAN,");
    if (!hasPipe) {
        if (fits(31, " UNE PIPE,")) append(lineA, " UNE PIPE,");
        else append(lineB, " UNE PIPE,");
    }
    if (!hasBottle) {
        if (fits(25, " UNE BOUTEILLE.")) append(lineA, " UNE BOUTEILLE.");
        else append(lineB, " UNE BOUTEILLE.");
    }
    if (lineB.empty()) lineA = lineA.str().substr(0, lineA.size() - 1) + ".";
    printLine(1, lineA);
    printLine(2, lineB);
}

// One of the chest's objects: nothing to take while the chest is shut, the
// object once (taken out of the picture too), then a reminder that it is
// already carried.
bool takeFromChest(const char* closedReply, bool carried, Item item, const char* reply,
                   const char* carriedReply) {
    if (!chestOpen) {
        printLine(1, closedReply);
        return false;
    }
    if (carried) {
        printLine(1, carriedReply);
        return false;
    }
    showIcon(item);
    drawChestOpen(item);
    printLine(1, reply);
    objectCount = objectCount + 1;
    return true;
}

bool chestCommand(const Command& command) {
    static constexpr Answer answers[] = {
        {{"OUVRIR COFFRE"}, [] {
            if (madmanGone) {
                drawChestOpen();
                printLine(1, "CROUIICC...");
                chestOpen = true;
            } else {
                printLine(1, "LE ROI EST ASSIS DESSUS...");
            }
        }},
        {{"VOIR COFFRE"}, [] {
            if (!chestOpen) printLine(1, "IL EST EN BOIS AFRICAIN...");
            else if (chestEmptied()) printLine(1, "IL EST COMME VOTRE TETE, VIDE...");
            else printChestContents();
        }},
        {{"PRENDRE CORDE"}, [] {
            // The rope comes out once: once hooked on the balcony it stays there.
            if (takeFromChest("ELLE EST PEUT-ETRE DANS LE COFFRE...", ropeTaken, Rope,
                              "ELLE SOUTIENDRA BIEN VOTRE POIDS...", "VOUS L'AVEZ DEJA PRISE...")) {
                hasRope = true;
                ropeTaken = true;
            }
        }},
        {{"PRENDRE TALISMAN"}, [] {
            if (takeFromChest("IL Y EN A PEUT-ETRE UN DANS LE COFFRE...", hasTalisman, Talisman,
                              "SORNETTES QUE TOUT CA !", "VOUS L'AVEZ DEJA PRIS..."))
                hasTalisman = true;
        }},
        {{"PRENDRE PIPE"}, [] {
            if (takeFromChest("IL Y EN A PEUT-ETRE UNE DANS LE COFFRE...", hasPipe, Pipe,
                              "NE CASSEZ PAS LA VOTRE...", "VOUS L'AVEZ DEJA PRISE..."))
                hasPipe = true;
        }},
        {{"PRENDRE BOUTEILLE"}, [] {
            if (takeFromChest("CHERCHEZ DANS LE COFFRE...", hasBottle, BottleOfAlcohol,
                              "JEF, UN PETIT VERRE...", "VOUS L'AVEZ DEJA PRISE...")) {
                // Taken from the chest, the bottle holds its alcohol and nothing else.
                hasBottle = true;
                bottleHoldsAlcohol = true;
                bottleHoldsMilk = false;
                bottleEmpty = false;
            }
        }},
    };
    return answer(answers, command);
}

bool madmanCommand() {
    // The funnel is taken by putting it on: taking it says so.
    if (commandText == "PRENDRE ENTONNOIR" && !hasFunnel) {
        printLine(1, "UN BEAU CHAPEAU POUR UN FOU...");
        printLine(2, "IL SE MET SUR LA TETE !");
        return true;
    }
    if (commandIsOneOf({"METTRE ENTONNOIR", "COIFFER ENTONNOIR"})) {
        if (hasFunnel) {
            printLine(1, "VOUS VOULEZ RESTER DANS L'ASILE ?");
            return true;
        }
        showPicture("p2320", 200, 113);
        showIcon(Funnel);
        showPicture("p2330", 94, 6);
        printLine(1, "RECONNAISSANT UN COLLEGUE, LE FOU VOUS");
        printLine(2, "SALUE ET S'EN VA...");
        madmanGone = true;
        objectCount = objectCount + 1;
        hasFunnel = true;
        hintText = "JE N'AIDE PAS LES FOUS...";
        return true;
    }
    if (commandIsOneOf({"TUER FOU", "ECARTER FOU", "TOUCHER FOU", "LEVER FOU", "FRAPPER FOU",
                        "ATTAQUER FOU", "PRENDRE CLE"})) {
        if (!madmanGone)
            knockOut("C'EST UN ANCIEN CATCHEUR !", "IL PARTAGE TOUT, MEME LES COUPS...");
        else if (commandText == "PRENDRE CLE")
            printLine(1, "DE QUELLE CLE PARLEZ-VOS ?");
        else
            printLine(1, "VOUS ETES LE SEUL FOU QUE JE VOIS !");
        return true;
    }
    return false;
}

bool wardrobeCommand(const Command& command) {
    static constexpr Answer answers2[] = {
        {{"OUVRIR ARMOIRE"}, [] {
            if (wardrobeOpen) {
                printLine(1, "PRESBYTE, MYOPE OU ASTIGMATE ?");
            } else {
                drawWardrobeOpen();
                printLine(1, hasJacket ? "VOILA..." : "VOUS VOYEZ UNE VESTE DE BROUSSE...");
                wardrobeOpen = true;
            }
        }},
        {{"PRENDRE MANTEAU"}, [] {
            // The jacket is taken by putting it on.
            if (!wardrobeOpen) {
                printLine(1, "JE NE VOIS PAS DE VESTE ICI...");
            } else if (!hasJacket) {
                printLine(1, "ELLE VA VOUS ENCOMBRER ET POURTANT");
                printLine(2, "ELLE POURRAIT VOUS SERVIR...");
            } else {
                printLine(1, "VOUS L'AVEZ SUR LE DOS, DISTRAIT !");
            }
        }},
    };
    if (answer(answers2, command)) return true;
    // ENFILER and PORTER (a word of LEVER) are what one says of a jacket:
    // they put it on as METTRE does.
    static constexpr Answer answers3[] = {
        {{"METTRE MANTEAU", "ENFILER MANTEAU", "LEVER MANTEAU"}, [] {
            if (!wardrobeOpen) {
                printLine(1, "REGARDEZ DANS L'ARMOIRE...");
            } else if (hasJacket) {
                printLine(1, "VOUS L'AVEZ DEJA...");
            } else {
                showPicture("p2360", 225, 7);
                take(Jacket);
                printLine(1, "LA DOUBLURE EST INCONFORTABLE...");
            }
        }},
        {{"FOUILLER ARMOIRE"}, [] {
            printLine(1, wardrobeOpen ? "DES CINTRES, DE LA NAPHTALINE..."
                                      : "A TRAVERS LA PORTE ? ESSAYEZ DE L'OUVRIR");
        }},
    };
    return answer(answers3, command);
}

// Looks at the jacket: one answer while the player wears it, another before.
// Hanging the jacket up is no look: PENDRE is a word of METTRE, so that
// command puts the jacket on.
struct JacketLook {
    const char* command;
    const char* worn;
    const char* notWorn;
};

bool tryJacketLooks() {
    static const JacketLook looks[] = {
        {"FOUILLER POCHE", "RIEN DANS LES POCHES. ET LA DOUBLURE ?", "QUELLES POCHES ? LES VOTRES ?"},
        {"VOIR POUSSIERE", "VOUS EN ETES COUVERT, C'EST SEYANT...", "LA VESTE EN EST PLEINE..."},
        {"VOIR MITE", "ELLES ONT DEMENAGE SUR VOUS...", "ELLES DINENT DANS LA VESTE..."},
        {"PRENDRE MITE", "VOUS EN AVEZ DEJA TOUTE UNE FAMILLE...", "ELLES SONT PLUS RAPIDES QUE VOUS"},
        {"PRENDRE POUSSIERE", "SECOUEZ-VOUS UN PEU, CA VIENDRA...", "LA VESTE VOUS LA GARDE AU CHAUD"},
    };
    for (const JacketLook& look : looks)
        if (tryCommand(look.command, hasJacket ? look.worn : look.notWorn)) return true;
    return tryCommand("TOURNER MANTEAU", "RETOURNER SA VESTE ? DANS UN ASILE ?");
}

bool uncleRoomCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR LIT", "UN LIT DE FER, DUR COMME UN CHATIMENT"},
        {"PRENDRE OREILLER", "IL SENT LE TABAC ET LE VIEUX FOU..."},
        {"DEFAIRE LIT", "IL N'EST DEJA PAS BIEN FAIT..."},
        {"VOIR ARMOIRE", "UNE VIEILLE ARMOIRE EN CHENE..."},
        // The funnel on the bed is the madmen's hat: a nudge for the player.
        {"VOIR ENTONNOIR", "UN BEAU CHAPEAU POUR UN FOU..."},
    };
    if (madmanCommand() || wardrobeCommand(command) || chestCommand(command)) return true;
    // The bed is where the madmen's hat lies, while it is there.
    if (!hasFunnel && tryCommand("VOIR LIT", "UN LIT DE FER, DUR COMME UN CHATIMENT", "UN ENTONNOIR TRAINE DESSUS..."))
        return true;
    if (tryFlavours(flavours)) return true;
    if (!madmanGone) {
        // Talking to him is what the hint asks; he wants an equal.
        if ((verbWord == "PARLER" || verbWord == "DEMANDER") &&
            (nounWord.empty() || nounWord == "FOU" || nounWord == "CHEF")) {
            printLine(1, "IL NE PARLE QU'A SES SEMBLABLES...");
            printLine(2, "VOUS AVEZ L'AIR BIEN TROP NORMAL !");
            return true;
        }
        if (tryCommand("SALUER FOU", "SALUT ! T'ES UN NOUVEAU ?")) return true;
        if (tryCommand("VOIR FOU", "IL A UNE CLE AUTOUR DU COU...")) return true;
    }
    return tryJacketLooks();
}

}  // namespace

namespace {
constexpr Exit uncleExits[] = {{'N', Balcony}, {'S', AsylumHall}};
}  // namespace

const RoomDescription uncleRoom{
    .place = UncleRoom,
    .background = "c2300",
    // The room draws its open chest and wardrobe only when they are opened:
    // coming back, the picture shows them shut although they stay open.
    .overlays = [] {
        if (!hasFunnel) showPicture("p2310", 200, 113);
        if (madmanGone) showPicture("p2330", 94, 6);
    },
    .exits = uncleExits,
    .greeting1 = "VOUS ETES DANS LA CHAMBRE D'BORIVEL...",
    .hint = "DIALOGUEZ D'EGAL A EGAL...",
    .commands = uncleRoomCommand,
};
