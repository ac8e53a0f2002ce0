// The volcano: its foot, the crater rim, the maze of galleries and Musonda,
// played through.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

// Plays typed commands through the whole game from a start state given as JSON, then checks the
// transcript and the final state. A table pins every step inside the galleries, a second one the
// ways in, and longer scripts walk the rim, Musonda's room and a full journey that relies on those
// same moves. The galleries are a single room, 37, so only mazePosition tells one place there from
// another. Each play starts afresh from its own JSON, and the tests share nothing but the two
// stair commands.
const char* const Up = "MONTER ESCALIER";
const char* const Down = "DESCENDRE ESCALIER";

}  // namespace

// Each position, each of the three steps: where it leads and the hint there.
TEST(Galleries, EveryStepOfTheMaze) {
    // Eight positions, 2 to 9, with three steps each make the 24 rows. The hint goes with the step
    // and not just with the position reached: 5 reads "A PIED" when entered from 4, but "A PIEDS"
    // from 6, 7 or 8, so these texts must not be merged. The third step is typed with ALLER or
    // SUIVRE, GALERIE or MILIEU, which spreads the accepted wordings over the rows.
    struct Case {
        int from;
        const char* step;
        int to;            // a position, or 0 when the step leaves the galleries
        int room;          // the room entered when it leaves
        const char* hint;  // the hint on arrival at a position
    } cases[] = {
        {2, Up, 7, 37, "MOI JE SAIS OU JE SUIS..."},
        {2, Down, 3, 37, "VOUS ETES SUR LE BON CHEMIN..."},
        {2, "ALLER GALERIE", 0, 46, nullptr},
        {3, Up, 2, 37, "VOUS GASPILLEZ VOTRE JEUNESSE ICI..."},
        {3, Down, 0, 46, nullptr},
        {3, "ALLER MILIEU", 4, 37, "CE VOLCAN EST UN VRAI GRUYERE..."},
        {4, Up, 0, 46, nullptr},
        {4, Down, 5, 37, "5 Km A PIED...CA USE...CA USE..."},
        {4, "SUIVRE GALERIE", 9, 37, "UN CHAT Y PERDRAIT SES PETITS..."},
        {5, Up, 4, 37, "CE VOLCAN EST UN VRAI GRUYERE..."},
        {5, Down, 6, 37, "L'ESPOIR FAIT VIVRE..."},
        {5, "SUIVRE MILIEU", 7, 37, "MOI JE SAIS OU JE SUIS..."},
        {6, Up, 8, 37, "MOI AUSSI JE SUIS PERDU..."},
        {6, Down, 7, 37, "MOI JE SAIS OU JE SUIS..."},
        {6, "ALLER GALERIE", 5, 37, "5 Km A PIEDS...CA USE...CA USE..."},
        {7, Up, 5, 37, "5 Km A PIEDS...CA USE...CA USE..."},
        {7, Down, 2, 37, "VOUS GASPILLEZ VOTRE JEUNESSE ICI..."},
        {7, "ALLER GALERIE", 6, 37, "L'ESPOIR FAIT VIVRE..."},
        {8, Up, 5, 37, "5 Km A PIEDS...CA USE...CA USE..."},
        {8, Down, 0, 60, nullptr},
        {8, "ALLER GALERIE", 0, 52, nullptr},
        {9, Up, 6, 37, "L'ESPOIR FAIT VIVRE..."},
        {9, Down, 0, 52, nullptr},
        {9, "ALLER GALERIE", 0, 60, nullptr},
    };
    for (const Case& c : cases) {
        // The seeded hint is a text that no row expects, so a step that forgot to set its own hint
        // would fail the comparison below.
        const std::string state = R"({"currentRoom":37,"hintText":"LEFT BY THE WAY IN","mazePosition":)" +
                                  std::to_string(c.from) + "}";
        // A std::string, because the row holds a plain pointer and ">" + c.step would not compile.
        std::string typed = c.step;
        PlayResult r = playFrom(state, typed + "\n");
        const std::string what = std::to_string(c.from) + " " + typed;
        // The script ends while the game still waits for a command; a step that ended the game
        // would give another status.
        EXPECT_EQ(r.status, KeysRanOut) << what << r.dump();
        EXPECT_EQ(r.number("currentRoom"), c.room) << what;
        // From 2, MONTER ESCALIER stays in room 37 and must give position 7 with its hint. From 3,
        // DESCENDRE ESCALIER has to = 0 and must give room 46. The hint is null in the leaving
        // rows, so it may be read only in this branch.
        if (c.to) {
            EXPECT_EQ(r.number("mazePosition"), c.to) << what;
            EXPECT_EQ(r.text("hintText"), c.hint) << what;
            // NOUVELLE SALLE is told on entering room 37, here at the start of play; a step inside
            // draws the picture again and says only SALLE. The two lines tell an entry from a
            // move.
            EXPECT_TRUE(r.inOrder({"1|VOUS ETES DANS UNE NOUVELLE SALLE...", ">" + typed,
                                   "P|c6000|75,2", "1|VOUS ETES DANS UNE SALLE..."})) << what << r.dump();
        } else {
            EXPECT_TRUE(r.saw("@ROOM " + std::to_string(c.room))) << what << r.dump();
            EXPECT_FALSE(r.saw("1|VOUS ETES DANS UNE SALLE...")) << what << r.dump();
            // Leaving does not clear the position: after 3 down to room 46 it is still 3. The next
            // way in overwrites it.
            EXPECT_EQ(r.number("mazePosition"), c.from) << what;
        }
    }
}

