// The Bakili village and the hut of the sorcerer Musonda, whose four phials
// stand on a shelf, numbered from left to right.
#include <string>

#include "world/interior/interior.h"
#include "world/room.h"

namespace {

// Runs the village and Musonda's hut, where four phials may be looked at, smelled, taken, drunk or
// broken. Greeting the totem in the village opens the way to the hut. There a phial named by
// digit, number or colour becomes an index into one table, and the verb picks the function that
// acts on it. The table points at the flags that record what was done, so all these functions
// share one state. Leaving after handling a phial sets phialsGone, which ends their use for good.
struct Area {
    int x1, y1, x2, y2;
};

// One row holds all that differs between the phials: names, drawing area, replies and pointers to
// their flags. lookOrSmell and takePhial need nothing else, while drink and breakPhial also go by
// the index.
struct Phial {
    const char* number;  // the two names the player may use
    const char* colour;
    Area shelf;          // wiped with colour 1 when it leaves the shelf
    // Differs from the shelf's own right edge only for the fourth phial, 188 against 183.
    int brokenShelfX2;   // the broken glass spreads a little wider
    Item icon;           // its row of the panel's table
    const char* look;
    const char* smell;
    const char* takeReply;
    const char* takeRefusal;
    const char* breakLate;
    // Null for the opaque phial, whose breaking has its own text in breakPhial. Another row
    // without a text here would pass null to printLine.
    const char* breakReply;
    const char* breakRepeat1;
    // Empty when the repeat has one line. It must not be null, as breakPhial reads its first
    // character.
    const char* breakRepeat2;
    // Set by taking or breaking a phial, and for the blue one also by drinking. It refuses a later
    // taking and tells leaveHut that something was touched.
    Bool* handled;
    Bool* broken;
};

// The order is that of the shelf from left to right, and the code relies on it: the typed digit,
// the cases in drink, the test for index 2 in breakPhial and OpaquePhial all count from this
// table.
const Phial phials[4] = {
    {"PREMIERE", "BLEU", {128, 110, 139, 124}, 139, BluePhial,
     "ELLE EST REMPLIE D'UN LIQUIDE BLEU...", "QUELLE ODEUR NAUSEABONDE...",
     "FAITES-Y ATTENTION...", "PAS POSSIBLE...", "IL N'Y A PLUS RIEN A CASSER...",
     "SAINT ZOUBIRAN EN EST TOUT TRISTE...", "ENCORE ?", "", &bluePhialHandled,
     &bluePhialBroken},
    {"DEUXIEME", "ROUGE", {142, 111, 152, 125}, 152, RedPhial,
     "ELLE EST REMPLIE D'UN LIQUIDE ROUGE...", "LEGER PARFUM DE FLEUR DES MONTAGNES...",
     "MEFIEZ-VOUS...", "CE FLACON A DISPARU...", "VOUS ETES TROP BRUTAL...",
     "VOTRE MALADRESSE EST PARFOIS UTILE...", "ENCORE ?", "", &redPhialHandled,
     &redPhialBroken},
    {"TROISIEME", "VERT", {155, 112, 167, 125}, 167, GreenPhial,
     "ELLE EST REMPLIE D'UN LIQUIDE VERT...", "AIE ! VOS PAUVRES POUMONS...",
     "CA POURRAIT TOUJOURS SERVIR...", "OU EST CE FLACON ?", "TOUJOURS OCCUPE A DETRUIRE...",
     "CA VA SENTIR BON...", "VOUS AIMEZ VRAIMENT CE PARFUM-LA ?",
     "DROLES DE GOUTS, QUAND MEME...", &greenPhialHandled, &greenPhialBroken},
    {"QUATRIEME", "NOIRE", {167, 113, 183, 125}, 188, BlackPhial,
     "ELLE EST OPAQUE...", "CA SENT L'URINE D'ELEPHANT...", "NE LA CASSEZ SURTOUT PAS...",
     "JE NE VOIS PAS CETTE FIOLE...", "TROP TARD...", nullptr, "ELLE EST DEJA CASSEE...", "",
     &blackPhialHandled, &blackPhialBroken},
};

// Counted from 0: the player's FIOLE 4 gives '4' - '1' = 3.
constexpr int OpaquePhial = 3;

void fill(const Area& a, int colour) { fillSolid(a.x1, a.y1, a.x2, a.y2, colour); }

// The phial that the noun names, or -1.
int phialNamed(std::string_view noun) {
    for (int i = 0; i < 4; ++i)
        if (noun == phials[i].number || noun == phials[i].colour) return i;
    return -1;
}

// Changes no flag, so looking and smelling are free. A phial that was taken but not broken still
// answers.
void lookOrSmell(const Phial& p, bool look) {
    if (phialsGone || *p.broken) printLine(1, "TROP TARD...");
    else printLine(1, look ? p.look : p.smell);
}

// A broken phial is refused as well, since breaking sets the same flag. Taking leaves the broken
// flag alone, so a phial in hand can still be drunk or smashed.
void takePhial(const Phial& p) {
    if (phialsGone) {
        printLine(1, "TROP TARD...");
    } else if (*p.handled) {
        printLine(1, p.takeRefusal);
    } else {
        printLine(1, p.takeReply);
        take(p.icon);
        fill(p.shelf, LightCyan);
        *p.handled = true;
    }
}

// The cases are indexes into phials. Only the blue phial brings a gain and only the red one kills;
// the green and black ones keep a flag so that a second sip gets another reply.
void drink(int which) {
    switch (which) {
    case 0:
        if (phialsGone || bluePhialBroken) {
            printLine(1, "TROP TARD...");
        } else if (speaksAnimalLanguage) {
            printLine(1, "REBELOTE...");
        } else {
            printLine(1, "CE PHILTRE VOUS PERMET DE CONNAITRE...");
            printLine(2, "LE LANGAGE DES ANIMAUX...");
            speaksAnimalLanguage = true;
            // Makes the drink count as handling, so leaveHut closes the shelf and takePhial
            // refuses the blue phial afterwards.
            bluePhialHandled = true;
        }
        break;
    case 1:
        // Smashed on the floor it can no longer be drunk.
        if (phialsGone || redPhialBroken) printLine(1, "TROP TARD...");
        else dieWith("VOUS PLONGEZ DANS UN SOMMEIL PROFOND...", "DONT VOUS NE SORTIREZ PAS DE SITOT...");
        break;
    case 2:
        if (phialsGone) {
            printLine(1, "IL FALLAIT LE FAIRE PLUS TOT...");
        } else if (!greenPhialTasted) {
            printLine(1, "AIE ! VOTRE PAUVRE FOIE...");
            // Sets the tasted flag but not the handled one, so a player who only sips this phial
            // still leaves as if empty-handed.
            greenPhialTasted = true;
        } else {
            printLine(1, "LE FOIE N'Y RESISTERAIT PAS DEUX FOIS...");
        }
        break;
    default:
        if (phialsGone) {
            printLine(1, "TROP TARD...");
        } else if (!blackPhialTasted) {
            printLine(1, "SI VOUS AIMEZ L'URINE D'ELEPHANT...");
            blackPhialTasted = true;
        } else {
            printLine(1, "ENCORE UNE GORGEE ? LES ELEPHANTS");
            printLine(2, "VOUS DISENT MERCI...");
        }
        break;
    }
}

void breakPhial(int which) {
    const Phial& p = phials[which];
    // Comes before the broken test, so after the phials are gone each one gives its breakLate
    // text, whether it was smashed or not.
    if (phialsGone) {
        printLine(1, p.breakLate);
        return;
    }
    if (*p.broken) {
        printLine(1, p.breakRepeat1);
        if (*p.breakRepeat2) printLine(2, p.breakRepeat2);
        return;
    }
    // The one break that matters for the way ahead: it sets blackPhialBroken, which leaveHut
    // checks before it warns the player.
    if (which == OpaquePhial) {
        // The opaque phial held a cloth: the map of the crater.
        printLine(1, "LE TISSU QUI ETAIT A L'INTERIEUR SITUE");
        printLine(2, "L'ENTREE DE LA GROTTE DANS LE CRATERE...");
        waitKey();
        printLine(1, "MUSONDA VIT DANS LA SALLE A COTE");
        printLine(2, "DE CELLE-CI...");
    } else {
        printLine(1, p.breakReply);
    }
    // For the fourth phial this wipes x from 167 to 188, five beyond its shelf area.
    fill({p.shelf.x1, p.shelf.y1, p.brokenShelfX2, p.shelf.y2}, LightCyan);
    eraseIcon(p.icon);
    *p.broken = true;
    *p.handled = true;
    // drink does not look at the broken flag of the green or the black phial. Marking them as
    // tasted makes it give the reply for a second sip.
    if (which == 2) greenPhialTasted = true;
    if (which == OpaquePhial) blackPhialTasted = true;
}

// The shelf is numbered: FIOLE followed by a digit from 1 to 4 in the typed
// line names the phial in that place.
int phialByDigit() {
    // Works on the typed line, where the digit still stands. CASSER FIOLE 4 has a lone 4 at the
    // end and gives 3, while FIOLE 12 and FIOLE 5 give -1.
    if (nounWord != "FIOLE") return -1;
    const std::string line = typedLine.str();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The edge tests come first in each pair, so nothing before the start or past the end of
        // the line is read.
        bool alone = (i == 0 || line[i - 1] == ' ') && (i + 1 == line.size() || line[i + 1] == ' ');
        if (alone && line[i] >= '1' && line[i] <= '4') return line[i] - '1';
    }
    return -1;
}

