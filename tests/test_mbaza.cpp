// Mbaza on foot, played headless: the flight home, the town and its
// neighbours, and the uncle's house with Isidore and the letter.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

// A start state in the given room; more is the rest of the JSON object.
PlayOptions in(int room, const std::string& more = "") {
    // The comma is added only when more has content, because a trailing comma would not be valid
    // JSON. in(5) gives {"currentRoom": 5}, and in(33, "\"hasTalisman\": true") puts ", " between
    // the two members. Pass more without braces and without a leading comma.
    return {.startState = "{\"currentRoom\": " + std::to_string(room) + (more.empty() ? "" : ", " + more) + "}"};
}


}  // namespace

// The flight always costs one Enter; the jacket adds one for the customs lines and extraPictures
// adds one for c0160, which gives the 1, 2 and 3 of the table. The third case has no ticket and
// still flies, so the ticket is not a condition.
TEST(Airfield, FlightHomeWaitsOnceForEachThingItShows) {
    struct Case { const char* state; int waits; bool jacketLines; bool extraPicture; } cases[] = {
        {R"("hasTicket": true)", 1, false, false},
        {R"("hasJacket": true, "hasTicket": true)", 2, true, false},
        {R"("hasJacket": true, "extraPictures": true)", 3, true, true},
    };
    for (const Case& c : cases) {
        std::string state = std::string(c.state) + R"(, "objectCount": 6)";
        // The first three commands must leave the player on the airfield without using an Enter.
        // Only PRENDRE AVION starts the flight, and it gets exactly the number of Enters in the
        // table.
        PlayResult r = play("DECOLLER\nENVOLER AVION\nENTRER BUREAU\nPRENDRE AVION\n" + enters(c.waits), in(5, state));
        EXPECT_TRUE(r.inOrder({"@ROOM 5", "P|c3800|75,2", "1|VOUS ETES SUR LE TERRAIN DE MBAZA...",
                               ">DECOLLER", "1|SANS PILOTE ?", ">ENVOLER AVION", "1|SANS PILOTE ?",
                               "1|FERME POUR CAUSE DE SIESTE...", ">PRENDRE AVION",
                               "1|PUISQUE VOUS AVEZ LE MAL DU PAYS", "2|ON VOUS RAMENE...", "@ROOM 0"}))
            << r.dump();
        // Comparing with the table's value checks both directions: the customs lines must appear
        // with the jacket and stay away without it.
        EXPECT_EQ(r.saw("1|LE DOUANIER ADORE VOTRE VESTE ET CA"), c.jacketLines) << r.dump();
        EXPECT_EQ(r.saw("2|VOUS EVITERA LA FOUILLE..."), c.jacketLines);
        EXPECT_EQ(r.saw("P|c0160|75,2"), c.extraPicture);
        // The flight takes the jacket and the ticket away, yet objectCount below stays at the 6 it
        // started with.
        EXPECT_FALSE(r.flag("hasJacket"));
        EXPECT_FALSE(r.flag("hasTicket"));
        EXPECT_EQ(r.number("objectCount"), 6);

        // One key fewer and the plane never leaves.
        PlayResult short_ = play("PRENDRE AVION\n" + enters(c.waits - 1), in(5, state));
        // For the first case this is enters(0), so the script stops right after the command.
        // Together with the run above it pins the number of waits from both sides.
        EXPECT_EQ(short_.status, KeysRanOut);
        EXPECT_FALSE(short_.saw("@ROOM 0")) << short_.dump();
    }
}

