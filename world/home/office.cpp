// Room 18, the office with the globe lamp, the candle and the books, and
// room 3, its desk drawer with the two tokens and the passport.
#include "world/home/home.h"

namespace {

// Answers commands in the office and in its desk drawer, which is a room of its own entered by
// OUVRIR TIROIR and left by FERMER TIROIR. In the office the globe is asked first, then the book
// request, then the letter, then the office's table; the first to return true ends the search.
// What is lit or taken is kept in shared flags that both the replies and the overlays read: taking
// an object paints it over at once, and the flag keeps it from being drawn again later.
constexpr Flavour officeRows[] = {
    {"VOIR BUVARD", "J'Y VOIS UNE GROSSE TACHE ET UN CRAYON... "},
    {"VOIR TACHE", "ELLE A LA FORME DE L'AFRIQUE..."},
    {"VOIR CRAYON", "UN CRAYON A PAPIER MAL TAILLE", "ET MORDILLE AU BOUT..."},
    {"VOIR CALENDRIER", "IL DATE DE L'ANNEE DERNIERE..."},
    {"VOIR ETAGERE", "ELLE CROULE SOUS LES LIVRES..."},
    {"VOIR LIVRE", "DES LIVRES, ENCORE DES LIVRES..."},
    {"LIRE LIVRE", "CE N'EST PAS LE MOMENT DE BOUQUINER !"},
    {"PRENDRE TACHE", "ELLE EST INCRUSTEE DANS LE BUVARD..."},
    {"PRENDRE CRAYON", "VOUS N'AVEZ RIEN A ECRIRE..."},
    {"VOIR TIROIR", "IL Y EN A UN..."},
    {"VOIR BUREAU", "UN BUREAU EN DESORDRE, COMME VOUS..."},
    {"PRENDRE GLOBE", "IL EST TROP ENCOMBRANT..."},
    {"PRENDRE STYLO", "IL N'A PLUS D'ENCRE..."},
};

// VOIR TIROIR stands in the office's rows too, with another reply: there the drawer is seen from
// outside, here from within.
constexpr Flavour drawerRows[] = {
    {"PRENDRE JOURNAL", "IL EST VIEUX ET IL SENT LE MOISI..."},
    {"ECARTER TIROIR", "IL EST OUVERT EN GRAND..."},
    {"TOURNER TIROIR", "IL N'A QU'UN SENS, LE BON..."},
    {"VOIR TIROIR", "UN VRAI FOURRE-TOUT..."},
    {"VIDER TIROIR", "PRENEZ CE QUI VOUS SERT, C'EST TOUT..."},
    {"GRAISSER TIROIR", "IL GLISSE TRES BIEN COMME CA..."},
    {"ENLEVER TIROIR", "LAISSEZ-LE DANS LE BUREAU..."},
    {"LIRE JOURNAL", "LES NOUVELLES D'IL Y A DIX ANS..."},
    {"OUVRIR PASSEPORT", "LAISSEZ CA AU DOUANIER..."},
    {"VOIR JETON", "DES JETONS DE TELEPHONE TOUT NEUFS..."},
    {"CHERCHER FOND", "AU FOND, RIEN QUE DE LA POUSSIERE..."},
    {"DECOINCER TIROIR", "IL N'EST PAS COINCE, IL EST OUVERT !"},
};

// The answers to the player who keeps asking for a book, in turn.
constexpr const char* bookReplies[] = {
    "DECRIVEZ MIEUX LE LIVRE A PRENDRE...",
    "SOYEZ PLUS PRECIS...",
    "J'EN VEUX UN AUTRE...",
    "PENSEZ A VOTRE BUT...",
    "JE MANQUE DE DETAILS...",
    "LE CHOIX SE RESTREINT...",
    "C'EST MIEUX MAIS ENCORE INSUFFISANT...",
    "NON ! UN AUTRE !",
    "VOUS HESITEZ ENCORE ?",
};

// Each picture has its own corner, the lit one two to the left and one higher, so the coordinates
// must change with the name. The overlay and both switch commands draw through here.
void showGlobe() {
    if (globeLit)
        showPicture("p1210", 111, 41);
    else
        showPicture("p1220", 113, 42);
}

// Compares the typed text itself instead of using an answer table, because a switch command counts
// only when it changes something. ALLUMER GLOBE with the lamp already lit returns false and passes
// on to officeCommands.
bool globeCommands() {
    if (commandText == "CHERCHER MBAZAGUNGU" || commandText == "CHERCHER TWENGAYE") {
        // The place can be read only on the lit globe, but the command counts as answered either
        // way.
        printLine(1, globeLit ? "C'EST AU KATUMBOLO ORIENTAL..." : "LE GLOBE N'EST PAS CLAIR...");
        return true;
    }
    if (commandText == "ALLUMER GLOBE" && !globeLit) {
        // The flag changes before the drawing, since showGlobe picks its picture by it.
        globeLit = true;
        showGlobe();
        printLine(1, "CLIC !");
        return true;
    }
    if (commandText == "ETEINDRE GLOBE" && globeLit) {
        globeLit = false;
        showGlobe();
        printLine(1, "RECLIC !");
        return true;
    }
    return false;
}

bool officeCommands(const Command& command) {
    if (commandText == "PRENDRE LIVRE") {
        // The count is one ahead of the index: attempt 1 gives bookReplies[0], attempt 9 gives
        // bookReplies[8] and moves the count to 10, which from then on gets the final refusal. The
        // bounds also keep the index inside the nine replies, so a new reply means raising the 9.
        // A count of 0 would go straight to the refusal.
        if (bookAttempts >= 1 && bookAttempts <= 9) {
            printLine(1, bookReplies[bookAttempts - 1]);
            ++bookAttempts;
        } else {
            printLine(1, "BON, ASSEZ RI ! IL N'Y A PAS DE");
            printLine(2, "LIVRE A PRENDRE ICI...");
        }
        return true;
    }
    if (letterCommands(command)) return true;
    static constexpr Answer answers[] = {
        {{"VOIR GLOBE"}, [] {
            printLine(1, globeLit ? "OH LA BELLE BLEUE..." : "PRESENTEMENT, JE N'Y VOIS RIEN... ");
        }},
        {{"OUVRIR TIROIR"}, [] { currentRoom = Drawer; }},
        {{"PRENDRE BOUGIE"}, [] {
            if (!hasCandle) {
                // Covers the candle in the picture on display; at the next drawing of the room,
                // hasCandle makes the overlay leave it out.
                fillSolid(200, 28, 211, 46, LightMagenta);
                take(Candle);
                printLine(1, "NE LA GASPILLEZ PAS...");
            } else {
                printLine(1, "ON VOUS A COUPE L'ELECTRICITE ?");
            }
        }},
    };
    return answer(answers, command);
}

// Greets with what is still in the drawer. The tokens and the passport are taken separately, which
// makes four cases; the newspaper cannot be taken and is named in each.
void describeDrawer() {
    if (!tokensTaken && !hasPassport) {
        printLine(1, "VOUS VOYEZ UN VIEUX JOURNAL, DES JETONS");
        printLine(2, "ET UN PASSEPORT A VOTRE NOM...");
    } else if (!tokensTaken) {
        printLine(1, "VOUS VOYEZ UN VIEUX JOURNAL ET DES JETONS...");
    } else if (!hasPassport) {
        printLine(1, "VOUS VOYEZ UN VIEUX JOURNAL ET UN PASSEPORT");
        printLine(2, "A VOTRE NOM...");
    } else {
        printLine(1, "VOUS VOYEZ UN VIEUX JOURNAL...");
    }
}

bool drawerCommands(const Command& command) {
    static constexpr Answer answers2[] = {
        {{"PRENDRE JETON"}, [] {
            if (!tokensTaken) {
                // The two tokens lie diagonally, so each gets its own patch, starting at the
                // corner where the overlay draws it: the second is 13 further right and 8 lower.
                // Moving a token means changing both places.
                fillSolid(257, 57, 270, 65, LightMagenta);
                fillSolid(270, 65, 283, 73, LightMagenta);
                takeBothTokens();
                // The greeting, the overlay and this answer all go by this flag, so the drawer
                // stays empty of tokens whatever becomes of them afterwards.
                tokensTaken = true;
                printLine(1, "VOUS N'EN AVEZ QUE DEUX...");
            } else {
                printLine(1, "VOUS DEVEZ ETRE MYOPE...");
            }
        }},
        {{"PRENDRE PASSEPORT"}, [] {
            if (!hasPassport) {
                // Two patches, because the passport's outline is no plain rectangle: the upper one
                // ends at row 81 and the lower begins at 82, and the corner left of 224 above that
                // line stays untouched.
                fillSolid(214, 82, 265, 107, LightMagenta);
                fillSolid(224, 72, 266, 81, LightMagenta);
                take(Passport);
                printLine(1, "IL EST ENCORE VALIDE... CHANCARD !");
            } else {
                printLine(1, "VOUS L'AVEZ DEJA...");
            }
        }},
        {{"FERMER TIROIR"}, [] { currentRoom = Office; }},
    };
    return answer(answers2, command);
}

}  // namespace