// One of the phials, by number or colour; false when the command is no such.
bool phialCommand() {
    int which = phialNamed(std::string_view(nounWord));
    // A digit wins over the noun. Noun and command text are then rewritten, so FIOLE 2 with VOIR
    // becomes VOIR DEUXIEME and passes the comparison below. The rewritten globals keep their new
    // values after the call.
    if (const int shelf = phialByDigit(); shelf >= 0) {
        which = shelf;
        nounWord = phials[shelf].number;
        commandText = std::string(verbWord.str()) + " " + nounWord.str();
    }
    if (which < 0) return false;
    const std::string expected = std::string(verbWord.str()) + " " + nounWord.str();
    // The command must be exactly verb and noun; with anything more it is left unanswered.
    if (commandText != expected) return false;
    const Phial& p = phials[which];
    if (verbWord == "VOIR") lookOrSmell(p, true);
    else if (verbWord == "SENTIR") lookOrSmell(p, false);
    else if (verbWord == "PRENDRE") takePhial(p);
    else if (verbWord == "BOIRE") drink(which);
    else if (verbWord == "CASSER") breakPhial(which);
    else return false;
    return true;
}

bool anyPhialHandled() {
    for (const Phial& p : phials)
        if (*p.handled) return true;
    return false;
}

// There are two ways out. With no phial handled, phialsGone stays false and the shelf is still
// usable on a later visit. Otherwise the phials are lost.
void leaveHut() {
    if (!anyPhialHandled()) {
        printLine(1, "VOUS PARTEZ LES MAINS VIDES...");
    } else {
        printLine(1, "LES PHILTRES NE SONT MAGIQUES");
        printLine(2, "QUE DANS LA CASE...");
        eraseIcon(28, 3, 50, 32);
        phialsGone = true;
        // Both gains are needed. A player who drank the blue phial but left the opaque one whole
        // gets the warning.
        if (!speaksAnimalLanguage || !blackPhialBroken) {
            // A point of no return: without the language and the cloth of
            // the opaque phial, the road ends further on.
            waitKey();
            printLine(1, "UN PRESSENTIMENT VOUS SAISIT : VOUS");
            printLine(2, "AVEZ LAISSE PASSER VOTRE CHANCE...");
        }
    }
    waitKey();
    // The hut's description lists no exits, so QUITTER CASE is what leads back to the village.
    currentRoom = Village;
}

