// The motor boat, played headless: the port, the river, the falls, MAKINA
// and the way home down the river.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Plays the motor boat's journey through the port (room 34), the river (13), the falls (36) and
// Makina (2), and checks the transcript and the flags at the end. The flags for being aboard,
// engine, mooring, anchor and fuel decide how a command is answered, so start states set them
// directly and a test can begin in midstream. The ordered checks let other lines stand between
// their entries; after and typedAfter are there for what must follow directly or be typed next.
PlayOptions in(int room, const std::string& more = "") {
    return {.startState = "{\"currentRoom\": " + std::to_string(room) + (more.empty() ? "" : ", " + more) + "}"};
}


// The transcript line that follows the first occurrence of line.
std::string after(const PlayResult& r, const std::string& line) {
    // The whole line has to match, prefix and position included, and only its first occurrence
    // counts.
    auto at = std::find(r.lines.begin(), r.lines.end(), line);
    // A line that is absent or last gives an empty string, so the comparison in the test fails
    // instead of reading past the end. The end test comes first because at + 1 may not be formed
    // from the end iterator.
    return at == r.lines.end() || at + 1 == r.lines.end() ? std::string() : *(at + 1);
}

// The first line typed after the first occurrence of line.
std::string typedAfter(const PlayResult& r, const std::string& line) {
    // The search begins on the found line itself, so a line that starts with ">" would be returned
    // as its own answer. Callers pass a room line.
    auto at = std::find(r.lines.begin(), r.lines.end(), line);
    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test.
    for (; at != r.lines.end(); ++at)
        if (at->rfind(">", 0) == 0) return *at;
    // Reached when the line is absent or nothing was typed after it.
    return {};
}

// Fuel is left out on purpose: used as it stands, this is a boat running on an empty tank. Tests
// that need fuel append text beginning with a comma, since the members here have neither braces
// nor a trailing comma.
const char* const UnderWay = R"("onBoard": true, "engineRunning": true, "boatUntied": true)";

}  // namespace

// Fuelling, untying and starting are tried in all six orders. After one step N must still be
// refused, and after all three it must lead to the river.
TEST(Port, TheWayOutInEveryOrder) {
    const std::vector<std::string> steps = {"FAIRE PLEIN", "DEFAIRE AMARRE", "DEMARRER MOTEUR"};
    // next_permutation returns false once it has passed the last sorted order, so the list has to
    // start ascending. Starting from {1, 0, 2} would skip the first two orders.
    std::vector<int> order = {0, 1, 2};
    do {
        // For the order 0, 1, 2 this types FAIRE PLEIN, N, DEFAIRE AMARRE, DEMARRER MOTEUR, N. The
        // game starts in the town, room 11, so the first N is the walk to the port.
        std::string k = "N\nMONTER BATEAU\n" + steps[order[0]] + "\nN\n" + steps[order[1]] + "\n" +
                        steps[order[2]] + "\nN\n";
        PlayResult r = play(k, in(11, R"("hasPermit": true)"));
        EXPECT_EQ(r.status, KeysRanOut);
        EXPECT_TRUE(r.inOrder({"@ROOM 34", "P|c4300|75,2", "P|p4310|103,67", "P|p4350|284,123",
                               "1|VOUS ETES AU PORT DE MBAZA...", ">MONTER BATEAU", "1|IL EST A VOUS...", ">N",
                               "1|VOUS NE POUVEZ ALLER PAR LA !"}))
            << k << r.dump();
        // These replies come in a different order in each round, so they are only looked for and
        // not placed in the ordered list.
        EXPECT_TRUE(r.saw("1|IL FALLAIT Y PENSER...") && r.saw("P|p4360|284,123") &&
                    r.saw("1|C'EST UNE SAGE PRECAUTION...") && r.saw("P|p4330|131,3"))
            << r.dump();
        auto river = std::find(r.lines.begin(), r.lines.end(), "@ROOM 13");
        // An assertion that leaves the test is needed here, because the next line steps back from
        // river and reads through it.
        ASSERT_NE(river, r.lines.end()) << r.dump();
        // The room line must come straight after the command, so the departure passes without a
        // message.
        EXPECT_EQ(*(river - 1), ">N") << r.dump();
        // boatAtPort stays set while the boat is out on the river: it is cleared when the boat is
        // lost, not when the player sails.
        for (const char* flag : {"boatAtPort", "onBoard", "boatUntied", "boatFuelled", "engineRunning", "fuelBarrelUsed"})
            EXPECT_TRUE(r.flag(flag)) << flag;
    } while (std::next_permutation(order.begin(), order.end()));
}

