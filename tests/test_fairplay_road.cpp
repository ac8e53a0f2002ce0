// The winning road told in words: each success the screen alone did not
// show, each nudge toward what the player must think of next, and each point
// of no return, with what the player then types to go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

// One scene: its state and keys go to playFrom as they stand, and what comes back is matched
// against expected. Each row begins from its own state, so it must carry every flag and count its
// commands rely on, and rows can be added or moved without regard to their neighbours.
struct Step {
    // Printed on failure, but also searched by the test below: the row that contains "before the
    // treasure" gets one more check, so rewording it drops that check without a failure.
    const char* what;
    // Fields left out matter too: {"currentRoom":9} carries no token, which is why METTRE JETON is
    // answered with VOUS N'EN AVEZ PAS.
    const char* state;                  // start state
    // Each command ends with a line break. A further bare line break is a key for a message that
    // pauses, as after PRENDRE AVION.
    const char* keys;                   // what the player types
    // ">" opens a typed line, "1|" and "2|" are the two message lines, "P|" a picture with its
    // place, "@ROOM" the room entered. Other lines may stand between them, so the treasure row can
    // start at the answer to PRENDRE CASSETTE.
    std::vector<std::string> expected;  // lines in this order
};

// Some rows work as pairs that differ in what the state holds: room 16 with cagesOpened calls the
// cages empty, without it cages for animals. Change one of a pair only with the other in view.
const Step steps[] = {
    {"the coin return gives the token back with a line",
     R"({"currentRoom":8,"tokenRefundable":true,"tokenCount":1,"objectCount":1})", "PRESSER BOUTON\n",
     {">PRESSER BOUTON", "P|i1301|3,134", "1|CLING ! VOTRE JETON VOUS EST RENDU..."}},
    {"hanging up after an unanswered call: the token waits for its button",
     R"({"currentRoom":8,"handsetLifted":true,"tokenRefundable":true,"tokenCount":1,"objectCount":1})",
     "RACCROCHER TELEPHONE\nPRESSER BOUTON\n",
     {"1|CLIC...", "2|UN JETON ATTEND DANS LE MONNAYEUR...", "1|CLING ! VOTRE JETON VOUS EST RENDU..."}},
    {"out of tokens, the aunt is named", R"({"currentRoom":9})", "METTRE JETON\n",
     {">METTRE JETON", "1|VOUS N'EN AVEZ PAS...", "2|TANTE LEOPOLDINE EN A TOUJOURS..."}},
    {"and the aunt gives them", R"({"currentRoom":58})", "DEMANDER JETON\n",
     {">DEMANDER JETON", "1|JE LE RETIENDRAI SUR TON HERITAGE..."}},
    {"the aunt's money is for milk", R"({"currentRoom":58})", "DEMANDER ARGENT\n",
     {">DEMANDER ARGENT", "1|RIEN POUR RIEN, MON PETIT...", "2|MAIS POUR DU BON LAIT FRAIS, JE PAIE !"}},
    {"and milk brings the banknote",
     R"({"currentRoom":58,"hasBottle":true,"bottleHoldsMilk":true,"objectCount":1})", "DONNER LAIT\n",
     {">DONNER LAIT", "1|LEOPOLDINE VOUS LE PAYE A PRIX D'OR..."}},
    {"the boat's engine starts with a sound at the port",
     R"({"currentRoom":34,"hasPermit":true,"onBoard":true})", "DEMARRER MOTEUR\n",
     {">DEMARRER MOTEUR", "1|TEUF...TEUF...TEUF...", "P|p4330|131,3"}},
    {"the opened cages are empty, though still drawn", R"({"currentRoom":16,"cagesOpened":true})", "VOIR PRISON\n",
     {">VOIR PRISON", "1|ELLES SONT OUVERTES ET VIDES A PRESENT..."}},
    {"the shut cages are cages", R"({"currentRoom":16})", "VOIR PRISON\n",
     {">VOIR PRISON", "1|CE SONT DES CAGES D'ANIMAUX..."}},
    {"with the treasure, the hall's hint points home",
     R"({"currentRoom":27,"besideChest":true,"chestOpened":true,"padlockClosed":false})",
     "PRENDRE CASSETTE\nAIDE\n", {"1|VOUS VOILA RICHE...", ">AIDE", "1|IL NE RESTE PLUS QU'A RENTRER..."}},
    {"and again when the player comes back to the hall", R"({"currentRoom":27,"chestEmptied":true})", "AIDE\n",
     {">AIDE", "1|IL NE RESTE PLUS QU'A RENTRER..."}},
    {"the way home from MAKINA, as the boarding line suggests",
     R"({"currentRoom":2,"ashoreAtMakina":true,"anchoredAtMakina":true,"boatFuelled":true,
         "engineRunning":true,"hasTreasure":true})",
     "MONTER BATEAU\nLEVER ANCRE\nDESCENDRE FLEUVE\nS\n",
     {"1|BIENVENUE A BORD...", "2|LE FLEUVE DESCEND VERS MBAZA...", "1|C'EST UNE SAGE PRECAUTION...",
      ">DESCENDRE FLEUVE", "@ROOM 13", ">S", "@ROOM 34"}},
    {"the sleeping pilot at MBAZA: the plane is taken all the same", R"({"currentRoom":5,"hasTicket":true})",
     "ENTRER AVION\nPRENDRE AVION\n\n",
     {"1|LE PILOTE DORT... PRENEZ L'AVION QUAND", ">PRENDRE AVION", "1|PUISQUE VOUS AVEZ LE MAL DU PAYS", "@ROOM 0"}},
    {"boarding at MAKINA before the treasure says nothing of home",
     R"({"currentRoom":2,"ashoreAtMakina":true,"anchoredAtMakina":true})", "MONTER BATEAU\nAIDE\n",
     {"1|BIENVENUE A BORD...", ">AIDE", "1|AVEZ-VOUS PENSE AU RETOUR ?"}},
    {"the trough fills the watering can, whatever its joke says",
     R"({"currentRoom":45,"hasWateringCan":true,"objectCount":1})", "REMPLIR ARROSOIR\n",
     {"1|LAISSEZ-EN UN PEU POUR LA VACHE !", "2|VOTRE ARROSOIR EST PLEIN..."}},
    {"the tree of telegrams: one is looked at, then read",
     R"({"currentRoom":50,"hasWateringCan":true,"wateringCanEmpty":false,"hasGlasses":true,"objectCount":2})",
     "ARROSER PLANTE\nLIRE TELEGRAMME\nVOIR TELEGRAMME\nLIRE TELEGRAMME\n",
     {"2|TELEGRAMMES...", "1|REGARDEZ D'ABORD LES TELEGRAMMES...", "1|UN TELEGRAMME EST ADRESSEE A BORIVEL...",
      "1|CITOYEN BORIVEL / STOP"}},
    {"the padded room: the next line answers the riddle, and a word of patience serves once",
     R"({"currentRoom":23,"padStage":1})", "ATTENDRE\nPATIENTER\n",
     {">ATTENDRE", "1|VOUS L'AVEZ DEJA FAIT... LE PSY AIME", "2|QU'ON LUI MONTRE SA PATIENCE AUTREMENT.",
      ">PATIENTER", "1|UN PSY VIENT TESTER VOS FACULTES...", "2|REPONDEZ-LUI D'UN SEUL MOT..."}},
    {"the madman on the chest talks only to his equals, and the bed holds the hat",
     R"({"currentRoom":30})", "PARLER FOU\nDIRE ROI\nVOIR LIT\nVOIR ENTONNOIR\nMETTRE ENTONNOIR\n",
     {">PARLER FOU", "1|IL NE PARLE QU'A SES SEMBLABLES...", "2|VOUS AVEZ L'AIR BIEN TROP NORMAL !", ">DIRE ROI",
      "1|IL NE PARLE QU'A SES SEMBLABLES...", ">VOIR LIT", "2|UN ENTONNOIR TRAINE DESSUS...",
      "1|UN BEAU CHAPEAU POUR UN FOU...", "1|RECONNAISSANT UN COLLEGUE, LE FOU VOUS"}},
};

}  // namespace