const Flavour hutRows[] = {
    {"VOIR CASE", "DES GRIS-GRIS, DES PLUMES, DES FIOLES...", "LA PANOPLIE DU PARFAIT SORCIER"},
    {"VOIR CADRE", "UN DIPLOME DE SORCELLERIE, MENTION", "TRES BIEN..."},
    {"VOIR SIGNE", "DES SIGNES MAGIQUES...OU DES GRIBOUILLIS"},
    {"APPRENDRE AFFICHE", "VOUS N'AVEZ PAS LA MEMOIRE D'UN SORCIER"},
    {"RANGER CASE", "MUSONDA RETROUVE TOUT DANS SON DESORDRE"},
    {"ENLEVER FIOLE", "ELLES SONT TRES BIEN OU ELLES SONT..."},
    {"CHERCHER FIOLE", "ELLES SONT SUR L'ETAGERE, SOUS VOTRE NEZ"},
    {"RANGER FIOLE", "ELLES SONT DEJA RANGEES, ET EN ORDRE..."},
};

}  // namespace

namespace {
constexpr Exit villageExits[] = {{'O', Forest}, {'N', Hills}};
constexpr Flavour villageRows[] = {
    {"APPELER CHEF", "LE CHEF EST A LA CHASSE...", "REVENEZ A LA SAISON DES PLUIES"},
    {"DEMANDER MUSONDA", "ON VOUS REPOND PAR UN GESTE VERS LE CIEL"},
    {"VOIR TOTEM", "C'EST TAMANGO, LE DIEU DES BAKILIS..."},
    {"VOIR CASE", "DES CASES RONDES, TOUTES PAREILLES..."},
    {"ENTRER CASE", "ON N'ENTRE PAS CHEZ LES GENS COMME CA !"},
    {"SALUER INDIGENE", "ILS VOUS SALUENT... ET ATTENDENT LA", "SUITE..."},
    {"MONTRER TALISMAN", "ILS HAUSSENT LES EPAULES: ILS ONT MIEUX"},
    {"MONTRER PLAN", "ILS LE TIENNENT A L'ENVERS..."},
    {"CHERCHER MUSONDA", "SA CASE EST PRES DU TOTEM..."},
    {"TOUCHER TOTEM", "ON NE TOUCHE PAS A TAMANGO ! MALHEUREUX"},
    {"VOIR VILLAGE", "UN VRAI VILLAGE DE CARTE POSTALE..."},
};
}  // namespace