// No permit is set, so boarding is refused, but the tank can be filled from the quay all the same.
// A second filling is turned down. ALLER NORD gets its own reply, unlike the bare letter N, which
// is refused as a direction.
TEST(Port, RefusalsFromTheQuayAndAFullTankForNothing) {
    PlayResult r = play(
        "QUITTER BATEAU\nAMARRER BATEAU\nDEMARRER MOTEUR\nARRETER MOTEUR\nVOIR BATEAU\nPRENDRE ESSENCE\n"
        "REMPLIR RESERVOIR\nMONTER BATEAU\nALLER NORD\nAIDE\n",
        in(34));
    EXPECT_TRUE(r.inOrder({">QUITTER BATEAU", "1|VOUS N'ETES PAS A BORD...", ">AMARRER BATEAU",
                           "1|VOUS N'ETES PAS A BORD ! ", ">DEMARRER MOTEUR", "1|IL N'EST PAS TELECOMMANDE...",
                           ">ARRETER MOTEUR", "1|JE NE VOIS PAS DE FUMEE...", ">VOIR BATEAU", "1|TARTEMPION II...",
                           ">PRENDRE ESSENCE", "1|IL FALLAIT Y PENSER...", "P|p4360|284,123",
                           ">REMPLIR RESERVOIR", "1|LE RESERVOIR VA DEBORDER...", ">MONTER BATEAU",
                           "1|IL N'EST PAS A VOUS...", ">ALLER NORD", "1|N'AVEZ-VOUS RIEN OUBLIE ?",
                           "1|AVEZ-VOUS UN BATEAU EN ETAT DE MARCHE ?"}))
        << r.dump();
    // The fuel stays in the boat even though the player never gets aboard.
    EXPECT_TRUE(r.flag("boatFuelled"));
    EXPECT_FALSE(r.flag("onBoard"));
    EXPECT_FALSE(r.flag("engineRunning"));
}

// While the boat is tied, the engine can be started and stopped without harm, and the player can
// step off and find the boat again. DEMARRER BATEAU works like DEMARRER MOTEUR, and ATTACHER
// BATEAU undoes DEFAIRE AMARRE.
TEST(Port, EngineAndMooringOnBoard) {
    PlayResult r = play(
        "MONTER BATEAU\nMONTER BATEAU\nS\nREPARER BATEAU\nDEMARRER MOTEUR\nARRETER MOTEUR\nDEMARRER BATEAU\n"
        "DEFAIRE AMARRE\nLARGUER AMARRES\nATTACHER BATEAU\nN\nQUITTER BATEAU\nS\nN\n",
        in(34, R"("hasPermit": true)"));
    EXPECT_EQ(r.status, KeysRanOut);
    EXPECT_TRUE(r.inOrder({
        "1|IL EST A VOUS...", ">MONTER BATEAU", "1|VOUS ETES DEJA A BORD ! ARRETEZ L'ALCOOL...", ">S",
        "1|VOUS NE POUVEZ ALLER PAR LA !", ">REPARER BATEAU", "1|IL EST AMARRE...", ">DEMARRER MOTEUR",
        "P|p4330|131,3", ">ARRETER MOTEUR", "1|HEUREUSEMENT QU'IL EST AMARRE...", "P|p4340|131,3",
        ">DEMARRER BATEAU", "P|p4330|131,3", ">DEFAIRE AMARRE", "1|C'EST UNE SAGE PRECAUTION...",
        ">LARGUER AMARRES", "1|C'EST DEJA FAIT...", ">ATTACHER BATEAU", "1|C'EST UNE SAGE PRECAUTION...",
        // Tied again, the compass still offers N, but the boat stays.
        ">N", "1|N'AVEZ-VOUS RIEN OUBLIE ?", ">QUITTER BATEAU", "1|VOUS VOILA A TERRE...", "@ROOM 11",
        // Back with the engine still running: the tank counts as used.
        "@ROOM 34", "P|p4310|103,67", "P|p4330|131,3", "P|p4350|284,123"}))
        << r.dump();
    // The text comes before the picture p4330, a sequence the ordered list above does not pin
    // down.
    EXPECT_EQ(after(r, ">DEMARRER MOTEUR"), "1|TEUF...TEUF...TEUF...");
    EXPECT_TRUE(r.flag("boatAtPort"));
    EXPECT_TRUE(r.flag("engineRunning"));
    EXPECT_FALSE(r.flag("boatUntied"));
    // The barrel was not touched in this run, so coming back to the port still offers it.
    EXPECT_TRUE(r.flag("fuelOnOffer"));
    // Coming back on foot leaves only the way to the town, although the engine is running; the
    // earlier N belonged to being aboard.
    EXPECT_EQ(r.text("exitLetters"), "S");
}

