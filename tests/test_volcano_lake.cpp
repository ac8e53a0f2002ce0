// The cages by the lake, the freed monkey and bird, the valley and the
// pirogue behind the lake, played through.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

// From the cages to the volcano: the monkey tips the rock, the bird guides.
TEST(Lake, TheFreedAnimalsLeadToTheVolcano) {
    // The start state already speaks the animals' language, so the run needs only this stretch of
    // the game. OUVRIR PRISON after LIBERER ANIMAUX tests the reply for cages already open. The
    // first SUIVRE OISEAU comes before the bird has been called and is refused; after APPELER
    // OISEAU the same words lead from room 51 to room 28. The last keys go back and forth once
    // more to show that the bird still guides on a second visit.
    PlayResult r = playFrom(R"({"currentRoom":16,"speaksAnimalLanguage":true})",
                            "VOIR PRISON\nLIBERER ANIMAUX\nOUVRIR PRISON\nE\nN\nE\n"
                            "PARLER SINGE\nENLEVER ROCHER\nENTRER GALERIE\n"
                            "SUIVRE OISEAU\nAPPELER OISEAU\nPARLER OISEAU\nSUIVRE OISEAU\n"
                            "S\nSUIVRE OISEAU\nS\nSUIVRE GALERIE\n");
    // The keys stop while the game is still going, so this status is the expected one, not the 0
    // of a won game.
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    // The echoed commands, such as ">APPELER OISEAU", tie the replies after them to the right
    // command, since SUIVRE OISEAU is typed three times with different results.
    EXPECT_TRUE(r.inOrder({
        "@ROOM 16", "1|VOUS ETES DEVANT UN LAC...", "1|CE SONT DES CAGES D'ANIMAUX...",
        "1|DES OISEAUX ET DES SINGES S'EN ECHAPPENT...", "2|CE SONT VOS AMIS MAINTENANT...",
        "1|LES CAGES ONT DEJA ETE OUVERTES...",
        "@ROOM 26", "@ROOM 25", "@ROOM 42", "P|p5310|140,13",
        "1|C'EST UN COPAIN ! IL VOUS SIGNALE UNE", "1|AVEC L'AIDE DU SINGE, LE ROCHER BASCULE",
        "@ROOM 51", "P|c5600|75,2", "P|p5610|234,60", "1|VOUS DEBOUCHEZ DANS UNE VALLEE...",
        "1|ATTENDEZ D'AVOIR DES AILES...",
        ">APPELER OISEAU", "1|VOUS CONNAISSEZ SA LANGUE, IL COMPREND", "2|ET VOUS DEMANDE DE LE SUIVRE...",
        "P|p5620|235,60",
        ">PARLER OISEAU", "1|VOUS AVEZ DES VISIONS !",
        ">SUIVRE OISEAU", "@ROOM 28", "@ROOM 51", "@ROOM 28", "@ROOM 51", "@ROOM 42",
    })) << r.dump();
    // Once guiding, the bird is no longer drawn in the valley.
    EXPECT_EQ(r.count("P|p5610|234,60"), 1) << r.dump();
    EXPECT_TRUE(r.flag("cagesOpened"));
    // The bird holds one of two states: calling it sets birdGuides and ends birdInValley, so the
    // two flags are checked together.
    EXPECT_TRUE(r.flag("birdGuides"));
    EXPECT_FALSE(r.flag("birdInValley"));
}

// Neither start state speaks the animals' language. With no bird in the valley the player talks to
// nobody; with the bird there he hears only its chirping. Either way the bird does not lead him,
// and the gallery still takes him to room 42.
TEST(Valley, TheBirdAnswersOnlyInItsOwnLanguage) {
    struct Case {
        const char* state;
        const char* reply;
    } cases[] = {
        {R"({"currentRoom":51})", "1|VOUS AVEZ DES VISIONS !"},
        {R"({"currentRoom":51,"birdInValley":true})", "1|CUI... CUI... CUI..."},
    };
    for (const Case& c : cases) {
        // Both cases get the same three commands, so a different first reply can come only from
        // birdInValley.
        PlayResult r = playFrom(c.state, "PARLER OISEAU\nSUIVRE OISEAU\nENTRER GALERIE\n");
        EXPECT_EQ(r.status, KeysRanOut) << r.dump();
        EXPECT_TRUE(r.inOrder({c.reply, "1|ATTENDEZ D'AVOIR DES AILES...", "@ROOM 42"})) << r.dump();
        EXPECT_FALSE(r.flag("birdGuides"));
    }
}

// Mended, the pirogue crosses once; back behind the lake it is gone.
TEST(Pirogue, MendedItCrossesTheLakeOnce) {
    // The first REPARER BATEAU gives only a hint, and the second mends the boat. An empty line
    // answers a key wait and is not a command. After the crossing the walk goes through rooms 16,
    // 26, 25 and 32 back to 21, where the boat's commands are tried again.
    PlayResult r = playFrom(R"({"currentRoom":21})",
                            "VOIR BATEAU\nALLER LAC\nPRENDRE BATEAU\nREPARER BATEAU\nREPARER BATEAU\n"
                            "VOIR BATEAU\nALLER LAC\n\n"
                            "E\nN\nCOURIR\n\nO\n"
                            "VOIR BATEAU\nPRENDRE BATEAU\nALLER LAC\nREPARER BATEAU\nFOUILLER ENVIRONS\n");
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 21", "P|c4900|75,2", "P|p4910|99,81", "1|VOUS ETES DERRIERE UN LAC...",
        "1|A UTILISER A VOS RISQUES ET PERILS...", "1|LA PIROGUE A UN ENORME TROU...",
        "1|LE PROPRIETAIRE SERA D'ACCORD...", "1|VOLTANE AVAIT UN BON TRUC POUR CELA...",
        "1|ELLE EST COMME NEUVE...", "1|SON ETAT EST PARFAIT...",
        "1|AUX RAMES GALERIENS...", "P|p4920|99,81", "@ROOM 16",
        "@ROOM 26", "@ROOM 25", "@ROOM 32", "@ROOM 21",
        ">VOIR BATEAU", "1|WA 'BLIEF ?", "1|QUE DITES-VOUS ?", "1|LA PIROGUE A DISPARU...",
        "1|LA PIROGUE A DISPARU...",
    })) << r.dump();
    // Drawn on the first visit only.
    EXPECT_EQ(r.count("P|p4910|99,81"), 1) << r.dump();
    // The two flags are independent: the crossing takes the pirogue away from room 21 but leaves
    // it marked as repaired.
    EXPECT_FALSE(r.flag("pirogueBehindLake"));
    EXPECT_TRUE(r.flag("pirogueRepaired"));
}