constexpr Exit officeExits[] = {{'N', Vestibule}};

// The hint depends on the lamp, which can change while the player stays, hence a function and not
// a fixed text. Entering stores the office in previousRoom for the letter's return.
const RoomDescription office{
    .place = Office,
    .background = "C1200",
    .overlays = [] {
        if (!hasCandle) showPicture("p1230", 200, 27);
        showGlobe();
    },
    .exits = officeExits,
    .greeting1 = "VOUS ETES DANS VOTRE BUREAU...",
    .chooseHint = [] { hintText = globeLit ? "FAITES DES ECONOMIES..." : "TU N'ES PAS TRES FUTE !"; },
    .hintEachCommand = true,
    .entered = [] { previousRoom = Office; },
    .commands = [](const Command& command) { return globeCommands() || officeCommands(command); },
    .flavours = officeRows,
};

// Has no entered step, so previousRoom still says Office when the player comes from there. Its
// commands do not include letterCommands either: the drawer has to be closed before the letter can
// be read.
const RoomDescription drawer{
    .place = Drawer,
    .background = "c1300",
    .overlays = [] {
        if (!tokensTaken) {
            showPicture("i1301", 257, 57);
            showPicture("i1301", 270, 65);
        }
        if (!hasPassport) showPicture("p1310", 212, 72);
    },
    .greet = describeDrawer,
    .hint = "QUE PRENDRE ?",
    .commands = drawerCommands,
    .flavours = drawerRows,
};
