// Customs, the luggage search and the flight, played through.
#include <gtest/gtest.h>

#include <initializer_list>

#include "harness.h"
#include "platform/png_io.h"

namespace {

// The search room's opening: its description and the count, each waiting.
const std::string searchOpening = "\n\n";
// The four waits of the sermon before the list.
const std::string searchSermon = "\n\n\n\n";

}  // namespace

TEST(AirportCustoms, SuitcaseBarsTheArchBeforeAnythingElseAndShowingItEndsInPrison) {
    // The passport is refused for its photo, and this state does not name hasBeard; the next test
    // sets it to false and the same passport is accepted. The arch is tried before and after the
    // ticket is accepted, and the suitcase stops it both times.
    PlayResult r = play(typedLines({"AIDE", "MONTRER PASSEPORT", "ALLER ARCHE", "MONTRER TICKET", "ALLER ARCHE",
                              "MONTRER VALISE", "", "", "", ""}),
                        {.startState = R"({"currentRoom": 7, "hasSuitcase": true, "hasPassport": true,
                                           "hasTicket": true, "objectCount": 3})"});
    // Status 0 means that the game came to its own end in the prison, unlike the search room cases
    // below, which stop because the keys ran out.
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 7", "P|c3600|75,2", "1|VOUS ETES DEVANT LE BUREAU DE DOUANE...", "1|METTEZ VOUS EN REGLE...",
        "1|LA PHOTO N'EST PAS VALABLE...", "2|METTEZ-VOUS EN REGLE...",
        "1|DEPOSEZ D'ABORD VOTRE VALISE SUR LE", "2|SUR LE DETECTEUR...", "1|C'EST EN ORDRE...",
        "1|DEPOSEZ D'ABORD VOTRE VALISE SUR LE",
        "P|p3610|137,72", "1|LA VALISE EST PLEINE DE HASCHICH !", "2|ET MOI QUI VOUS FAISAIT CONFIANCE !",
        "@ROOM 20", "1|LE DOUANIER VOUS MATRAQUE... BIEN FAIT !", "1|VOUS EN PRENEZ POUR 6 MOIS !"}))
        << r.dump();
    EXPECT_FALSE(r.flag("passportAccepted"));
    // The two papers are recorded apart: the refused passport does not keep the ticket from being
    // accepted.
    EXPECT_TRUE(r.flag("ticketAccepted"));
}

TEST(AirportCustoms, PapersInOrderAndSevenObjectsFlyToMbaza) {
    // The walk leaves the counter twice, after the passport and after the ticket, and comes back
    // by the hall. Accepted papers must survive that: the help line changes from the order to set
    // the papers right to the waiting plane, and the arch then opens without asking for them
    // again.
    PlayResult r = play(typedLines({"N", "PRENDRE AVION", "METTRE VALISE", "ALLER ARCHE", "MONTRER PASSEPORT",
                              "ALLER ARCHE", "S", "N", "AIDE", "MONTRER TICKET", "S", "N", "AIDE", "ALLER ARCHE",
                              "", "", "", "", "", "AIDE", "N", "APPELER PILOTE", "ATTERRIR", ""}),
                        {.startState = R"({"currentRoom": 0, "hasTicket": true, "hasPassport": true,
                                           "hasBeard": false, "objectCount": 7, "extraPictures": true})"});
    // Seven objects is the limit itself, so the search ends with the good journey and no list. On
    // the plane, help, a direction and the call to the pilot each get a reply without leaving room
    // 6; the landing leads to room 5.
    EXPECT_TRUE(r.inOrder({
        "@ROOM 7", "1|FRANCHISSEZ LE PORTIQUE...", "1|VOUS N'EN AVEZ PAS...",
        "1|VOTRE PASSEPORT S.V.P....", "1|VOTRE PASSEPORT EST EN REGLE...", "1|VOTRE TICKET S.V.P....",
        "@ROOM 0", "@ROOM 7", "1|METTEZ VOUS EN REGLE...", "1|C'EST EN ORDRE...",
        "@ROOM 0", "@ROOM 7", "1|L'AVION DE AIR TAM-TAM VOUS ATTEND...",
        "1|VOTRE MINE SAUVAGE INSPIRE PEU CONFIANCE", "2|A CE CHARMANT GARCON A KEPI...",
        "1|IL VOUS DEMANDE DE PASSER DANS LA SALLE", "2|DE FOUILLE...",
        "@ROOM 24", "P|c3650|75,2", "1|VOUS ETES DANS LA SALLE DE FOUILLE...", "1|VOUS AVEZ  7 OBJETS",
        "1|VOUS N'AVEZ PAS TROP DE BAGAGES", "2|BON VOYAGE...",
        "@ROOM 6", "P|c3700|75,2", "1|PROFITEZ DE CE BEAU VOYAGE BIEN MERITE...", "2|AVANT LA SUITE...",
        "1|VOUS ETES TROP HAUT POUR NOUS...", "1|VOUS NE POUVEZ ALLER PAR LA !",
        "1|LE PILOTE DORT, LE COPILOTE AUSSI...", "P|c0170|75,2", "@ROOM 5"}))
        << r.dump();
    // Reaching the room is checked in the final state as well, since the lines above show what was
    // printed and not what was kept.
    EXPECT_EQ(r.number("currentRoom"), 5) << r.dump();
    EXPECT_TRUE(r.flag("passportAccepted"));
    EXPECT_TRUE(r.flag("ticketAccepted"));
}