// With the mooring undone, stopping the engine carries the boat to the falls at once. The room
// line follows the command directly, so there is neither a message nor a pause, and the player is
// still aboard.
TEST(Port, StoppingAnUntiedBoatSweepsYouToTheFalls) {
    PlayResult r = play("MONTER BATEAU\nDEMARRER MOTEUR\nDEFAIRE AMARRE\nETEINDRE MOTEUR\n", in(34, R"("hasPermit": true)"));
    EXPECT_EQ(after(r, ">ETEINDRE MOTEUR"), "@ROOM 36") << r.dump();
    EXPECT_FALSE(r.flag("engineRunning"));
    EXPECT_TRUE(r.flag("onBoard"));
}

// The first run unties the boat from the quay with nobody aboard, and it drifts off at once. Each
// later command that names the boat, its engine or its fuel must then answer that there is none.
TEST(Port, EachWayToLoseTheBoat) {
    PlayResult quay = play(
        "DEFAIRE AMARRE\nDEFAIRE AMARRE\nMONTER BATEAU\nDEMARRER MOTEUR\nFAIRE PLEIN\nVOIR BATEAU\nS\nN\n",
        in(34, R"("hasPermit": true)"));
    EXPECT_TRUE(quay.inOrder({">DEFAIRE AMARRE", "1|SI CA VOUS AMUSE...", "2|MAIS LE BATEAU S'EN VA...",
                              "P|p4320|103,59", "P|p4340|131,3", ">DEFAIRE AMARRE",
                              "1|UN PORT SANS BATEAU C'EST TRISTE...", ">MONTER BATEAU",
                              "1|UN PORT SANS BATEAU C'EST TRISTE...", ">DEMARRER MOTEUR",
                              "1|JE NE VOIS PAS DE BATEAU...", ">FAIRE PLEIN", "1|POLLUEUR...", ">VOIR BATEAU",
                              "1|PAS DE BATEAU...", "@ROOM 11", "@ROOM 34", "P|c4300|75,2", "P|p4350|284,123"}))
        << quay.dump();
    // The ordered list cannot show that something is absent. Counting one drawing of p4310 proves
    // that the second visit to the port draws no boat.
    EXPECT_EQ(quay.count("P|p4310|103,67"), 1);
    EXPECT_FALSE(quay.flag("boatAtPort"));

    // Stepping off an untied boat: it leaves under power, and the quay
    // offers no way north on foot.
    PlayResult ashore = play("MONTER BATEAU\nDEMARRER MOTEUR\nDEFAIRE AMARRE\nQUITTER BATEAU\nALLER NORD\nN\nS\nN\n",
                             in(34, R"("hasPermit": true)"));
    EXPECT_TRUE(ashore.inOrder({">QUITTER BATEAU", "1|VOUS VOILA SUR TERRE...", "2|MAIS LE BATEAU N'EST PAS AMARRE...",
                                "P|p4320|103,59", "P|p4340|131,3", ">ALLER NORD", "1|N'AVEZ-VOUS RIEN OUBLIE ?", ">N",
                                "1|VOUS NE POUVEZ ALLER PAR LA !", "@ROOM 11", "@ROOM 34", "P|c4300|75,2",
                                "P|p4350|284,123"}))
        << ashore.dump();
    // The boat and its smoke were each drawn once, before it left. On the way back from the town
    // neither may return, even though the engine was running when the boat went.
    EXPECT_EQ(ashore.count("P|p4310|103,67"), 1);
    EXPECT_EQ(ashore.count("P|p4330|131,3"), 1);
    // Neither ALLER NORD nor N may reach the river once the player is on foot.
    EXPECT_FALSE(ashore.saw("@ROOM 13"));
    EXPECT_FALSE(ashore.flag("boatAtPort"));
    EXPECT_FALSE(ashore.flag("onBoard"));
}

