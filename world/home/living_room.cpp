// Room 44, the living room: the armchair with the knife, the cup with the
// glasses, the television and the cassette deck that plays the treasure.
#include <string>

#include "world/home/home.h"

namespace {

// Answers what the player types in the living room and keeps its picture in step. A command goes
// to letterCommands first and, if unanswered, to the room's own table, whose handlers test and set
// shared flags, print a reply and repaint what changed. The cassette needs an order: the treasure
// must be held before it goes into the deck, and the side then up decides which recorded message
// plays. Entering the room stores it in previousRoom, which is how the letter's pages find their
// way back here.
constexpr Flavour flavours[] = {
    {"VOIR PLAFOND", "OH LA BELLE ARAIGNEE..."},
    {"ECOUTER CASSETTE", "IL FAUDRAIT DEMARRER LE DECK..."},
    {"ETEINDRE VIDEO", "ELLE N'EST MEME PAS ALLUMEE..."},
    {"ALLUMER VIDEO", "SANS CASSETTE ? VOUS REVEZ..."},
    {"VOIR CADRE", "UNE CROUTE ACHETEE AUX PUCES..."},
    {"PRENDRE CADRE", "IL EST TRES BIEN OU IL EST..."},
    {"VOIR PLANTE", "VERTE, ET EN PLASTIQUE GARANTI..."},
    {"ARROSER PLANTE", "LE PLASTIQUE N'A JAMAIS SOIF..."},
    {"LEVER TAPIS", "PAS DE POUSSIERE DESSOUS ? UN MIRACLE !"},
    {"VOIR TAPIS", "UN PERSAN AUTHENTIQUE DE SUPERMARCHE..."},
    {"VOIR TELE", "UN BEAU POSTE... EN NOIR ET BLANC."},
    {"VOIR VIDEO", "UN MAGNETOSCOPE, ET PAS DE FILM..."},
    {"VOIR DECK", "UN VIEUX MAGNETOPHONE A CASSETTES..."},
    {"VOIR COUPE", "ELLE EST POUSSIEREUSE..."},
    {"REGLER TELE", "LE BOUTON VOUS RESTE DANS LA MAIN..."},
};

// One step of a recorded message: line 1, and line 2 unless it is empty.
struct TapeStep {
    const char* line1;
    // Must be given as "" when there is no second line: an omitted member would be null, and both
    // the length check and playTape read through it.
    const char* line2;
};

// The tape's lines are stored padded with blanks, nearly all of them to the
// width of the screen, so that each step takes the time of its whole line,
// blanks included. None is longer than the screen.
template <std::size_t N>
constexpr bool fitsTheScreen(const TapeStep (&steps)[N]) {
    // Runs at compile time and counts characters, trailing blanks included. The limit of 40 is
    // itself allowed: "MON FIDELE ISIDORE POUR ME RAMENER A LA " is exactly 40 long and passes,
    // while one more blank would stop the build.
    for (const TapeStep& step : steps)
        if (std::char_traits<char>::length(step.line1) > 40 || std::char_traits<char>::length(step.line2) > 40)
            return false;
    return true;
}

// The first side. Its tenth step is a line of blanks, a silence that still waits for a key before
// the afterthought about the treasure. The sentence then breaks off in crackling, and the other
// side takes it up again.
constexpr TapeStep messageOne[] = {
    {"             ENFIN                      ", "ICI, BORIVEL CASTAGNEROLE. JE DICTE CE  "},
    {"MESSAGE ET LE CONFIE A MON AMI MUSONDA. ", "JE SUIS TRES MALADE, MAIS JE COMPTE SUR "},
    {"MON FIDELE ISIDORE POUR ME RAMENER A LA ", "MAISON, SI DIEU ET LA FIEVRE LE VEULENT."},
    {"CELUI QUI LE MERITERA POURRA UN JOUR    ", "PROFITER DE TOUTES MES RICHESSES...     "},
    {"ET VOUS QUI M'ECOUTEZ, VOUS LE MERITEZ. ", ""},
    {"BRAVO ! PEU DE GENS AURAIENT EU LE CRAN ", "DE VENIR JUSQU'ICI POUR UN VIEUX FOU... "},
    {"ME VOILA HEUREUX D'AVOIR UN HERITIER    ", ""},
    {"DIGNE DE CE NOM. PRENEZ SOIN DE VOUS, ET", "DE MA FORTUNE SURTOUT...                "},
    {"ADIEU, MON CHER HERITIER. VOTRE ONCLE   ", "QUI VOUS AIME, BORIVEL.                 "},
    {"                                        ", ""},
    {"AH ! J'OUBLIAIS. MON TRESOR N'EST PAS ", "CETTE SEULE CASSETTE.  MAIS   NON !     "},
    {"....CRR.........CRRRRR........CRR.......", "..CRRRRRRRRRC.......CRR................."},
    {"......CRRRRRRRRRRRRRRRRRRRRRRRRRC.......", "..............CLAC......................"},
};

// The second side, heard only after the cassette has been turned. It tells the player that the
// talisman holds a key, so its wording carries a clue and not just colour.
constexpr TapeStep messageTwo[] = {
    {"........CRRRRRC......CRRR.......MON.....", "....CRRRRRC......MON TALISMAN.          "},
    {"EN EFFET, C'EST A L'INTERIEUR DE CE   ", "FETICHE QUE SE TROUVE LA CLE QUI VOUS   "},
    {"MENERA A LA VRAIE RECOMPENSE, CELLE QUE ", "VOUS AUREZ MILLE FOIS MERITEE...        "},
    {"JE VOUS SOUHAITE RICHESSE ET BONHEUR... ", ""},
    {"DEPENSEZ-LA MIEUX QUE MOI, SURTOUT !    ", ""},
    {"ET N'OUBLIEZ PAS LA FAMILLE...          ", ""},
    {"CETTE PETITE CLE VOUS PERMETTRA DE      ", "RYTHMER VOTRE VIE DANS UNE DOUCE...     "},
    {"CADENCE... ELLE OUVRE UNE PORTE CHEZ    ", "UNE PERSONNE QUI VOUS EST CHERE...      "},
};

// The step count is fixed along with the widths: adding or dropping a step stops the build until
// the number here is changed too.
static_assert(std::size(messageOne) == 13 && fitsTheScreen(messageOne));
static_assert(std::size(messageTwo) == 8 && fitsTheScreen(messageTwo));

// Plays a message step by step; the player presses a key between steps.
template <std::size_t N>
void playTape(const TapeStep (&steps)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        printLine(1, steps[i].line1);
        // Tests the first character: an empty string starts with its terminating zero, so no
        // second line is printed for that step.
        if (*steps[i].line2) printLine(2, steps[i].line2);
        // No key is awaited after the last step, so its text is still up when the command ends:
        // the 13 steps of the first message take 12 key presses, the 8 of the second take 7.
        if (i + 1 < N) waitKey();
    }
}

