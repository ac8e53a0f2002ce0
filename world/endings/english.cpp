// The English of the endings rooms, keyed by the French text the
// game prints. A '#' stands for the part the game fills in.
#include "world/regions.h"

namespace {

// Pairs each French line of the ending screens with its English. The French side is the key, so it
// has to repeat the text printed by the endings code exactly, trailing spaces included. The credit
// lines are padded to equal widths in both languages: the first is 38 characters either way, with
// 4 closing spaces in French and 9 in English.
constexpr Translation texts[] = {
    // endings
    {"BON SEJOUR...",
     "ENJOY YOUR STAY..."},
    {"NOUS SOMMES FIERS DE VOUS QUI AVEZ    ",
     "WE ARE PROUD OF YOU, WHO HAVE         "},
    {"DEMONTRE TOUTE L'ETENDUE DE VOS     ",
     "SHOWN THE FULL EXTENT OF YOUR       "},
    {"CAPACITES ...                         ",
     "ABILITIES ...                         "},
    {"NOUS ESPERONS QUE LES HEURES PASSEES  ",
     "WE HOPE THAT THE HOURS SPENT          "},
    {"AVEC BORIVEL VOUS AURONT DIVERTI A   ",
     "WITH BORIVEL HAVE AMUSED YOU,        "},
    {"DEFAUT DE VOUS AVOIR DETENDU ...      ",
     "IF NOT RELAXED YOU ...                "},
    {"VOICI LE MOMENT DE NOUS QUITTER,MAIS  ",
     "THE TIME HAS COME TO LEAVE US, BUT    "},
    {"CE N'EST PEUT-ETRE QU'UN AU REVOIR..",
     "PERHAPS IT IS ONLY SO LONG FOR NOW.."},
    {"                      ORMEN ET ZOL    ",
     "                      ORMEN AND ZOL   "},
    {"LA QUANTITE D'OR DANS LE BALANCIER",
     "THE AMOUNT OF GOLD IN THE PENDULUM"},
    {"EQUIVAUT A CE PETIT TAS DE PIECES...",
     "EQUALS THIS LITTLE HEAP OF COINS..."},
    {"TOUT EST A VOUS ... FELICITATIONS !",
     "IT IS ALL YOURS ... CONGRATULATIONS !"},
};

}  // namespace

// Hands out a view of the table, not a copy; the array lives as long as the program.
std::span<const Translation> endingsEnglish() { return texts; }