// The route is 5, 11, 12, 11, 33, 11, 34, 11 and back to 5. The S typed in the bush is refused and
// must not move the player, or the later compass letters would lead elsewhere.
TEST(Mbaza, WalkThroughTownBushAndQuarter) {
    PlayResult r = play(
        "AIDE\nN\nAIDE\nENTRER MAISON\nDONNER ARGENT\nE\nS\nAIDE\nFOUILLER PLANTE\nMANGER SERPENT\n"
        "AVALER\nCASSER SCORPION\nO\nO\nAIDE\nSONNER PORTE\nVOIR FENETRE\nFRAPPER PORTE\nE\nN\nS\nS\n",
        in(5));
    EXPECT_EQ(r.status, KeysRanOut);
    EXPECT_TRUE(r.inOrder({
        "1|L'AVENTURE COMMENCE...", "@ROOM 11", "P|c3900|75,2", "1|VOUS ETES A MBAZA...",
        "1|ICI IL FAUT SURVIVRE...", ">ENTRER MAISON", "1|CE NE SONT QUE DES FACADES EN", ">DONNER ARGENT",
        "@ROOM 12", "P|c4000|75,2", "1|VOUS VOILA DANS LA BROUSSE...", ">S", "1|VOUS NE POUVEZ ALLER PAR LA !",
        "1|ATTENTION A VOS MAUVAISES HABITUDES...", ">FOUILLER PLANTE", "1|UN SERPENT ET UN SCORPION S'Y BATTENT",
        ">MANGER SERPENT", "1|ICI, ON MANGE LES BAIES CUITES A LA", ">AVALER",
        "1|ICI, ON MANGE LES BAIES CUITES A LA", ">CASSER SCORPION", "1|IL VOUS PIQUE LE POUCE. CA FAIT MAL",
        "@ROOM 11", "@ROOM 33", "P|c4100|75,2", "1|VOUS ETES DANS LE QUARTIER DE TWENGA YE...",
        "1|LE JARDINIER AURAIT AIME...", ">SONNER PORTE", "1|IL N'Y A PAS DE SONNETTE...", ">VOIR FENETRE",
        "1|PAR LA FENETRE, VOUS VOYEZ UN SALON...", "2|UNE BOUTEILLE EST POSEE SUR UNE TABLE...",
        ">FRAPPER PORTE", "@ROOM 11", "@ROOM 34", "@ROOM 11", "@ROOM 5"}))
        << r.dump();
    EXPECT_EQ(r.number("currentRoom"), 5);
    // Searching the plant and talking about its animals must not count as picking anything up.
    EXPECT_EQ(r.number("objectCount"), 0);
}

// Both commands name the house, so the verb has to decide: SONNER gets the reply about the bell
// and ENTRER opens room 59.
TEST(Quarter, RingingBeatsEnteringAndEnteringSaysNothing) {
    PlayResult r = play("SONNER MAISON\nENTRER MAISON\n", in(33));
    EXPECT_TRUE(r.inOrder({">SONNER MAISON", "1|IL N'Y A PAS DE SONNETTE...", ">ENTRER MAISON", "@ROOM 59"}))
        << r.dump();
    // The ordered list alone would accept an extra visit. The count shows that ringing did not
    // lead inside as well.
    EXPECT_EQ(r.count("@ROOM 59"), 1);
}

// Before Isidore is called, reading, taking and greeting are all turned down. APPELER brings him
// with the letter, because the talisman is owned, and only LIRE LETTRE then opens room 40. RENDRE
// LETTRE leads back to the house, where both of his pictures are drawn again.
TEST(UncleHouse, TheTalismanEarnsTheLetterReadAndGivenBack) {
    PlayResult r = play(
        "ENTRER MAISON\nLIRE LETTRE\nPRENDRE LETTRE\nSALUER ISIDORE\nAPPELER ISIDORE\nPRENDRE LETTRE\n"
        "SALUER ISIDORE\nSORTIR\nDEMANDER LETTRE\nLIRE LETTRE\nAIDE\nVOIR LETTRE\nPLIER LETTRE\nRENDRE LETTRE\n"
        "QUITTER MAISON\n",
        in(33, R"("hasTalisman": true, "hasGlasses": true)"));
    EXPECT_EQ(r.status, KeysRanOut);
    EXPECT_TRUE(r.inOrder({
        "@ROOM 59", "P|c4200|75,2", "1|VOUS ETES DANS LA MAISON D'BORIVEL...", ">LIRE LETTRE", "1|QUELLE LETTRE ?",
        ">PRENDRE LETTRE", "1|LE FACTEUR N'EST PAS ENCORE PASSE...", ">SALUER ISIDORE", "1|IL N'EST PAS LA...",
        ">APPELER ISIDORE", "P|p4210|76,27", "P|p4201|121,27", "1|VOILA ISIDORE, L'ANCIEN GUIDE DE VOTRE",
        "2|ONCLE BORIVEL...IL TIENT UNE LETTRE...", ">PRENDRE LETTRE", "1|IL VEUT BIEN VOUS LA LAISSER LIRE...",
        ">SALUER ISIDORE", "1|IL VOUS MONTRE UNE LETTRE D'BORIVEL...", ">SORTIR", "1|QUELS ARGUMENTS AVEZ-VOUS ?",
        ">DEMANDER LETTRE", "1|QUELS ARGUMENTS AVEZ-VOUS ?", ">LIRE LETTRE", "@ROOM 40", "P|c4210|75,2",
        "1|UN PEU D'AIDE CA FAIT DU BIEN...", "1|N'OUBLIEZ PAS DE LA RENDRE...", ">VOIR LETTRE",
        "1|RIEN DE SPECIAL A SIGNALER...", ">PLIER LETTRE", ">RENDRE LETTRE", "@ROOM 59", "P|c4200|75,2",
        "P|p4210|76,27", "P|p4201|121,27", ">QUITTER MAISON", "@ROOM 33"}))
        << r.dump();
    EXPECT_TRUE(r.flag("isidorePresent"));
    // Giving the letter back restores it to him, so the flag is still set when the player leaves.
    EXPECT_TRUE(r.flag("isidoreHasLetter"));
    // Looking at the letter and folding it answer within room 40 and do not enter it a second
    // time.
    EXPECT_EQ(r.count("@ROOM 40"), 1);
}