// QUITTER BATEAU in midstream must not end the journey, or ALLER EST would not reach Makina.
TEST(River, FuelTakesYouToMakinaWithoutAWord) {
    PlayResult r = play("AIDE\nN\nQUITTER BATEAU\nALLER EST\n", in(13, std::string(UnderWay) + R"(, "boatFuelled": true)"));
    EXPECT_TRUE(r.inOrder({"@ROOM 13", "P|c4400|75,2", "1|VOUS ETES SUR LE FLEUVE MAPILLI...",
                           "1|N'ECOUTEZ PAS TOURNESOL...", ">N", "1|VOUS NE POUVEZ ALLER PAR LA !"}))
        << r.dump();
    // An ordered check would accept a message in between; this one demands that the room follows
    // the command directly.
    EXPECT_EQ(after(r, ">ALLER EST"), "@ROOM 2") << r.dump();
}

// Going east without fuel uses three Enters before the falls appear. There the engine is still
// reported as working, but ACCELERER drowns the player because the tank is empty. The last four
// Enters are two for that command and two for the death screen.
TEST(River, AnEmptyTankCoughsThreeTimesThenTheFallsDrownYou) {
    PlayResult r = play("E\n" + enters(3) + "DEMARRER MOTEUR\nACCELERER\n" + enters(4), in(13, UnderWay));
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({">E", "1|LE MOTEUR CAFOUILLE...", "P|p4410|123,3", "1|IL S'ARRETE ! EST-CE LA PANNE SECHE ?",
                           "P|p4420|123,3", "2|LE COURANT VOUS ENTRAINE...", "@ROOM 36", "P|c4500|75,2",
                           "1|LE GRONDEMENT DES CHUTES COUVRE LE", "2|MURMURE DE VOS DERNIERES PRIERES...",
                           ">DEMARRER MOTEUR", "1|LE MOTEUR FONCTIONNE PARFAITEMENT...", ">ACCELERER",
                           "1|HELAS VOS EFFORTS SONT VAINS...", "2|...PRIEZ...", "@ROOM 10", "1|GLOU...GLOU...",
                           "2|GLOU...GLOU...GLOU..."}))
        << r.dump();
    // The first thing typed at the falls has to be the command itself, which shows that the three
    // Enters were used up on the way there.
    EXPECT_EQ(typedAfter(r, "@ROOM 36"), ">DEMARRER MOTEUR") << r.dump();
}