// The search room from several loads: each case gives the state, the answers
// after the sermon, the lines expected in order, lines that must not appear,
// and the room and count it ends with.
TEST(AirportCustoms, SearchRoomLetsSevenObjectsThrough) {
    // Nineteen objects under eighteen names, as the tokens are one entry with a count of 2. The
    // text has no braces, room or objectCount: each case adds its own, and the count must agree
    // with what is held unless the case is about a wrong one.
    const std::string allHeld = R"("hasTalisman": true, "hasRope": true, "hasBottle": true, "hasLetter": true,
        "hasCandle": true, "hasMatches": true, "hasGlasses": true, "hasPlan": true, "hasMap": true,
        "tokenCount": 2, "hasKnife": true, "hasWateringCan": true, "hasFunnel": true, "hasJacket": true,
        "hasPermit": true, "hasPipe": true, "hasPassport": true, "hasTicket": true,
        "passportAccepted": true, "ticketAccepted": true)";
    // The same load without some objects (a state names each variable once).
    auto heldBut = [&](std::initializer_list<std::string> names) {
        // Works on a copy, so one case's changes do not reach the next.
        std::string state = allHeld;
        for (const std::string& name : names) {
            std::string held = "\"" + name + "\": true";
            // The name must stand in the list as a true flag, spelled with the same spacing.
            // Otherwise find gives npos and replace throws out_of_range. So hasBottle can be taken
            // away like this, but tokenCount, which is a number, cannot.
            state.replace(state.find(held), held.size(), "\"" + name + "\": false");
        }
        return state;
    };
    struct Case {
        const char* name;
        std::string state;
        std::string answers;
        // Lines in the order they must appear; other lines may come between them. A line that must
        // be missing cannot be shown this way, hence the separate list below.
        std::vector<std::string> expected;
        std::vector<std::string> absent;
        int room;
        int objects;
    };
    // Nine: two kept, then the tokens take 9 to 7 and the knife is not asked about. Sixteen:
    // fifteen O answers keep the whole list, so it starts again, and eight more throw nine
    // objects, two of them tokens; the x throws like an N, and small letters count too.
    // Twenty-six: eighteen N answers throw nineteen, and 26 - 19 = 7, but the papers are gone and
    // the way leads back to room 0. The last state holds nothing to ask about, so the count stays
    // 9 and the customs officer gives up.
    const Case cases[] = {
        {"nine: the two tokens go in one answer, the rest is not asked",
         R"({"currentRoom": 24, "objectCount": 9, "hasTalisman": true, "hasRope": true, "tokenCount": 2,
             "hasKnife": true, "hasJacket": true, "hasPipe": true, "hasPassport": true, "hasTicket": true})",
         typedLines({"O", "o", "N", ""}),
         {"1|VOUS AVEZ  9 OBJETS", "1|VOUS ETES TROP CHARGE...", "2|ON VOUS AUTORISE SEULEMENT 7 OBJETS...",
          "1|VOUS DEVEZ EN JETER  2 POUR PASSER...", "1|DANS LA LISTE SUIVANTE, CHOISISSEZ CEUX",
          "2|QUE VOUS DESIREZ GARDEZ...", "1|O = VOUS CONSERVEZ ", "2|N = VOUS JETEZ",
          "1|TALISMAN  (O/N)", "1|IL VOUS PORTERA BONHEUR... PEUT-ETRE...", "1|CORDE  (O/N)",
          "1|JETONS  (O/N)", "1|LES TAM-TAM SONT GRATUITS...", "1|VOUS N'AVEZ PLUS TROP DE BAGAGES",
          "@ROOM 6"},
         {"1|COUTEAU  (O/N)"}, 6, 7},
        {"sixteen: a pass kept whole starts the list again",
         R"({"currentRoom": 24, "objectCount": 16, )" + heldBut({"hasBottle", "hasLetter", "hasGlasses"}) + "}",
         typedLines({"O", "O", "O", "O", "", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O",
               "N", "N", "x", "N", "N", "n", "N", "N", ""}),
         {"1|VOUS AVEZ 16 OBJETS", "1|VOUS DEVEZ EN JETER  9 POUR PASSER...",
          "1|TALISMAN  (O/N)", "1|CORDE  (O/N)", "1|BOUGIE  (O/N)", "1|UNE BOUGIE EN AFRIQUE ? IL Y A LE",
          "2|SOLEIL, VOUS SAVEZ...", "1|ALLUMETTES  (O/N)", "1|GARDEZ-LES AU SEC...",
          "2|ET NE JOUEZ PAS AVEC LE FEU !", "1|PLAN DU TRESOR (O/N)", "1|BONNE IDEE, LE TRESOR NE VA PAS",
          "2|SE TROUVER TOUT SEUL...", "1|PERMIS DE NAVIGATION  (O/N)", "1|SANS PERMIS...RIEN N'EST PERMIS...",
          "1|PASSEPORT  (O/N)", "1|NATURELLEMENT...", "1|TICKET D'AVION  (O/N)", "1|SERIEZ-VOUS INTELLIGENT ?",
          "1|TALISMAN  (O/N)", "1|C'EST PEUT-ETRE UNE ERREUR...", "1|ELLE VOUS AURAIT ENCOMBRE...",
          "1|QUE DIEU VOUS ECLAIRE...", "1|VOUS POURREZ FAIRE DU FEU EN FROTTANT", "2|DEUX BOIS...",
          "1|VOTRE SENS DE L'ORIENTATION EST", "2|LEGENDAIRE...", "1|TOUS LES CHEMINS MENENT A L'HOMME...",
          "1|LES TAM-TAM SONT GRATUITS...", "1|TELLEMENT SUR DE VOUS !", "1|VOUS N'AVEZ PLUS TROP DE BAGAGES",
          "@ROOM 6"},
         {"1|BOUTEILLE  (O/N)", "1|LETTRE  (O/N)", "1|LUNETTES  (O/N)"}, 6, 7},
        {"everything thrown, papers included: back to the hall",
         R"({"currentRoom": 24, "objectCount": 26, )" + allHeld + "}",
         typedLines({"N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "", ""}),
         {"1|VOUS AVEZ 26 OBJETS", "1|VOUS DEVEZ EN JETER 19 POUR PASSER...",
          "1|C'EST PEUT-ETRE UNE ERREUR...", "1|ELLE VOUS AURAIT ENCOMBRE...", "1|ON EN TROUVE AUSSI LA-BAS...",
          "1|VOUS LA CONNAISSEZ PAR COEUR...", "1|QUE DIEU VOUS ECLAIRE...",
          "1|VOUS POURREZ FAIRE DU FEU EN FROTTANT", "2|DEUX BOIS...",
          "1|AVEC VOS YEUX, C'EST PEUT-ETRE UN TORT...", "1|VOTRE SENS DE L'ORIENTATION EST", "2|LEGENDAIRE...",
          "1|TOUS LES CHEMINS MENENT A L'HOMME...", "1|LES TAM-TAM SONT GRATUITS...", "1|TELLEMENT SUR DE VOUS !",
          "1|LES SALADES D'ISIDORE PLEURENT DE RAGE...", "1|ON NE VA PLUS VOUS RECONNAITRE...",
          "1|ATTENTION, LES NUITS SONT FRAICHES...", "1|SANS PERMIS...RIEN N'EST PERMIS...",
          "1|MUSONDA AIME TELLEMENT LE TABAC", "2|C'EST DOMMAGE POUR LUI ET POUR VOUS...",
          "1|PASSEPORT  (O/N)", "1|VOUS ALLEZ ETRE SURPRIS...", "1|TICKET D'AVION  (O/N)",
          "1|VOUS ALLEZ ETRE SURPRIS...", "1|VOUS N'AVEZ PLUS TROP DE BAGAGES",
          "1|SANS PASSEPORT OU TICKET, VOUS VOYAGEREZ", "2|ENCORE UN PEU EN EUROPE...", "@ROOM 0"},
         {"@ROOM 6"}, 0, 7},
        {"a count above what the list holds still ends", R"({"currentRoom": 24, "objectCount": 9})",
         typedLines({"", ""}),
         {"1|VOUS AVEZ  9 OBJETS", "1|LE DOUANIER SE LASSE DE VOTRE BAZAR...",
          "1|SANS PASSEPORT OU TICKET, VOUS VOYAGEREZ", "@ROOM 0"},
         {}, 0, 9},
    };
    for (const Case& c : cases) {
        // Six waits come before the first question, two for the opening and four for the sermon. A
        // change in the number of waits would shift the answers onto the wrong objects.
        PlayResult r = play(searchOpening + searchSermon + c.answers, {.startState = c.state});
        // Running out of keys is the expected end here: the game has left the search room and
        // waits for a command, so the state below is the one after the search.
        EXPECT_EQ(r.status, KeysRanOut) << c.name << "\n" << r.dump();
        EXPECT_TRUE(r.inOrder(c.expected)) << c.name << "\n" << r.dump();
        for (const std::string& line : c.absent) EXPECT_FALSE(r.saw(line)) << c.name << ": " << line;
        EXPECT_EQ(r.number("currentRoom"), c.room) << c.name;
        // The count must have come down by what was thrown, two for the tokens, and not by the
        // number of N answers.
        EXPECT_EQ(r.number("objectCount"), c.objects) << c.name;
    }
}

