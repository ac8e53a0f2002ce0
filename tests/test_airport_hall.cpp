// The airport hall played through: the corpse behind the curtain, the police,
// the telephone booth's door and the ticket.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// The refusal met by S and E while the corpse is known. The first test expects it three times in
// its log and then counts it; "1|" marks the first message line and "2|" the second.
const char* const refusedFlight = "1|PAS DE DELIT DE FUITE AVEC MOI !";

}  // namespace

// Each command gets its reply in the same order in the log, so a command added or dropped shifts
// the expected list. The start state names only the room: the corpse and the occupied booth come
// from the game's own starting values.
TEST(AirportHall, CorpseKeepsThePlayerInTheHallUntilThePoliceCome) {
    PlayResult r = play(
        "VOIR CABINE\n"
        "ENTRER STAND\n"
        "OUVRIR VALISE\n"
        "APPELER POLICE\n"
        "ENTRER CABINE\n"
        "OUVRIR PORTE\n"
        "FRAPPER CABINE\n"
        "FRAPPER PORTE\n"
        "ENTRER CABINE\n"
        "OUVRIR PORTE\n"
        "OUVRIR RIDEAU\n"
        "S\n"
        "E\n"
        "N\n"
        "ENTRER STAND\n"
        "VOIR MORT\n"
        "OUVRIR VALISE\n"
        "OUVRIR CABINE\n"
        "ENTRER CABINE\n"
        "QUITTER CABINE\n"
        "E\n"
        "OUVRIR RIDEAU\n"
        "APPELER POLICE\n"
        "VOIR STAND\n"
        "VOIR MORT\n"
        "ENTRER STAND\n"
        "QUITTER STAND\n"
        "OUVRIR RIDEAU\n"
        "OUVRIR VALISE\n"
        "S\n",
        {.startState = R"({"currentRoom": 0})"});
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 0", "1|VOUS ETES DANS LE HALL DE L'AEROPORT...",
        "1|ELLE EST OCCUPEE...", "1|IL Y A QUELQU'UN...", "1|VOLEUR !", "1|TELEPHONEZ AU 22 !",
        "1|LA CABINE EST OCCUPEE... ",
        "1|VOUS POURRIEZ ATTENDRE QUE LA PERSONNE", "2|TERMINE SA COMMUNICATION...",
        "1|L'OCCUPANT DE LA CABINE SORT", "2|ET VOUS CEDE LA PLACE...", "1|CA VOUS AMUSE ?",
        "1|BANG...AIE !",
        "P|p3410|260,23", "1|APRES VOUS... ",
        "P|p3510|76,50", "1|VOUS TROUVEZ UN CADAVRE CRIBLE", "2|DE FLECHES...",
        refusedFlight, refusedFlight, "1|VOUS NE POUVEZ ALLER PAR LA !",
        "1|J'AI PEUR DES MORTS...", "1|IL A L'AIR MORT... ET MEME TRES MORT...",
        "1|VOUS TROUVEZ DES ENTONNOIRS... !", "1|BIEN ESSAYE...",
        // Entering the booth is no flight; back in the hall the curtain is drawn again.
        "@ROOM 8", "@ROOM 0", "P|p3410|260,23", "1|VOUS ETES DANS LE HALL DE L'AEROPORT...",
        refusedFlight,
        "P|p3510|76,50", "1|LA POLICE VOUS REMERCIE, VOUS TABASSE", "2|ET RETIRE LE MACCHABEE ET LA VALISE...",
        "P|p3520|76,50", "1|IL EST LIBRE...", "1|LA POLICE L'A EMPORTE...",
        "@ROOM 14", "@ROOM 0", "P|p3520|76,50", "1|C'EST DEJA FAIT...", "1|ELLE EST CADENASSEE...",
        "@ROOM 38"}))
        << r.dump();
    // The three are S and E after the curtain is opened, then E after leaving the booth. The N
    // between them gets the ordinary refusal of a missing exit, and the last S goes through to
    // room 38.
    EXPECT_EQ(r.count(refusedFlight), 3);
    EXPECT_EQ(r.count("P|p3510|76,50"), 2);  // only when the curtain is opened
    EXPECT_FALSE(r.flag("corpseInStand"));
    EXPECT_FALSE(r.flag("standClosed"));
    EXPECT_FALSE(r.flag("boothOccupied"));
    EXPECT_FALSE(r.flag("boothDoorClosed"));
}

// A place name is taken as a destination only while an order is pending: typed first it is
// dreaming aloud, and going to room 9 and back cancels the order. E works here because the curtain
// was not opened.
TEST(AirportHall, TicketIsOrderedThenTypedInTheSameVisit) {
    PlayResult r = play(
        "AIDE\n"
        "N\n"
        "KATUMBOLO MBAZAGUNGU\n"
        "ACHETER TICKET\n"
        "E\n"
        "O\n"
        "KATUMBOLO MBAZAGUNGU\n"
        "ACHETER TICKET\n"
        "AIDE\n"
        "POUR KATUMBOLO, MBAZA SVP\n"
        "KATUMBOLO MBAZAGUNGU\n"
        "ACHETER TICKET\n"
        "ACHETER CHIEN\n"
        "N\n"
        "S\n"
        "KATUMBOLO MBAZAGUNGU\n"
        "AIDE\n",
        {.startState = R"({"currentRoom": 0, "hasMoney": true, "objectCount": 3})"});
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "1|PAYEZ-VOUS UN BEAU VOYAGE", "1|VOUS NE POUVEZ ALLER PAR LA !", "1|VOUS REVEZ TOUT HAUT ?",
        "1|ECRIVEZ LE NOM DU PAYS SUIVI DU", "2|NOM DE LA VILLE...",
        "@ROOM 9", "@ROOM 0", "1|VOUS REVEZ TOUT HAUT ?",
        "1|ECRIVEZ LE NOM DU PAYS SUIVI DU", "1|LA CARTE ET LE GLOBE TE GUIDERONT...",
        "1|VOICI !", "P|i3201|19,73", "1|VOICI !", "P|i3201|19,73",
        "1|VOUS N'AVEZ PAS D'ARGENT...", "1|VOUS N'ETES PAS AU MARCHE...",
        "@ROOM 7", "@ROOM 0", "1|VOUS REVEZ TOUT HAUT ?", "1|VOUS SEMBLEZ AVOIR LES JETONS..."}))
        << r.dump();
    // Once before any order, once after room 9 and once after room 7. While the order is pending,
    // both the shortened MBAZA among other words and the full name are accepted.
    EXPECT_EQ(r.count("1|VOUS REVEZ TOUT HAUT ?"), 3);
    EXPECT_TRUE(r.flag("hasTicket"));
    EXPECT_FALSE(r.flag("hasMoney"));
    EXPECT_FALSE(r.flag("ticketOrdered"));
    EXPECT_EQ(r.number("objectCount"), 3);  // the ticket took the banknote's place
    // N is refused at the start and leads to room 7 after the purchase, so its letter has joined
    // the exits.
    EXPECT_EQ(r.text("exitLetters"), "NSE");
}