// With fuel, MONTER COURANT and FONCER both climb back from the falls to the river. The barrel was
// used before the run began, so the port shows p4360 and refuses to fill the tank. N still leads
// out, since fuel is not a condition for leaving the port.
TEST(River, WestToTheFallsAndBackUpstreamToAnEmptyBarrel) {
    PlayResult r = play("O\nMONTER COURANT\nO\nFONCER\nS\nFAIRE PLEIN\nN\n",
                        in(13, std::string(UnderWay) + R"(, "boatFuelled": true, "fuelBarrelUsed": true)"));
    EXPECT_EQ(r.status, KeysRanOut);
    EXPECT_EQ(after(r, ">O"), "@ROOM 36");
    EXPECT_TRUE(r.inOrder({"@ROOM 36", ">MONTER COURANT", "@ROOM 13", ">O", "@ROOM 36", ">FONCER", "@ROOM 13", ">S",
                           "@ROOM 34", "P|p4310|103,67", "P|p4330|131,3", "P|p4360|284,123", ">FAIRE PLEIN",
                           "1|LE CARBURANT EST RATIONNE...", "2|REVENEZ DANS UN MOIS...OU DEUX...", ">N", "@ROOM 13"}))
        << r.dump();
    // Both climbs succeeded, so the tank was still good at the falls; it counts as spent only
    // after that.
    EXPECT_FALSE(r.flag("boatFuelled"));
    EXPECT_FALSE(r.flag("fuelOnOffer"));
}

// Three things lead to drowning here: using or starting the engine with an empty tank, dropping
// the anchor, and going into the water. The last two kill even with fuel in the tank.
TEST(Falls, EveryWayToDrown) {
    // waits counts only the pauses of the command's own message, two for the engine and swimming
    // cases and one for the anchor.
    struct Case { const char* state; const char* command; std::vector<std::string> lines; int waits; } cases[] = {
        {UnderWay, "ACCELERER", {"1|HELAS VOS EFFORTS SONT VAINS...", "2|...PRIEZ..."}, 2},
        {UnderWay, "MONTER COURANT", {"1|HELAS VOS EFFORTS SONT VAINS...", "2|...PRIEZ..."}, 2},
        {R"("onBoard": true)", "DEMARRER MOTEUR",
         {"1|HELAS LES RESERVOIRS SONT VIDES...", "2|TRISTE MAIS VRAI...A PLUS TARD..."}, 2},
        {R"("onBoard": true, "boatFuelled": true)", "ANCRER BATEAU", {"1|HELAS ! LE COURANT EST TROP FORT..."}, 1},
        {R"("onBoard": true, "engineRunning": true, "boatFuelled": true)", "METTRE ANCRE",
         {"1|HELAS ! LE COURANT EST TROP FORT..."}, 1},
        {UnderWay, "NAGER", {"1|MEME AVEC VOTRE BOUEE...", "2|                        ...PRIEZ..."}, 2},
        {UnderWay, "PLONGER RIVIERE", {"1|MEME AVEC VOTRE BOUEE...", "2|                        ...PRIEZ..."}, 2},
        {UnderWay, "SAUTER EAU", {"1|MEME AVEC VOTRE BOUEE...", "2|                        ...PRIEZ..."}, 2},
        {R"("onBoard": true, "boatFuelled": true)", "QUITTER BATEAU",
         {"1|MEME AVEC VOTRE BOUEE...", "2|                        ...PRIEZ..."}, 2},
    };
    for (const Case& c : cases) {
        // The room's own waits, then the two of the death screen.
        PlayResult r = play(std::string(c.command) + "\n" + enters(c.waits + 2), in(36, c.state));
        EXPECT_EQ(r.status, 0) << c.command << r.dump();
        // The list is the typed command, then its message, then the death screen, so the message
        // must come before room 10.
        std::vector<std::string> expected = {std::string(">") + c.command};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        for (const char* l : {"@ROOM 10", "1|GLOU...GLOU...", "2|GLOU...GLOU...GLOU..."}) expected.push_back(l);
        EXPECT_TRUE(r.inOrder(expected)) << c.command << r.dump();
        // With one Enter fewer the game must still be waiting, which makes the count exact. For
        // the anchor, three Enters end the game and two do not.
        EXPECT_EQ(play(std::string(c.command) + "\n" + enters(c.waits + 1), in(36, c.state)).status, KeysRanOut) << c.command;
    }
}