TEST(AirportCustoms, PapersThrownAwayMustBeShownAgain) {
    // Back from the search without the passport, the ticket still held: the
    // counter asks for the passport again.
    PlayResult r = play(searchOpening + searchSermon + typedLines({"O", "N", "", "", "N", "ALLER ARCHE", "MONTRER PASSEPORT"}),
                        {.startState = R"({"currentRoom": 24, "objectCount": 8, "hasPassport": true,
                                           "hasTicket": true, "hasKnife": true, "passportAccepted": true,
                                           "ticketAccepted": true})"});
    EXPECT_TRUE(r.inOrder({"1|COUTEAU  (O/N)", "1|PASSEPORT  (O/N)", "1|VOUS ALLEZ ETRE SURPRIS...",
                           "1|SANS PASSEPORT OU TICKET, VOUS VOYAGEREZ", "@ROOM 0", "@ROOM 7",
                           "1|VOTRE PASSEPORT S.V.P....", "1|VOUS N'EN AVEZ PAS..."}))
        << r.dump();
    EXPECT_FALSE(r.flag("hasPassport"));
    // Throwing the passport must also withdraw its acceptance. If the flag stayed set, the counter
    // would not ask again and the arch would open without the paper. The ticket was not thrown, so
    // its own flag stays.
    EXPECT_FALSE(r.flag("passportAccepted"));
    EXPECT_TRUE(r.flag("ticketAccepted"));
}