// The television's screen within the picture. Switching on, switching off and the room's overlay
// share these corners, so that each fill covers exactly what another one drew.
constexpr int tvX1 = 227, tvY1 = 41, tvX2 = 250, tvY2 = 57;

// The handlers capture nothing, which lets the table be constexpr; whatever they remember between
// commands therefore lives in the shared flags.
bool livingRoomCommands(const Command& command) {
    static constexpr Answer answers[] = {
        {{"VOIR FAUTEUIL"}, [] {
            // Both flags are needed: a knife seen but left in the chair is shown again at the next
            // look, and the comfort remark comes only once it has been taken.
            if (knifeSeen && hasKnife) {
                printLine(1, "QUEL CONFORT !");
            } else {
                knifeSeen = true;
                printLine(1, "VOUS VOYEZ UN CANIF SUISSE...");
            }
        }},
        {{"PRENDRE COUTEAU"}, [] {
            // VOIR FAUTEUIL sets this flag, so the player has to look at the armchair before he
            // can take the knife.
            if (knifeSeen) {
                take(Knife);
                printLine(1, "FEE A LOOZAAANE...");
            } else {
                printLine(1, "JE NE VOIS PAS DE COUTEAU ICI...");
            }
        }},
        {{"LAVER COUPE"}, [] {
            // Washing the cup is what turns up the glasses; once the player has them, the same
            // command gets only a remark.
            if (!hasGlasses) {
                printLine(1, "TIENS ! VOILA VOS LUNETTES...");
                take(Glasses);
            } else {
                printLine(1, "COMME ELLE BRILLE !");
            }
        }},
        {{"ALLUMER TELE"}, [] {
            // The flag serves the overlay, which draws the blurred screen again with the room; the
            // fill below changes the picture already on display.
            tvOn = true;
            fillCloseDot(tvX1, tvY1, tvX2, tvY2, White);
            printLine(1, "L'IMAGE EST BROUILLEE...");
        }},
        {{"ETEINDRE TELE"}, [] {
            tvOn = false;
            fillSolid(tvX1, tvY1, tvX2, tvY2, Black);
            printLine(1, "RIGHT SIR...");
            // The room's hint is a fixed text, with no chooseHint to work it out, so a handler
            // that wants another one writes it itself.
            hintText = "CETTE FOIS-CI, DEBROUILLE-TOI...";
        }},
        {{"ALLUMER DECK"}, [] {
            deckOn = true;
            fillSolid(240, 78, 241, 79, LightMagenta);
            printLine(1, "LA MUSIQUE ADOUCIT LES MOEURS...");
        }},
        {{"ETEINDRE DECK"}, [] {
            deckOn = false;
            fillSolid(240, 78, 241, 79, White);
            printLine(1, "C'EST FAIT...");
            hintText = "CETTE FOIS-CI, DEBROUILLE-TOI...";
        }},
        {{"METTRE CASSETTE"}, [] {
            // Holding the treasure is what counts as having a cassette. It goes in with the first
            // side up, even when it was turned earlier or is already in the deck: METTRE, TOURNER,
            // METTRE, DEMARRER plays the first message.
            if (hasTreasure) {
                cassetteInDeck = true;
                cassetteFirstSide = true;
                printLine(1, "ET A L'ENDROIT S.V.P....");
            } else {
                printLine(1, "VOUS N'EN AVEZ PAS...");
            }
        }},
        {{"TOURNER CASSETTE"}, [] {
            // Each turn flips the side, and playing leaves it as it is: after METTRE and one
            // TOURNER the second message plays at every DEMARRER, and another TOURNER brings back
            // the first.
            if (!cassetteInDeck) {
                printLine(1, "???");
            } else if (cassetteFirstSide) {
                cassetteFirstSide = false;
                printLine(1, "VOILA !");
            } else {
                cassetteFirstSide = true;
                printLine(1, "ENCORE ?");
            }
        }},
        {{"ENLEVER CASSETTE"}, [] {
            // The side is left as it stands, which does no harm because METTRE CASSETTE sets it
            // afresh.
            if (cassetteInDeck) {
                cassetteInDeck = false;
                printLine(1, "YES SOEUR...");
            } else {
                printLine(1, "L'APPAREIL EST VIDE...");
            }
        }},
        {{"DEMARRER DECK"}, [] {
            // The deck plays whether or not it was switched on.
            if (!cassetteInDeck)
                printLine(1, "IL N'Y A PAS DE CASSETTE...");
            else if (cassetteFirstSide)
                playTape(messageOne);
            else
                playTape(messageTwo);
        }},
    };
    return answer(answers, command);
}

}  // namespace


// The way back is the vestibule's 'O' exit; the two lists must agree if a door is moved.
constexpr Exit livingRoomExits[] = {{'E', Vestibule}};

// The || stops at the first table that answers, so a command added to letterCommands would hide
// one of the same words in livingRoomCommands.
const RoomDescription livingRoom{
    .place = LivingRoom,
    .background = "c0700",
    // Only the television is redrawn: the deck's light shows as the
    // background draws it.
    .overlays = [] { if (tvOn) fillCloseDot(tvX1, tvY1, tvX2, tvY2, White); },
    .exits = livingRoomExits,
    .greeting1 = "QUEL NID DOUILLET !",
    .hint = "VOUS ETES NEGLIGENT AVEC VOS SOUVENIRS...",
    .entered = [] { previousRoom = LivingRoom; },
    .commands = [](const Command& command) { return letterCommands(command) || livingRoomCommands(command); },
    .flavours = flavours,
};