// With fuel in the tank, DEMARRER MOTEUR does not drown the player as it does with an empty one,
// and ACCELERER only draws a remark about rowing. SAUTER RIVE does not kill either, unlike SAUTER
// EAU in the table above.
TEST(Falls, FuelWithoutTheEngineLeavesYouWaiting) {
    PlayResult r = play("AIDE\nDEMARRER MOTEUR\nACCELERER\nSAUTER RIVE\nS\n", in(36, R"("onBoard": true, "boatFuelled": true)"));
    EXPECT_EQ(r.status, KeysRanOut);
    EXPECT_TRUE(r.inOrder({"1|SAINT-BOLIDAN PRIEZ POUR NOUS...", ">DEMARRER MOTEUR", "1|C'EST LE MOMENT DE FONCER...",
                           ">ACCELERER", "1|EN RAMANT PEUT-ETRE ?", ">SAUTER RIVE", ">S",
                           "1|VOUS NE POUVEZ ALLER PAR LA !"}))
        << r.dump();
    EXPECT_EQ(r.number("currentRoom"), 36);
    // The start command leaves this flag clear here, which fits ACCELERER being answered as if
    // there were no engine.
    EXPECT_FALSE(r.flag("engineRunning"));
}

// The boat has to be anchored before the engine is stopped or the player goes ashore. DESCENDRE
// depends on its noun: FLEUVE means sailing away, TERRE means stepping off.
TEST(Makina, AnchorEngineAndShoreBeforeTheForest) {
    PlayResult r = play(
        "E\nN\nMONTER BATEAU\nLEVER ANCRE\nDEMARRER MOTEUR\nANCRER BATEAU\nMETTRE ANCRE\nDESCENDRE FLEUVE\n"
        "ARRETER MOTEUR\nDESCENDRE FLEUVE\nDESCENDRE TERRE\nDEMARRER MOTEUR\nARRETER MOTEUR\nQUITTER BATEAU\n"
        "DESCENDRE FLEUVE\nAIDE\nN\n",
        in(13, std::string(UnderWay) + R"(, "boatFuelled": true)"));
    // The two refusals of DESCENDRE FLEUVE show the order of the checks. With the anchor down and
    // the engine running, the reply is about something forgotten; once the engine is off, it is
    // about the oars, although the anchor is still down. So the engine is looked at first.
    EXPECT_TRUE(r.inOrder({
        "@ROOM 2", "P|c4600|75,2", "P|P4610|87,80", "P|p4650|76,47", "1|VOUS ETES A MAKINA...", ">N",
        "1|VOUS NE POUVEZ ALLER PAR LA !", ">MONTER BATEAU", "1|COMMENT FAIRE ?", ">LEVER ANCRE",
        "1|C'EST DEJA FAIT...", ">DEMARRER MOTEUR", "1|LE MOTEUR TOURNE DEJA...", ">ANCRER BATEAU",
        "1|C'EST UNE SAGE PRECAUTION...", "P|p4630|138,106", ">METTRE ANCRE", "1|C'EST DEJA FAIT...",
        ">DESCENDRE FLEUVE", "1|N'AVEZ-VOUS RIEN OUBLIE ?", ">ARRETER MOTEUR",
        "1|HEUREUSEMENT QU'IL EST A L'ANCRE...", "P|p4660|76,47", ">DESCENDRE FLEUVE", "1|AVEC LES RAMES  ?",
        ">DESCENDRE TERRE", "1|HEUREUSEMENT QU'IL EST ANCRE...", ">DEMARRER MOTEUR",
        "1|LE BATEAU N'EST PAS TELECOMMANDE...", ">ARRETER MOTEUR", "1|COMMENT FAITES-VOUS CA SANS ETRE",
        "2|SUR LE BATEAU...", ">QUITTER BATEAU", "1|VOUS N'ETES PAS A BORD...", ">DESCENDRE FLEUVE",
        "1|VOUS N'ETES PAS A BORD DU BATEAU...", "1|AVEZ-VOUS PENSE AU RETOUR ?", ">N", "@ROOM 26"}))
        << r.dump();
    // LEVER ANCRE was typed before the anchor had been dropped, so it may only answer that this is
    // done and must draw nothing.
    EXPECT_FALSE(r.saw("P|p4640|138,106"));
    EXPECT_TRUE(r.flag("boatAtMakina"));
    EXPECT_TRUE(r.flag("anchoredAtMakina"));
    EXPECT_TRUE(r.flag("ashoreAtMakina"));
    EXPECT_FALSE(r.flag("onBoard"));
    // Arriving and stopping at Makina does not use up the fuel needed for the way back.
    EXPECT_TRUE(r.flag("boatFuelled"));
}