// The same command means different things by room: MONTER ESCALIER leads to position 3 from room
// 46, but to 9 from room 52.
TEST(Galleries, WaysInAndTheShortestWaysToMusonda) {
    struct Case {
        int room;
        const char* step;
        int position;
        const char* hint;
    } cases[] = {
        {46, Up, 3, "VOUS ETES SUR LE BON CHEMIN..."},
        {46, Down, 4, "CE VOLCAN EST UN VRAI GRUYERE..."},
        {46, "SUIVRE GALERIE", 2, "VOUS GASPILLEZ VOTRE JEUNESSE ICI..."},
        {52, Up, 9, "UN CHAT Y PERDRAIT SES PETITS..."},
        {52, Down, 8, "MOI AUSSI JE SUIS PERDU..."},
        {52, "ALLER MILIEU", 3, "VOUS ETES SUR LE BON CHEMIN..."},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(R"({"currentRoom":)" + std::to_string(c.room) + "}", std::string(c.step) + "\n");
        EXPECT_EQ(r.number("currentRoom"), 37) << c.room << c.step << r.dump();
        EXPECT_EQ(r.number("mazePosition"), c.position) << c.room << c.step;
        EXPECT_EQ(r.text("hintText"), c.hint) << c.room << c.step;
        // Coming from outside is a real change of room, so the @ROOM line and the entry wording
        // are both expected.
        EXPECT_TRUE(r.inOrder({"@ROOM 37", "1|VOUS ETES DANS UNE NOUVELLE SALLE..."})) << r.dump();
    }

    // Down, along, down: a flavour row in between redraws nothing.
    PlayResult walk = playFrom(R"({"currentRoom":46})",
                               "APPELER MUSONDA\nDESCENDRE ESCALIER\nAIDE\nVOIR MUR\nTAPER\nALLER GALERIE\n"
                               "AIDE\nDESCENDRE ESCALIER\nVOIR MUR\n");
    EXPECT_EQ(walk.status, KeysRanOut) << walk.dump();
    EXPECT_TRUE(walk.inOrder({
        "@ROOM 46", ">APPELER MUSONDA", ">DESCENDRE ESCALIER", "@ROOM 37",
        "1|VOUS ETES DANS UNE NOUVELLE SALLE...", "1|CE VOLCAN EST UN VRAI GRUYERE...", ">VOIR MUR",
        ">ALLER GALERIE", "P|c6000|75,2", "1|VOUS ETES DANS UNE SALLE...", "1|UN CHAT Y PERDRAIT SES PETITS...",
        "@ROOM 52", "P|p6110|129,31", "1|VOUS ETES DEVANT MUSONDA...",
        ">VOIR MUR", "1|LE TRESOR EST DERRIERE UNE DES PAROIS...",
    })) << walk.dump();
    // The entry, one step inside and Musonda's own picture.
    EXPECT_EQ(walk.count("P|c6000|75,2"), 3) << walk.dump();

    // A position nothing has set yet: the step only redraws the gallery.
    PlayResult lost = playFrom(R"({"currentRoom":37,"mazePosition":0})", "MONTER ESCALIER\n");
    EXPECT_EQ(lost.number("currentRoom"), 37);
    EXPECT_EQ(lost.number("mazePosition"), 0);
    EXPECT_TRUE(lost.saw("1|VOUS ETES DANS UNE SALLE...")) << lost.dump();
}