TEST(FairPlayRoad, EverySuccessAndNudgeIsSaidAndLeadsOn) {
    // EXPECT rather than ASSERT, so that one broken scene does not keep the later ones from being
    // played.
    for (const Step& step : steps) {
        PlayResult r = playFrom(step.state, step.keys);
        EXPECT_TRUE(r.inOrder(step.expected)) << step.what << "\n" << r.dump();
        // inOrder cannot show that a line is absent. This row boards the same boat as the way
        // home, but without hasTreasure, so the line about MBAZA must not come.
        if (std::string(step.what).find("before the treasure") != std::string::npos) {
            EXPECT_FALSE(r.saw("2|LE FLEUVE DESCEND VERS MBAZA...")) << step.what;
        }
    }
}

// Leaving the hut with the phials touched but without the language and the
// cloth of the opaque one is the point of no return: the player hears it then.
TEST(FairPlayRoad, LeavingTheHutWithTheRoadLostSaysSoAndTheGoodWayDoesNot) {
    // The black phial is broken with the blue one undrunk. The first bare line break passes the
    // pause between its two messages; the two after QUITTER CASE pass the farewell and the
    // warning.
    PlayResult lost = playFrom(R"({"currentRoom":49})", "CASSER NOIRE\n\nQUITTER CASE\n\n\n");
    EXPECT_TRUE(lost.inOrder({">QUITTER CASE", "2|QUE DANS LA CASE...", "1|UN PRESSENTIMENT VOUS SAISIT : VOUS",
                              "@ROOM 57"}))
        << lost.dump();
    // Only BOIRE BLEU is new here, so the language alone decides between the two runs. With no
    // warning to read, leaving takes one key less.
    PlayResult kept = playFrom(R"({"currentRoom":49})", "BOIRE BLEU\nCASSER NOIRE\n\nQUITTER CASE\n\n");
    EXPECT_TRUE(kept.inOrder({">QUITTER CASE", "2|QUE DANS LA CASE...", "@ROOM 57"})) << kept.dump();
    // Needed beside the check above, which would also pass with the warning printed between the
    // farewell and room 57.
    EXPECT_FALSE(kept.saw("1|UN PRESSENTIMENT VOUS SAISIT : VOUS")) << kept.dump();
}