// The boat is lost by stepping off without anchoring, by raising the anchor from the shore, or by
// stopping the engine while it is not anchored. In the first two cases the player is left on land
// and can go on to the forest; in the third the current takes the player along.
TEST(Makina, EachWayToLoseTheBoat) {
    const std::string aboard = R"("onBoard": true, "engineRunning": true, "boatFuelled": true)";
    PlayResult off = play(
        "QUITTER BATEAU\nMONTER BATEAU\nANCRER BATEAU\nDEMARRER MOTEUR\nARRETER MOTEUR\nDESCENDRE FLEUVE\nN\n",
        in(2, aboard));
    EXPECT_TRUE(off.inOrder({">QUITTER BATEAU", "1|VOUS AURIEZ PU L'AMARRER...", "P|p4660|76,47", "P|p4620|87,80",
                             ">MONTER BATEAU", "1|COMMENT FAIRE ?", ">ANCRER BATEAU",
                             "1|UN PORT SANS BATEAU C'EST TRISTE...", ">DEMARRER MOTEUR",
                             "1|JE NE VOIS PAS DE BATEAU...", ">ARRETER MOTEUR", "1|LE BATEAU N'EST PAS ICI...",
                             ">DESCENDRE FLEUVE", "1|JE NE VOIS PAS DE BATEAU...", ">N", "@ROOM 26"}))
        << off.dump();
    // The picture must follow the first message line directly, so no second text line may come
    // between them.
    EXPECT_EQ(after(off, "1|VOUS AURIEZ PU L'AMARRER..."), "P|p4660|76,47");
    EXPECT_FALSE(off.flag("boatAtMakina"));
    // This boat left under power, and the flag stays set without a boat; ARRETER MOTEUR typed
    // afterwards does not clear it. Code that reads engineRunning therefore has to look at
    // boatAtMakina too.
    EXPECT_TRUE(off.flag("engineRunning"));
    EXPECT_TRUE(off.flag("boatFuelled"));

    // The anchor is raised from the shore while the engine runs. Unlike stepping off, this clears
    // the engine flag together with the two flags for the boat and its anchor.
    PlayResult raised = play("LEVER ANCRE\nMONTER BATEAU\nENLEVER ANCRE\nN\n",
                             in(2, R"("ashoreAtMakina": true, "anchoredAtMakina": true, "engineRunning": true)"));
    EXPECT_TRUE(raised.inOrder({"P|P4610|87,80", "P|p4650|76,47", "P|p4630|138,106", ">LEVER ANCRE",
                                "1|SI CA VOUS AMUSE...", "2|MAIS LE BATEAU S'EN VA...", "P|p4640|138,106",
                                "P|p4660|76,47", "P|p4620|87,80", ">MONTER BATEAU", "1|COMMENT FAIRE ?",
                                ">ENLEVER ANCRE", "1|UN PORT SANS BATEAU C'EST TRISTE...", "@ROOM 26"}))
        << raised.dump();
    for (const char* flag : {"boatAtMakina", "anchoredAtMakina", "engineRunning"}) EXPECT_FALSE(raised.flag(flag)) << flag;
    // Back from the forest: empty water, and no smoke over it from the
    // engine that left running with the boat.
    PlayResult back = play("", in(2, R"("ashoreAtMakina": true, "boatAtMakina": false, "engineRunning": true)"));
    // boatAtMakina has to be given as false in this state, because the run above leaves it out and
    // does show the boat.
    EXPECT_FALSE(back.saw("P|P4610|87,80")) << back.dump();
    EXPECT_FALSE(back.saw("P|p4650|76,47"));
    // On foot only the way to the forest is offered, whether or not the boat is still there.
    EXPECT_EQ(back.text("exitLetters"), "N");

    // The bare Enter after ARRETER MOTEUR answers the pause before the boat reaches the falls. The
    // four at the end cover the two pauses of ACCELERER and the two of the death screen.
    PlayResult stopped = play("ARRETER MOTEUR\n\nACCELERER\n" + enters(4), in(2, aboard));
    EXPECT_EQ(stopped.status, 0) << stopped.dump();
    EXPECT_TRUE(stopped.inOrder({">ARRETER MOTEUR", "1|VOUS AURIEZ PU L'AMARRER...", "2|CAR LE COURANT L'ENTRAINE...",
                                 "P|p4660|76,47", "P|p4620|87,80", "@ROOM 36", ">ACCELERER",
                                 "1|HELAS VOS EFFORTS SONT VAINS...", "@ROOM 10"}))
        << stopped.dump();
    // Had the drift not used up the bare Enter, the first thing typed at the falls would not be
    // this command.
    EXPECT_EQ(typedAfter(stopped, "@ROOM 36"), ">ACCELERER");
    EXPECT_FALSE(stopped.flag("boatAtMakina"));
}

