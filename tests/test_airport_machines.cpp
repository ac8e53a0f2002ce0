// The token machines played through: the photo booth and the razor that share
// one credit, and the telephone with its solving sequence and its traps.
#include <gtest/gtest.h>

#include "harness.h"
#include "screen/layout.h"
#include "platform/png_io.h"

namespace {


}  // namespace

// The first token pays for the photos. The second is put in just before leaving the booth and
// stays as credit, which the razor in room 9 then uses up; that is why the second RASER BARBE is
// refused and a third METTRE JETON finds no token.
TEST(AirportMachines, PhotoBoothTokenShavesInTheToilets) {
    PlayResult r = play(
        "ENTRER STAND\n"
        "N\n"
        "LIRE MODE\n"
        "PRESSER BOUTON\n"
        "VOIR PHOTO\n"
        "METTRE JETON\n"
        "PRESSER BOUTON\n"
        "AIDE\n"
        "VOIR PHOTO\n"
        "METTRE JETON\n"
        "QUITTER STAND\n"
        "VOIR PHOTO\n"
        "PRENDRE PHOTO\n"
        "E\n"
        "VOIR MIROIR\n"
        "RASER BARBE\n"
        "VOIR MIROIR\n"
        "RASER BARBE\n"
        "METTRE JETON\n",
        {.startState = R"({"currentRoom": 0, "corpseInStand": false, "standClosed": false,
                           "tokenCount": 2, "objectCount": 5})"});
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 14", "1|VOUS ETES DANS LA CABINE PHOTO...", "1|VOUS NE POUVEZ ALLER PAR LA !",
        "1|VOUS N'AVEZ PAS VOS LUNETTES...!", "1|VOUS ALLEZ VOUS USER LE DOIGT...", "1|FAITES-LES D'ABORD...",
        "1|ATTENTION LE PETIT OISEAU VA SORTIR...", "1|VOS PHOTOS VOUS ATTENDENT DEHORS...",
        "1|ENCORE DE LA PELLICULE GACHEE...", "1|ELLES SONT DEHORS...",
        "1|ATTENTION LE PETIT OISEAU VA SORTIR...",
        "@ROOM 0", "1|ELLES SONT RATEES...", "1|VOYEZ LES REVUES, ELLES EN SONT PLEINES...",
        "@ROOM 9", "1|UN BARBU VOUS REGARDE !", "1|VOUS VOILA AVEC UN VISAGE DE BEBE...",
        "1|UN CHIMPANZE VOUS REGARDE !", "1|RIEN N'EST POUR RIEN...", "1|VOUS N'EN AVEZ PAS..."}))
        << r.dump();
    EXPECT_EQ(r.number("tokenCount"), 0);
    // Two tokens spent out of five objects leave three: the spoilt photos are not counted as
    // something carried.
    EXPECT_EQ(r.number("objectCount"), 3);
    EXPECT_FALSE(r.flag("hasBeard"));
    EXPECT_FALSE(r.flag("tokenInserted"));
    EXPECT_FALSE(r.flag("photosWaiting"));
}

// The blank line in the script is the key that brings the second half of the notice. SOURIRE must
// then arrive whole as the next command, with none of its letters eaten by the wait. The glasses
// are needed, since without them LIRE MODE is refused.
TEST(AirportMachines, ReadingTheBoothNoticeWaitsForAKeyBetweenItsHalves) {
    PlayResult r = play("LIRE MODE\n\nSOURIRE\n",
                        {.startState = R"({"currentRoom": 14, "hasGlasses": true})"});
    EXPECT_TRUE(r.inOrder({"1|REGLEZ LA HAUTEUR DU SIEGE, METTEZ UN", "2|UN JETON, APPUYEZ SUR LE BOUTON... ",
                           "1|SOURIEZ...", "2|VOS PHOTOS DEHORS, DANS 5 MINUTES...", ">SOURIRE"}))
        << r.dump();
}