TEST(Crater, TheCaveShowsOnlyWithTheClothMap) {
    // Without blackPhialBroken, climbing down only earns a warning and ENTRER GROTTE is refused
    // both times. The same words typed in room 28 do lead on, to room 46, so the refusal belongs
    // to the rim.
    PlayResult without = playFrom(R"({"currentRoom":60})",
                                  "ENTRER GROTTE\nDESCENDRE CRATERE\nENTRER GROTTE\nDESCENDRE VOLCAN\n"
                                  "VOIR ENVIRONS\nENTRER GROTTE\nE\nMONTER VOLCAN\n");
    EXPECT_EQ(without.status, KeysRanOut) << without.dump();
    EXPECT_TRUE(without.inOrder({
        "1|VOUS ETES AU BORD DU CRATERE...", "1|IL Y A UNE GROTTE EN BAS DU VOLCAN...",
        "1|VOUS PRENEZ DES RISQUES !", "1|IL Y A UNE GROTTE EN BAS DU VOLCAN...",
        "@ROOM 28", "@ROOM 46", "@ROOM 28", "@ROOM 60",
    })) << without.dump();
    EXPECT_FALSE(without.flag("caveSpotted"));

    // The broken phial alone is not enough: the first ENTRER GROTTE is still refused, and only
    // DESCENDRE CRATERE reveals the cave. In the table, ALLER GALERIE reaches Musonda's room 52
    // only from position 8.
    PlayResult with = playFrom(R"({"currentRoom":60,"blackPhialBroken":true})",
                               "ENTRER GROTTE\nDESCENDRE CRATERE\nENTRER GROTTE\nAIDE\nALLER GALERIE\n");
    EXPECT_EQ(with.status, KeysRanOut) << with.dump();
    EXPECT_TRUE(with.inOrder({
        ">ENTRER GROTTE", "1|IL Y A UNE GROTTE EN BAS DU VOLCAN...",
        ">DESCENDRE CRATERE", "1|SOUS UN SURPLOMB SE TROUVE UNE GROTTE...",
        ">ENTRER GROTTE", "@ROOM 37", "1|VOUS ETES DANS UNE NOUVELLE SALLE...",
        // The hint holds 40 characters.
        ">AIDE", "1|UNE ODEUR D'URINE D'ELEPHANT FLOTTE ICI.", "@ROOM 52",
    })) << with.dump();
    EXPECT_TRUE(with.flag("caveSpotted"));
}

