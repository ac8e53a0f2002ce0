// Room 54, the vestibule: the key behind the curtain, the front door, the
// suitcase, the matches in the coat and the letterbox with the envelope.
#include "world/home/home.h"

namespace {

// Answers commands in the vestibule, where the player gets ready to leave home. Five groups of
// answers are tried in turn: door, coat and suitcase, letterbox, letter, and a few remarks. Most
// finds take two steps, a look that sets a flag and a taking that tests it: the curtain before the
// key, the pocket before the matches, the letterbox before the envelope. The same flags choose the
// overlays, so the room looks as it was left when the player returns. The way out needs the key,
// then the opened door, then a candle that is not burning.
constexpr Flavour flavours[] = {
    {"CASSER FIL", "IL EST DEJA COUPE, VANDALE !"},
    {"VOIR PARAPLUIE", "IL EST TROUE COMME UNE PASSOIRE..."},
    {"PRENDRE PARAPLUIE", "IL NE PLEUT PAS DANS LA MAISON..."},
    {"OUVRIR PARAPLUIE", "CA PORTE MALHEUR A L'INTERIEUR !"},
    {"VOIR CHAPEAU", "UN CHAPEAU MOU, TRES MOU..."},
    {"PRENDRE CHAPEAU", "IL NE VOUS VA PAS DU TOUT..."},
    {"METTRE CHAPEAU", "VOUS AVEZ L'AIR RIDICULE..."},
    {"VOIR MANTEAU", "IL N'A JAMAIS CONNU LA LESSIVE..."},
    {"PRENDRE MANTEAU", "IL FAIT BEAU DEHORS, LAISSEZ-LE..."},
    {"CASSER DOUBLURE", "C'EST VOTRE SEUL MANTEAU !"},
    {"FERMER RIDEAU", "IL EST TRES BIEN COMME CA..."},
    {"VOIR RIDEAU", "IL EST LOURD... ET IL BOUGE UN PEU..."},
    {"FOUILLER RIDEAU", "ECARTEZ-LE, CE SERA PLUS COMMODE..."},
    {"VOIR TELEPHONE", "LE FIL PEND LAMENTABLEMENT..."},
    {"PRENDRE TELEPHONE", "POUR APPELER QUI ? LE FIL EST COUPE..."},
    {"OUVRIR VALISE", "ELLE EST CADENASSEE..."},
    {"LEVER TAPIS", "PAS DE CLE SOUS LE PAILLASSON..."},
    {"VOIR FIL", "IL EST COUPE NET..."},
    {"REPARER FIL", "VOUS N'ETES PAS ELECTRICIEN..."},
    {"VOIR SERRURE", "UNE SERRURE... AVEC UN TROU DEDANS."},
    {"VOIR PLINTHE", "ELLE EST DECOLLEE DEPUIS DES ANNEES..."},
    {"VOIR PORTE-MANTEAU", "IL NE PORTE QU'UN MANTEAU..."},
    {"PRENDRE PORTE-MANTEAU", "IL EST VISSE AU MUR..."},
    {"DEVISSER PORTE-MANTEAU", "SANS TOURNEVIS ? BON COURAGE..."},
};

// Used by the overlays and again after FERMER BOITE, which repaints the whole background. Once the
// suitcase is taken nothing is drawn, and the background is left to show.
void drawSuitcaseIfThere() {
    if (!hasSuitcase) showPicture("p0830", 270, 97);
}

// The curtain once drawn aside: the bare window, the key on its nail until taken.
void drawCurtainOpen() { showPicture(hasDoorKey ? "p0860" : "p0850", 76, 12); }

bool doorCommands(const Command& command) {
    static constexpr Answer answers[] = {
        {{"ECARTER RIDEAU", "OUVRIR RIDEAU"}, [] {
            // As with the knife in the living room, the key is announced again until it has been
            // taken; only then does the bare window get its own reply.
            if (doorKeySeen && hasDoorKey) {
                printLine(1, "VOUS VOYEZ DEUX OISEAUX...");
            } else {
                // Lets PRENDRE CLE succeed and makes the overlays draw the curtain open from now
                // on; the call below does so for the picture already on display.
                doorKeySeen = true;
                drawCurtainOpen();
                printLine(1, "VOUS VOYEZ UNE CLE...");
            }
        }},
        {{"PRENDRE CLE"}, [] {
            // The key has no icon and is not counted among the objects.
            if (doorKeySeen) {
                // Has to come before the drawing: drawCurtainOpen picks the picture by this flag
                // and would otherwise leave the key on its nail.
                hasDoorKey = true;
                drawCurtainOpen();
                printLine(1, "NE L'OUBLIEZ PAS...");
            } else {
                printLine(1, "JE NE VOIS PAS DE CLE ICI...");
            }
        }},
        {{"OUVRIR PORTE"}, [] {
            // The tests run from lock to door: without the key the door stays shut, with it the
            // first OUVRIR PORTE unlocks it and later ones only remark on it. Carrying the key is
            // not enough to go out, as QUITTER looks at frontDoorOpen alone.
            if (!hasDoorKey) {
                printLine(1, "ELLE EST FERMEE A CLE...");
            } else if (frontDoorOpen) {
                printLine(1, "ELLE EST OUVERTE...");
            } else {
                frontDoorOpen = true;
                printLine(1, "CLIC CLAC !");
            }
        }},
        {{"QUITTER MAISON", "QUITTER *"}, [] {
            // A burning candle keeps the player in, and the hint is changed at once to point to
            // it. This test must come before the plain frontDoorOpen one, which would let him out
            // with the flame lit.
            if (frontDoorOpen && candleLit) {
                printLine(1, "NON, PAS TOUT DE SUITE...");
                hintText = "FAITES DES ECONOMIES...";
            } else if (frontDoorOpen) {
                currentRoom = Avenue;
            } else {
                printLine(1, "JE NE SUIS PAS UN FANTOME...");
            }
        }},
    };
    return answer(answers, command);
}

bool coatAndSuitcase(const Command& command) {
    static constexpr Answer answers2[] = {
        {{"PRENDRE VALISE"}, [] {
            if (!hasSuitcase) {
                printLine(1, "FAITES Y ATTENTION...");
                // Drawn at the same corner as p0830, so that the empty place covers the suitcase
                // exactly.
                showPicture("p0840", 270, 97);
                take(Suitcase);
            } else {
                printLine(1, "UNE VALISE, CA SUFFIT...");
            }
        }},
        {{"FOUILLER MANTEAU", "VOIR POCHE", "FOUILLER POCHE"}, [] {
            // Set at each search, even when the matches are gone; PRENDRE POCHETTE accepts only
            // the value 1 as searched.
            pocketSearched = 1;
            if (!hasMatches) {
                printLine(1, "IL Y A UNE POCHETTE D'ALLUMETTES DANS");
                printLine(2, "LA POCHE...");
            } else {
                printLine(1, "JE NE TROUVE PLUS RIEN...");
            }
        }},
        {{"PRENDRE POCHETTE"}, [] {
            // The matches are there from the start, but unseen until searched.
            if (pocketSearched != 1) {
                // An unsearched pocket is refused first. After a search, the first PRENDRE
                // POCHETTE takes the matches and a second one gets the remark about arson.
                printLine(1, "JE NE VOIS PAS D'ALLUMETTES ICI...");
            } else if (hasMatches) {
                printLine(1, "VOUS ETES PYROMANE OU QUOI ?");
            } else {
                take(Matches);
                printLine(1, "LE PAPIER EST TRES INFLAMMABLE....");
            }
        }},
    };
    return answer(answers2, command);
}

// Two flags describe the box: letterboxOpen for its door, hasLetter for what is inside. The
// envelope can be taken only while the box is open, and this is the first step towards reading:
// OUVRIR BOITE, PRENDRE ENVELOPPE, then OUVRIR ENVELOPPE and LIRE LETTRE in letterCommands.
bool letterboxCommands(const Command& command) {
    static constexpr Answer answers3[] = {
        {{"OUVRIR BOITE"}, [] {
            if (!letterboxOpen) {
                // p0810 is the box without the envelope, p0820 the box with it; the overlay makes
                // the same choice when the room is drawn again.
                showPicture(hasLetter ? "p0810" : "p0820", 129, 89);
                printLine(1, hasLetter ? "LES FACTEURS DOIVENT ETRE EN GREVE..." : "IL Y A UNE ENVELOPPE...");
                letterboxOpen = true;
            } else {
                printLine(1, "ALLEZ VOIR UN OCULISTE...");
            }
        }},
        {{"FERMER BOITE"}, [] {
            // The whole picture comes back, but not the suitcase's empty place.
            if (letterboxOpen) {
                showPicture("C0800", PictureX, PictureY);
                // Must follow the background, which would cover the suitcase if it were painted
                // second.
                drawSuitcaseIfThere();
                letterboxOpen = false;
                printLine(1, "CROUIIC !");
            } else {
                printLine(1, "ELLE EST FERMEE...");
            }
        }},
        {{"PRENDRE ENVELOPPE"}, [] {
            if (letterboxOpen && !hasLetter) {
                // The empty box is named outright, not chosen by hasLetter, because the envelope
                // is taken only on the next line.
                showPicture("p0810", 129, 89);
                take(Letter);
                printLine(1, "CHAQUE MEDAILLE A SON REVERS...");
            } else if (letterboxOpen) {
                printLine(1, "UN DECES SUFFIT NON ?");
            } else {
                printLine(1, "JE NE VOIS PAS D'ENVELOPPE...");
            }
        }},
    };
    return answer(answers3, command);
}

// Comes last in the chain and changes nothing. Turning the letter works only while a page is being
// read, where pageCommands handles it; here the player is told why it fails.
bool envelopeRemarks(const Command& command) {
    static constexpr Answer answers4[] = {
        {{"TOURNER LETTRE"}, [] {
            printLine(1, envelopeOpened ? "JE DOIS LA VOIR POUR CELA..." : "JE N'AI PAS DE LETTRE !");
        }},
        {{"TELEPHONER *"}, [] { printLine(1, "VOUS N'AVEZ PAS VU LE FIL ?"); }},
        {{"VOIR ENVELOPPE"}, [] {
            printLine(1, envelopeOpened ? "ELLE CONTIENT DEUX PAGES..." : "ELLE EST BORDEE DE NOIR...");
        }},
    };
    return answer(answers4, command);
}

void chooseHint() {
    // The candle comes first because it is what blocks the way out: with the flame lit and the key
    // already seen, the hint is still the one about saving.
    if (candleLit)
        hintText = "FAITES DES ECONOMIES...";
    else if (doorKeySeen)
        hintText = "LE PLUS DUR EST FAIT...";
    else
        hintText = "FOUILLEZ PARTOUT...";
}

}  // namespace


constexpr Exit vestibuleExits[] = {{'S', Office}, {'O', LivingRoom}};

// The overlays rebuild the room from its flags, so a new change to the picture needs a flag and a
// line there or it is lost at the next drawing. previousRoom is stored on entry for the letter.
const RoomDescription vestibule{
    .place = Vestibule,
    .background = "c0800",
    .overlays = [] {
        drawSuitcaseIfThere();
        if (doorKeySeen) drawCurtainOpen();
        if (letterboxOpen) showPicture(hasLetter ? "p0810" : "P0820", 129, 89);
    },
    .exits = vestibuleExits,
    .greeting1 = "VOUS ETES DANS LE VESTIBULE...",
    .chooseHint = chooseHint,
    .hintEachCommand = true,
    .entered = [] { previousRoom = Vestibule; },
    .commands = [](const Command& command) {
        // The first group that answers ends the search, so a command given in two groups is
        // answered by the earlier one.
        return doorCommands(command) || coatAndSuitcase(command) || letterboxCommands(command) || letterCommands(command) ||
               envelopeRemarks(command);
    },
    .flavours = flavours,
};