// Each token buys one conversation. Asking for the asylum gives its number and ends the first, so
// a second DEMANDER ASILE gets no answer until another token is in. Picture P3440 goes with
// credit, p3430 with a lifted telephone without it, and p3420 with the telephone hung up.
TEST(AirportMachines, TelephoneSolvingSequenceMakesTheAppointment) {
    PlayResult r = play(
        "PRENDRE TELEPHONE\n"
        "METTRE JETON\n"
        "FORMER 27\n"
        "DEMANDER ASILE\n"
        "DEMANDER ASILE\n"
        "METTRE JETON\n"
        "FORMER 25578\n"
        "PRENDRE RENDEZ-VOUS\n"
        "METTRE TELEPHONE\n"
        "QUITTER CABINE\n",
        {.startState = R"({"currentRoom": 8, "tokenCount": 2, "objectCount": 2})"});
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 8", "P|c3400|75,2", "P|p3420|86,38", "1|VOUS ETES DANS LA CABINE TELEPHONIQUE...",
        "1|NE LE LECHEZ PAS... ", "P|c3400|75,2", "P|p3430|124,25",
        "1|CLING CLANG...", "2|SOYEZ BREF...", "P|P3440|124,25",
        "1|TAPEZ LA COMMANDE \"DEMANDER\",", "2|SUIVIE DU NOM DE L'ABONNE...",
        "1|LE NUMERO DE TELEPHONE DE L'ASILE", "2|EST LE 25578...CLAC !", "P|p3430|124,25",
        "1|ADRESSEZ-VOUS AUX RENSEIGNEMENTS", "2|ILS VOUS RENSEIGNERONT...",
        "1|CLING CLANG...", "P|P3440|124,25",
        "1|ALLO ! ICI LE SECRETARIAT DE L'ASILE", "2|A. GLAUZ...",
        "1|NOUS PREVENONS LE GARDIEN, ", "2|PASSEZ QUAND VOUS VOULEZ...CLAC !", "P|p3430|124,25",
        "P|p3420|86,38", "1|CLIC...", "@ROOM 0"}))
        << r.dump();
    EXPECT_TRUE(r.flag("asylumAppointment"));
    EXPECT_TRUE(r.flag("asylumLineOpen"));  // the appointment ends the credit, not the line
    EXPECT_FALSE(r.flag("enquiriesLineOpen"));
    EXPECT_EQ(r.number("tokenCount"), 0);
    EXPECT_EQ(r.number("objectCount"), 0);

    // A token left in another machine is credit here too.
    PlayResult credit = play("PRENDRE TELEPHONE\nFORMER 27\n",
                             {.startState = R"({"currentRoom": 8, "tokenInserted": true})"});
    // FORMER 27 is answered although no METTRE JETON was typed: the credit came in with the start
    // state.
    EXPECT_TRUE(credit.saw("1|TAPEZ LA COMMANDE \"DEMANDER\",")) << credit.dump();
    // With credit present, lifting the telephone must not show the picture of a telephone without
    // credit.
    EXPECT_FALSE(credit.saw("P|p3430|124,25"));
}