TEST(AirportCustoms, ACandleThrownAwayBurningGoesOut) {
    // Otherwise the flame would stay on the panel and every move be refused
    // for a fire that is no longer there.
    std::string shot = freshFolder("candle") + "/after.png";
    // The candle is the first object held in the list, so one N takes 8 to 7 and ends the search.
    // The picture is taken after the two waits, when the flight has begun and the panel has been
    // drawn without the candle. Matches and papers are kept, so the way leads to room 6.
    PlayResult r = play(searchOpening + searchSermon + typedLines({"N", "", ""}) + "{SHOT " + shot + "}\\\n",
                        {.startState = R"({"currentRoom": 24, "objectCount": 8, "hasCandle": true, "hasMatches": true,
                                           "candleLit": true, "hasPassport": true, "hasTicket": true})"});
    EXPECT_TRUE(r.inOrder({"1|BOUGIE  (O/N)", "1|QUE DIEU VOUS ECLAIRE...", "@ROOM 6"})) << r.dump();
    // The flag and the picture are checked apart, since clearing the one does not by itself
    // repaint the other.
    EXPECT_FALSE(r.flag("candleLit"));
    platform::IndexedImage image;
    ASSERT_EQ(platform::readPng(shot, image), "");
    // Three points of the panel where the flame would show must have colour 2. A pixel is found at
    // y * 320 + x, so (25, 128) is entry 40985.
    for (auto [x, y] : {std::pair{25, 128}, {23, 129}, {27, 129}}) EXPECT_EQ(image.pixels[y * 320 + x], 2) << x << "," << y;
}