// The return has an order of its own: board, start the engine, raise the anchor, sail, and at the
// port tie up before stopping the engine. Stopping it first would sweep the boat to the falls,
// because the mooring has been undone since the departure. From the quay the way leads through
// rooms 11 and 5 to the plane, which needs one Enter since there is no jacket.
TEST(Makina, TheWayHomeDownTheRiver) {
    PlayResult r = play(
        "MONTER BATEAU\nN\nDESCENDRE FLEUVE\nDEMARRER MOTEUR\nLEVER ANCRE\nDESCENDRE FLEUVE\nS\nAMARRER BATEAU\n"
        "ARRETER MOTEUR\nQUITTER BATEAU\nS\nS\nPRENDRE AVION\n\n",
        in(2, R"("ashoreAtMakina": true, "anchoredAtMakina": true, "boatFuelled": true, "boatUntied": true,)"
              R"( "fuelBarrelUsed": true, "hasPermit": true, "hasTreasure": true)"));
    // The smoke p4330 is drawn at the port because the boat arrives under power, and p4360 shows
    // the barrel that was already used.
    EXPECT_TRUE(r.inOrder({
        "@ROOM 2", "P|P4610|87,80", "P|p4630|138,106", ">MONTER BATEAU", "1|BIENVENUE A BORD...", ">N",
        "1|VOUS NE POUVEZ ALLER PAR LA !", ">DESCENDRE FLEUVE", "1|AVEC LES RAMES  ?", ">DEMARRER MOTEUR",
        "1|TEUF...TEUF...TEUF...", "P|p4650|76,47", ">LEVER ANCRE", "1|C'EST UNE SAGE PRECAUTION...",
        "P|p4640|138,106", ">DESCENDRE FLEUVE", "@ROOM 13", ">S", "@ROOM 34", "P|p4310|103,67", "P|p4330|131,3",
        "P|p4360|284,123", ">AMARRER BATEAU", "1|C'EST UNE SAGE PRECAUTION...", ">ARRETER MOTEUR",
        "1|HEUREUSEMENT QU'IL EST AMARRE...", ">QUITTER BATEAU", "1|VOUS VOILA A TERRE...", "@ROOM 11", "@ROOM 5",
        ">PRENDRE AVION", "@ROOM 0"}))
        << r.dump();
    // With the engine off, the anchor's picture comes straight after the boat's and no smoke is
    // drawn between them. The search compares whole strings, so the capital P in P4610 has to
    // stay.
    EXPECT_EQ(after(r, "P|P4610|87,80"), "P|p4630|138,106");  // the engine is cold on arrival
    // The flight home takes the jacket and the ticket, but the treasure must come through it.
    EXPECT_TRUE(r.flag("hasTreasure"));
    // The boat was tied up before the engine was stopped, so it is still at the quay when the
    // player flies home.
    EXPECT_TRUE(r.flag("boatAtPort"));
}