// The tokens go 1, then 2 by the refund, 1 after the one wasted with the telephone hung up, 0 for
// the first call, 1 by the second refund and 0 for the last call. FORMER 25578 is cut off here,
// where DEMANDER ASILE has not come before it as it does in the solving sequence.
TEST(AirportMachines, TelephoneTrapsWasteTokensAndTheCoinReturnGivesOneBack) {
    std::string folder = freshFolder("phone");
    PlayResult r = play(
        "PRESSER BOUTON\n"
        "{SHOT " + folder + "/two.png}\\\n"
        "METTRE JETON\n"
        "{SHOT " + folder + "/one.png}\\\n"
        "FORMER 25578\n"
        "PRENDRE TELEPHONE\n"
        "PRENDRE TELEPHONE\n"
        "FORMER 27\n"
        "QUITTER CABINE\n"
        "METTRE JETON\n"
        "FORMER 99\n"
        "FORMER 27\n"
        "PRENDRE RENDEZ-VOUS\n"
        "PRESSER BOUTON\n"
        "METTRE TELEPHONE\n"
        "PRESSER BOUTON\n"
        "PRESSER BOUTON\n"
        "PRENDRE TELEPHONE\n"
        "METTRE JETON\n"
        "FORMER 25578\n"
        "FORMER 25578\n"
        "LECHER TELEPHONE\n"
        "\n\n\n",
        {.startState = R"({"currentRoom": 8, "tokenCount": 1, "objectCount": 1, "tokenRefundable": true})"});
    // Licking the telephone ends the game, and the three blank lines carry the run past its end,
    // so the status is 0 and not KeysRanOut.
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "P|i1301|3,134",  // the refund makes the second token
        "1|LA Z.K.V. VOUS REMERCIE POUR CE", "2|DON DESINTERESSE...",
        "1|VOUS ETES TELEPATHE ?", "1|NE LE LECHEZ PAS... ", "1|VOUS AVEZ LE SEUL DE LA CABINE...",
        "1|LA Z.K.V. N'EST PAS PRETEUSE...", "1|AU VOLEUR...", "1|CLING CLANG...",
        "1|ON NE REPOND PAS...", "1|TAPEZ LA COMMANDE \"DEMANDER\",",
        "1|J'HABITE CHEZ MES PARENTS...CLAC !", "1|RACCROCHEZ D'ABORD...", "1|CLIC...",
        "P|i1301|3,125", "1|DONNE, C'EST DONNE,", "2|REPRENDRE, C'EST VOLER...",
        "1|CLING CLANG...", "1|VOTRE COMMUNICATION EST COUPEE...", "1|LA Z.K.V. N'EST PAS PRETEUSE...",
        "@ROOM 10", "1|VOUS ATTRAPEZ LA TUBERCULOSE...", "2|ET N'ETIEZ PAS VACCINE..."}))
        << r.dump();
    // The token wasted on the hook was the second: its icon at row 134 goes.
    EXPECT_GT(pixelsNotOf(folder + "/two.png", LightMagenta, 3, 134, 16, 142), 0);
    // Zero pixels of another colour in the box means that the panel colour has been filled back in
    // over the icon. The first picture is needed as well, to prove that an icon stood there
    // before.
    EXPECT_EQ(pixelsNotOf(folder + "/one.png", LightMagenta, 3, 134, 16, 142), 0);
    // Row 125 is the place of a first token and row 134 of a second. The one drawing counted here
    // is the refund after hanging up, when no token was left; the earlier refund went to row 134.
    EXPECT_EQ(r.countInPlay("P|i1301|3,125"), 1);
    EXPECT_EQ(r.number("tokenCount"), 0);
    EXPECT_EQ(r.number("objectCount"), 0);
    EXPECT_FALSE(r.flag("enquiriesLineOpen"));
    // Each refund uses up the right to it: a second press straight after the refund is answered
    // with a refusal and gives nothing.
    EXPECT_FALSE(r.flag("tokenRefundable"));
    EXPECT_FALSE(r.flag("asylumAppointment"));
}

// Two tokens are the limit. The press is refused before anything changes, so the token stays in
// the machine and can still be fetched once a place is free.
TEST(AirportMachines, CoinReturnKeepsAThirdToken) {
    PlayResult r = play("PRESSER BOUTON\n", {.startState = R"({"currentRoom": 8, "tokenCount": 2, "objectCount": 2,
                                                                "tokenRefundable": true})"});
    EXPECT_TRUE(r.saw("1|VOS POCHES DEBORDENT DEJA DE JETONS...")) << r.dump();
    EXPECT_EQ(r.number("tokenCount"), 2);
    EXPECT_EQ(r.number("objectCount"), 2);
    EXPECT_TRUE(r.flag("tokenRefundable"));
}