TEST(Musonda, ThePipeOpensTheHallAndTheTalismanIsFreedOnce) {
    // Empty-handed, both gifts are refused and the player stays in room 52.
    PlayResult empty = playFrom(R"({"currentRoom":52})", "DONNER PIPE\nDONNER TALISMAN\nAIDE\n");
    EXPECT_EQ(empty.status, KeysRanOut) << empty.dump();
    EXPECT_TRUE(empty.inOrder({"1|VOUS N'AVEZ PAS LA PIPE D'BORIVEL...", "1|DE QUEL TALISMAN PARLEZ-VOUS ?",
                               "1|IL FULMINE DE PAS FUMER..."})) << empty.dump();
    EXPECT_EQ(empty.number("currentRoom"), 52);

    // The empty line is the key that the message waits for before the room changes.
    PlayResult pipe = playFrom(R"({"currentRoom":52,"hasPipe":true})", "DONNER PIPE\n\n");
    EXPECT_TRUE(pipe.inOrder({"1|LA PIPE D'BORIVEL VOUS DONNE LE DROIT", "2|D'ACCEDER AU TRESOR...",
                              "@ROOM 27"})) << pipe.dump();
    EXPECT_FALSE(pipe.flag("hasPipe"));

    // Freed, then back to him the long way, then sent to the devil.
    PlayResult talisman = playFrom(R"({"currentRoom":52,"hasTalisman":true})",
                                   "OUVRIR TALISMAN\n\n"
                                   "DONNER TALISMAN\n\n\n"
                                   "DESCENDRE VOLCAN\nO\nDESCENDRE ESCALIER\nALLER GALERIE\nDESCENDRE ESCALIER\n"
                                   "DONNER TALISMAN\n\n"
                                   "OUVRIR TALISMAN\n\n");
    EXPECT_EQ(talisman.status, KeysRanOut) << talisman.dump();
    EXPECT_TRUE(talisman.inOrder({
        "1|CE TALISMAN EST ENCORE ENVOUTE ET SEUL...",
        "1|IL A LE MEME...MAIS IL LUI ENLEVE", "2|SON MALEFICE...",
        "1|ET IL VOUS INDIQUE UNE SORTIE PLUS", "2|RAPIDE...BON RETOUR...", "@ROOM 60",
        "@ROOM 28", "@ROOM 46", "@ROOM 37", "@ROOM 52",
        "1|VOUS L'EMBETEZ ET IL VOUS ENVOIE", "2|AU DIABLE...", "@ROOM 26",
        "1|A L'INTERIEUR VOUS TROUVEZ...",
    })) << talisman.dump();
    EXPECT_FALSE(talisman.flag("talismanCursed"));
    EXPECT_TRUE(talisman.flag("hasSmallKey"));
}

// The whole interior, from the forest to the treasure and back towards MAKINA.
TEST(Journey, FromTheForestToTheTreasureAndBack) {
    // The order matters. CASSER NOIRE comes before the crater, since the cave shows only once the
    // black phial is broken. The pipe is given before the talisman, because lifting the curse
    // sends the player off to room 60; here that serves as the short way home from the treasure.
    PlayResult r = playFrom(R"({"currentRoom":26,"hasPipe":true,"hasTalisman":true})",
                            "E\nSALUER TAMANGO\n\nBOIRE BLEU\nCASSER NOIRE\n\nQUITTER CASE\n\n"
                            "O\nO\nOUVRIR PRISON\nE\nN\nE\nENLEVER ROCHER\nENTRER GALERIE\n"
                            "PARLER OISEAU\nSUIVRE OISEAU\nMONTER VOLCAN\nDESCENDRE CRATERE\nENTRER GROTTE\n"
                            "ALLER GALERIE\nDONNER PIPE\n\n"
                            "RECULER\nSAUTER\nPRENDRE FIOLE\nVIDER ACIDE\nOUVRIR COFFRE\n\n\n\nPRENDRE CASSETTE\n"
                            "RECULER\nSAUTER\nS\n"
                            "DONNER TALISMAN\n\n\nDESCENDRE VOLCAN\nS\nSUIVRE GALERIE\nO\nCOURIR\n\nS\nS\n");
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({"@ROOM 26", "@ROOM 57", "@ROOM 49", "@ROOM 57", "@ROOM 26", "@ROOM 16", "@ROOM 26",
                           "@ROOM 25", "@ROOM 42", "@ROOM 51", "@ROOM 28", "@ROOM 60", "@ROOM 37", "@ROOM 52",
                           "@ROOM 27", "@ROOM 52", "@ROOM 60", "@ROOM 28", "@ROOM 51", "@ROOM 42", "@ROOM 32",
                           "@ROOM 25", "@ROOM 26", "@ROOM 2"})) << r.dump();
    EXPECT_TRUE(r.flag("hasTreasure"));
    EXPECT_FALSE(r.flag("talismanCursed"));
    // Musonda takes the curse and leaves the talisman, whereas the pipe is given up for good.
    EXPECT_TRUE(r.flag("hasTalisman"));
    EXPECT_FALSE(r.flag("hasPipe"));
}