// Leaving is harmless until Isidore has been called, which is why the house is left and entered
// once before HURLER. With him present and no talisman, the same QUITTER MAISON ends in room 10.
TEST(UncleHouse, WithoutTheTalismanIsidoreSendsYourHeadHome) {
    PlayResult r = play(
        "ENTRER MAISON\nQUITTER MAISON\nENTRER MAISON\nHURLER\nSALUER ISIDORE\nPRENDRE LETTRE\nLIRE LETTRE\n"
        "QUITTER MAISON\n" + enters(3),
        in(33, R"("hasGlasses": true)"));
    // The three Enters after the last command must be enough to finish the game.
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 59", ">QUITTER MAISON", "@ROOM 33", "@ROOM 59", ">HURLER", "P|p4210|76,27",
        "1|VOILA ISIDORE, L'ANCIEN GUIDE DE VOTRE", "2|ONCLE BORIVEL...IL SEMBLE NERVEUX...", ">SALUER ISIDORE",
        "1|IL N'AIME PAS LES INCONNUS...", "2|SURTOUT SANS TALISMAN...", "1|LE FACTEUR N'EST PAS ENCORE PASSE...",
        "1|QUELLE LETTRE ?", ">QUITTER MAISON", "1|IL NE RECONNAIT PAS EN VOUS LE NEVEU", "2|DE SON AMI BORIVEL...",
        "@ROOM 10", "1|IL POURRA ENVOYER VOTRE TETE...", "2|AU DIRECTEUR DE L'ASILE..."}))
        << r.dump();
    // p4201 is the picture that goes with the letter, so without the talisman only p4210 may be
    // drawn.
    EXPECT_FALSE(r.saw("P|p4201|121,27"));
    EXPECT_FALSE(r.flag("isidoreHasLetter"));
    EXPECT_FALSE(r.saw("@ROOM 40"));
}

// The drawing and the reading follow different state. Entering with the talisman draws p4201 at
// once, but isidoreHasLetter is not set in this start state, so LIRE LETTRE is refused until CRIER
// makes Isidore present the letter.
TEST(UncleHouse, TalismanBroughtLaterShowsTheLetterButIsidoreMustBeCalledAgain) {
    PlayResult r = play("LIRE LETTRE\nCRIER\nLIRE LETTRE\n",
                        in(59, R"("isidorePresent": true, "hasTalisman": true, "hasGlasses": true)"));
    EXPECT_TRUE(r.inOrder({"@ROOM 59", "P|c4200|75,2", "P|p4210|76,27", "P|p4201|121,27", ">LIRE LETTRE",
                           "1|QUELLE LETTRE ?", ">CRIER", "2|ONCLE BORIVEL...IL TIENT UNE LETTRE...",
                           ">LIRE LETTRE", "@ROOM 40"}))
        << r.dump();

    // Here the letter is already on offer and the glasses are what is lacking. The talisman still
    // lets the player leave for room 33 with Isidore in the house.
    PlayResult blind = play("LIRE LETTRE\nASSEOIR\nQUITTER MAISON\n",
                            in(59, R"("isidorePresent": true, "isidoreHasLetter": true, "hasTalisman": true)"));
    EXPECT_TRUE(blind.inOrder({">LIRE LETTRE", "1|VOUS N'AVEZ PAS VOS LUNETTES...", ">ASSEOIR",
                               "1|LE FAUTEUIL DE VOTRE ONCLE GRINCE", ">QUITTER MAISON", "@ROOM 33"}))
        << blind.dump();
    EXPECT_FALSE(blind.saw("@ROOM 40"));
}