const RoomDescription village{
    .place = Village,
    .background = "c5100",
    .exits = villageExits,
    .greeting1 = "VOUS ETES DANS LE VILLAGE BAKILI...",
    .hint = "TAMANGO VOUS REGARDE...",
    .commands = [](const Command& command) {
        // The text must match exactly. The hut is not among villageExits, so this greeting is the
        // way in; the VOIR TOTEM row gives the name it needs.
        if (command.text != "SALUER TAMANGO") return false;
        printLine(1, "DEVANT CETTE MARQUE DE RESPECT");
        printLine(2, "ON VOUS INDIQUE LA CASE DE MUSONDA...");
        waitKey();
        currentRoom = MusondaHut;
        return true;
    },
    .flavours = villageRows,
    .flavoursFirst = true,
};

const RoomDescription musondaHut{
    .place = MusondaHut,
    .background = "c5200",
    .greet = [] {
        if (phialsGone) {
            // Wipes all four places, including those of phials the player never touched, because
            // leaving took the whole set away.
            for (const Phial& p : phials) fill(p.shelf, LightCyan);
            printLine(1, "VOUS AVEZ DEJA TOUCHE AUX FIOLES...");
        } else {
            printLine(1, "VOUS ETES DANS LA CASE DE MUSONDA");
            printLine(2, "SPECIALISTE DU PHILTRE EN TOUT GENRE...");
        }
    },
    .chooseHint = [] {
        hintText = phialsGone ? "HELAS LES FIOLES ONT DISPARU..." : "RESPIREZ, GOUTEZ OU LAISSEZ TOMBER...";
    },
    .commands = [](const Command& command) {
        // A digit of the shelf names its phial, before the rows that ask which.
        if (phialByDigit() >= 0) return phialCommand();
        static constexpr Answer answers[] = {
            {{"QUITTER CASE"}, [] { leaveHut(); }},
            {{"VOIR FIOLE", "PRENDRE FIOLE"}, [] {
                if (phialsGone) {
                    printLine(1, "TROP TARD...");
                } else {
                    printLine(1, "ELLES SONT RANGEES EN ORDRE, PREMIERE");
                    printLine(2, "A GAUCHE...QUATRIEME A DROITE...");
                }
            }},
            {{"SENTIR FIOLE", "BOIRE FIOLE", "CASSER FIOLE"}, [] { printLine(1, "PRECISEZ SON NUMERO D'ORDRE..."); }},
        };
        // The rows for FIOLE without a digit come first, then phialCommand tries the number and
        // colour names, such as BOIRE BLEU.
        if (answer(answers, command)) return true;
        return phialCommand();
    },
    .flavours = hutRows,
};
