// Words a new player tries first, at places where the game's answer once
// sent him the wrong way. Each case names the answer that misled and the
// nudge that the game now gives instead, and this keeps it so.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"

namespace {

// One row of the table: a scene, the words typed there, and the two answers that decide the case.
// Rows are plain string literals, so a new case needs no code.
struct Attempt {
    // Used only in the failure message, where it tells which row failed and why the words are
    // natural there.
    const char* place;
    // JSON in the form the other tests use. It puts the player straight into the room with the
    // objects and flags that the scene needs, so no row depends on an earlier one.
    const char* state;       // start state
    // Each command ends with its own newline. Where there are two, the first sets the scene:
    // METTRE JETON comes before RASER, and MONTER BATEAU before VIDER BARIL.
    const char* keys;        // what the player types
    // Unwanted in this row's run only. The same sentence may be the right answer elsewhere in the
    // game, and several rows share one: "NE LACHEZ PAS !" serves for the handset and for the
    // funnel.
    const char* misleading;  // the answer that must go
    // Written with its 1| or 2| prefix, as the lines of a run are written in the other tests.
    const char* nudge;       // the answer that now points the way
};

// In the razor's row, for example, the player starts in room 9 with one token, puts it in and
// types RASER. The run must then hold "RASER QUOI ?" and must not hold the reply that he has no
// razor. When a reply's wording changes in the game, its row has to change too, or the nudge is no
// longer found.
const Attempt attempts[] = {
    {"the key behind the vestibule curtain: the hint says to search everywhere",
     R"({"currentRoom":54})", "FOUILLER RIDEAU\n", "1|VOUS FOUILLEZ... SANS RESULTAT.",
     "1|ECARTEZ-LE, CE SERA PLUS COMMODE..."},
    {"the annex's lemon-juice text: heating the paper is what one does",
     R"({"currentRoom":41,"hasAnnex":true,"hasGlasses":true,"hasCandle":true,"hasMatches":true,"previousRoom":18})",
     "CHAUFFER ANNEXE\n", "1|IL N'Y A RIEN A FAIRE CHAUFFER...",
     "1|UNE FLAMME DESSOUS, PEUT-ETRE ?"},
    {"the razor is running in front of the player",
     R"({"currentRoom":9,"tokenCount":1,"objectCount":1})", "METTRE JETON\nRASER\n",
     "1|VOUS N'AVEZ PAS DE RASOIR...",
     "1|RASER QUOI ?"},
    {"the rope on the balcony: tying it is what one does",
     R"({"currentRoom":56,"hasRope":true,"ropeTaken":true,"objectCount":1})", "ATTACHER CORDE\n",
     "1|REPAREZ D'ABORD VOS BETISES...",
     "1|ACCROCHEZ-LA PLUTOT A LA RAMBARDE..."},
    {"the bottle of alcohol that must be emptied",
     R"({"currentRoom":30,"hasBottle":true,"bottleHoldsAlcohol":true,"objectCount":1})", "BOIRE BOUTEILLE\n",
     "1|VOUS AVEZ DEJA TROP BU !",
     "1|PRECISEZ LA BOISSON..."},
    {"the insomniac guard at the exit",
     R"({"currentRoom":22})", "ENDORMIR GARDIEN\n", "1|CALMEZ-VOUS D'ABORD !",
     "1|UNE PETITE CHANSON, PEUT-ETRE ?"},
    {"the fuel barrel at the port",
     R"({"currentRoom":34,"hasPermit":true})", "MONTER BATEAU\nVIDER BARIL\n", "1|VIDER QUOI ?",
     "1|FAITES PLUTOT LE PLEIN DU RESERVOIR..."},
    {"the way back from MAKINA on board",
     R"({"currentRoom":2,"onBoard":true,"engineRunning":true,"boatFuelled":true})", "DESCENDRE RIVIERE\n",
     "1|DESCENDRE ? PAR OU ?",
     "1|C'EST LE FLEUVE QU'IL FAUT DESCENDRE..."},
    {"the asylum's door in the park, in front of the player",
     R"({"currentRoom":61})", "ENTRER PORTE\n", "1|IL N'Y A PAS D'ENTREE...",
     "1|ENTRER OU ? NOMMEZ L'ENDROIT..."},
    {"the photo booth, which its own description calls a cabin",
     R"({"currentRoom":14})", "QUITTER CABINE\n", "1|POUR ALLER OU ?",
     "1|VOUS ETES DANS LE HALL DE L'AEROPORT..."},
    {"the gallery in the middle of the cave entrance",
     R"({"currentRoom":46})", "ENTRER GALERIE\n", "1|IL N'Y A PAS D'ENTREE...",
     "1|SUIVEZ-EN UNE, POUR VOIR..."},
    {"the cassette at home: in the treasure hall ECOUTER CASSETTE was the word for the deck",
     R"({"currentRoom":44,"hasTreasure":true,"cassetteInDeck":true,"cassetteFirstSide":true})",
     "ECOUTER CASSETTE\n", "1|VOUS N'ENTENDEZ RIEN DE SPECIAL...",
     "1|IL FAUDRAIT DEMARRER LE DECK..."},
    // From a blind play-test: the words tried first where nothing helped.
    {"the letter's page, which has no exit", R"({"currentRoom":29,"previousRoom":54})", "QUITTER LETTRE\n",
     "1|POUR ALLER OU ?",
     "1|RANGEZ-LA, TOUT SIMPLEMENT..."},
    {"hanging up the telephone with one word", R"({"currentRoom":44})", "RACCROCHER\n",
     "1|METTEZ-VOUS A TABLE !",
     "1|METTRE QUOI ? SOYEZ PLUS PRECIS..."},
    {"watering the greenhouse's plants", R"({"currentRoom":50,"hasWateringCan":true,"wateringCanEmpty":false})",
     "ARROSER PLANTES\n", "1|GARDEZ VOTRE EAU POUR LES PLANTES...", "2|TELEGRAMMES..."},
    {"the aunt's ear trumpet in the picture", R"({"currentRoom":58})", "VOIR CORNET\n",
     "1|RIEN DE SPECIAL A SIGNALER...",
     "1|SON CORNET ACOUSTIQUE : ELLE EST SOURDE"},
    {"the funnel on the uncle's bed", R"({"currentRoom":30})", "VOIR ENTONNOIR\n",
     "1|RIEN DE SPECIAL A SIGNALER...",
     "1|UN BEAU CHAPEAU POUR UN FOU..."},
    // From the third blind play-test.
    {"lifting the handset with the verb alone", R"({"currentRoom":8})", "DECROCHER\n", "1|NE LACHEZ PAS !",
     "1|DECROCHER QUOI ? LE TELEPHONE ?"},
    {"the handset by its own name", R"({"currentRoom":8})", "DECROCHER COMBINE\n", "1|NE LACHEZ PAS !",
     "1|NE LE LECHEZ PAS... "},
    {"a plane ticket at the counter", R"({"currentRoom":0,"hasMoney":true,"objectCount":1})", "ACHETER BILLET\n",
     "1|VOUS N'ETES PAS AU MARCHE...", "1|ECRIVEZ LE NOM DU PAYS SUIVI DU"},
    {"the phials by the numbers of their shelf", R"({"currentRoom":49})", "SENTIR FIOLE 4\n",
     "1|PRECISEZ SON NUMERO D'ORDRE...", "1|CA SENT L'URINE D'ELEPHANT..."},
    {"taking the funnel from the bed", R"({"currentRoom":30})", "PRENDRE ENTONNOIR\n", "1|NE LACHEZ PAS !",
     "2|IL SE MET SUR LA TETE !"},
    {"the uncle's jacket is worn", R"({"currentRoom":30,"wardrobeOpen":true})", "PORTER VESTE\n",
     "1|C'EST TROP LOURD POUR VOUS...", "1|LA DOUBLURE EST INCONFORTABLE..."},
    {"the tank filled, said as a success", R"({"currentRoom":34,"hasPermit":true})", "MONTER BATEAU\nREMPLIR RESERVOIR\n",
     "1|POLLUEUR...", "2|LE RESERVOIR EST PLEIN."},
    {"the greenhouse's tree and pot", R"({"currentRoom":50,"hasWateringCan":true,"wateringCanEmpty":false})",
     "ARROSER ARBRE\n", "1|ARROSER QUOI, AU JUSTE ?", "2|TELEGRAMMES..."},
};

// The rows run one after the other in a single test. The checks are EXPECT and not ASSERT, so a
// failing row does not hide the ones after it.
TEST(FairPlay, NaturalWordsGetANudgeNotAWrongTurn) {
    for (const Attempt& a : attempts) {
        // Made anew for each row, so that no start state carries over to the next.
        PlayOptions options;
        options.startState = a.state;
        PlayResult run = play(a.keys, options);
        // Both checks are needed. This one alone would pass if the game gave some third, useless
        // answer; the next one alone would pass if the nudge came together with the misleading
        // line.
        EXPECT_FALSE(run.saw(a.misleading)) << a.place << "\n" << run.dump();
        EXPECT_TRUE(run.saw(a.nudge)) << a.place << "\n" << run.dump();
    }
}

}  // namespace
