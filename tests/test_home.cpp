// The home played through: the living room, the vestibule, the office, the
// drawer, and the letter read from each room of the home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/png_io.h"
#include "tests/harness.h"

namespace {


// The lines printed between the typed line `typed` (its first occurrence
// after `from`) and the next typed line.
std::vector<std::string> printedAfter(const PlayResult& run, const std::string& typed, std::size_t& from) {
    std::vector<std::string> printed;
    while (from < run.lines.size() && run.lines[from] != ">" + typed) ++from;
    for (++from; from < run.lines.size() && run.lines[from][0] != '>'; ++from)
        if (run.lines[from].rfind("1|", 0) == 0 || run.lines[from].rfind("2|", 0) == 0)
            printed.push_back(run.lines[from]);
    return printed;
}

TEST(LivingRoom, KnifeGlassesAndTheFireHazards) {
    PlayResult run = playFrom(R"({"currentRoom":44})", R"(VOIR COUPE
PRENDRE COUTEAU
VOIR FAUTEUIL
PRENDRE COUTEAU
PRENDRE COUTEAU
VOIR FAUTEUIL
LAVER COUPE
LAVER COUPE
ALLUMER TELE
E
AIDE
ETEINDRE TELE
AIDE
ALLUMER DECK
EST
ETEINDRE DECK
E
)");
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        "@ROOM 44", "1|QUEL NID DOUILLET !",
        ">VOIR COUPE", "1|ELLE EST POUSSIEREUSE...",
        ">PRENDRE COUTEAU", "1|JE NE VOIS PAS DE COUTEAU ICI...",
        ">VOIR FAUTEUIL", "1|VOUS VOYEZ UN CANIF SUISSE...",
        ">PRENDRE COUTEAU", "P|i0701|55,130", "1|FEE A LOOZAAANE...",
        ">PRENDRE COUTEAU", "P|i0701|55,130", "1|FEE A LOOZAAANE...",
        ">VOIR FAUTEUIL", "1|QUEL CONFORT !",
        ">LAVER COUPE", "1|TIENS ! VOILA VOS LUNETTES...", "P|i0702|4,96",
        ">LAVER COUPE", "1|COMME ELLE BRILLE !",
        ">ALLUMER TELE", "1|L'IMAGE EST BROUILLEE...",
        ">E", "1|NON, PAS TOUT DE SUITE...",
        ">AIDE", "1|VOUS RISQUEZ UN INCENDIE...",
        ">ETEINDRE TELE", "1|RIGHT SIR...",
        ">AIDE", "1|CETTE FOIS-CI, DEBROUILLE-TOI...",
        ">ALLUMER DECK", "1|LA MUSIQUE ADOUCIT LES MOEURS...",
        ">EST", "1|NON, PAS TOUT DE SUITE...",
        ">ETEINDRE DECK", "1|C'EST FAIT...",
        ">E", "@ROOM 54",
    })) << run.dump();
    // The knife counts once, however often it is taken.
    EXPECT_EQ(run.number("objectCount"), 2);
    EXPECT_TRUE(run.flag("hasKnife"));
    EXPECT_TRUE(run.flag("hasGlasses"));
    EXPECT_FALSE(run.flag("tvOn"));
    EXPECT_FALSE(run.flag("deckOn"));
}

TEST(LivingRoom, TelevisionPictureAndDeckLight) {
    // The television is on when the player comes in: it is drawn on entry.
    PlayResult run = playFrom(R"({"currentRoom":44,"tvOn":true})", "ALLUMER DECK\n", true);
    platform::IndexedImage shot;
    ASSERT_EQ(platform::readPng(run.screenshotPath, shot), "") << run.dump();
    auto at = [&](int x, int y) { return shot.pixels[y * shot.width + x]; };
    // White dots at x = 0 or 4 (mod 8) on rows y = 0 (mod 8), and at x = 2
    // or 6 on rows y = 2; everything else in the screen black.
    EXPECT_EQ(at(228, 48), 3);
    EXPECT_EQ(at(232, 48), 3);
    EXPECT_EQ(at(234, 50), 3);
    EXPECT_EQ(at(230, 48), 0);
    EXPECT_EQ(at(229, 49), 0);
    EXPECT_EQ(at(233, 50), 0);
    // The deck's light, switched on.
    for (int x : {240, 241})
        for (int y : {78, 79}) EXPECT_EQ(at(x, y), 2) << x << "," << y;
}

TEST(LivingRoom, TheCassetteAndItsTwoMessages) {
    // A key between the steps of a message: 12 for the first, 7 for the
    // second; the last step waits for nothing.
    PlayResult run = playFrom(R"({"currentRoom":44,"hasTreasure":true})", R"(DEMARRER DECK
TOURNER CASSETTE
METTRE CASSETTE
DEMARRER DECK
xxxxxxxxxxxx\
DEMARRER DECK
xxxxxxxxxxxx\
TOURNER CASSETTE
DEMARRER DECK
xxxxxxx\
TOURNER CASSETTE
ENLEVER CASSETTE
ENLEVER CASSETTE
DEMARRER DECK
)");
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        ">DEMARRER DECK", "1|IL N'Y A PAS DE CASSETTE...",
        ">TOURNER CASSETTE", "1|???",
        ">METTRE CASSETTE", "1|ET A L'ENDROIT S.V.P....",
        ">DEMARRER DECK", "1|             ENFIN                      ",
        "2|ICI, BORIVEL CASTAGNEROLE. JE DICTE CE  ",
        "1|AH ! J'OUBLIAIS. MON TRESOR N'EST PAS ", "2|CETTE SEULE CASSETTE.  MAIS   NON !     ",
        "2|..............CLAC......................",
        ">DEMARRER DECK", "1|             ENFIN                      ",
        ">TOURNER CASSETTE", "1|VOILA !",
        ">DEMARRER DECK", "1|........CRRRRRC......CRRR.......MON.....",
        "2|....CRRRRRC......MON TALISMAN.          ",
        "1|EN EFFET, C'EST A L'INTERIEUR DE CE   ", "2|FETICHE QUE SE TROUVE LA CLE QUI VOUS   ",
        "1|CETTE PETITE CLE VOUS PERMETTRA DE      ", "2|RYTHMER VOTRE VIE DANS UNE DOUCE...     ",
        ">TOURNER CASSETTE", "1|ENCORE ?",
        ">ENLEVER CASSETTE", "1|YES SOEUR...",
        ">ENLEVER CASSETTE", "1|L'APPAREIL EST VIDE...",
        ">DEMARRER DECK", "1|IL N'Y A PAS DE CASSETTE...",
    })) << run.dump();

    // Step by step: 13 steps and 8, every stored line padded to 40
    // characters but the two that stop at 38, and the steps without a
    // second line.
    std::size_t from = 0;
    printedAfter(run, "DEMARRER DECK", from);
    for (auto [steps, lines] : {std::pair{13, 23}, {13, 23}, {8, 13}}) {
        std::vector<std::string> printed = printedAfter(run, "DEMARRER DECK", from);
        int firsts = 0;
        for (const std::string& line : printed) {
            bool short38 = line.rfind("1|AH !", 0) == 0 || line.rfind("1|EN EFFET", 0) == 0;
            EXPECT_EQ(line.size(), short38 ? 40u : 42u) << line;
            if (line[0] == '1') ++firsts;
        }
        EXPECT_EQ(firsts, steps);
        EXPECT_EQ(static_cast<int>(printed.size()), lines);
    }
    EXPECT_FALSE(run.flag("cassetteInDeck"));
}

TEST(Vestibule, KeyDoorMatchesSuitcaseAndTheWayOut) {
    PlayResult run = playFrom(R"({"currentRoom":54,"hasCandle":true,"objectCount":1})", R"(AIDE
PRENDRE POCHETTE
FOUILLER MANTEAU
PRENDRE POCHETTE
PRENDRE POCHETTE
VOIR POCHE
QUITTER MAISON
OUVRIR PORTE
PRENDRE CLE
OUVRIR RIDEAU
AIDE
PRENDRE CLE
ECARTER RIDEAU
OUVRIR PORTE
OUVRIR PORTE
PRENDRE VALISE
PRENDRE VALISE
TELEPHONER
ALLUMER BOUGIE
AIDE
QUITTER
ETEINDRE BOUGIE
PARTIR
)");
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        "@ROOM 54", "P|c0800|75,2", "P|p0830|270,97", "1|VOUS ETES DANS LE VESTIBULE...",
        ">AIDE", "1|FOUILLEZ PARTOUT...",
        ">PRENDRE POCHETTE", "1|JE NE VOIS PAS D'ALLUMETTES ICI...",
        ">FOUILLER MANTEAU", "1|IL Y A UNE POCHETTE D'ALLUMETTES DANS", "2|LA POCHE...",
        ">PRENDRE POCHETTE", "P|i0801|3,144", "1|LE PAPIER EST TRES INFLAMMABLE....",
        ">PRENDRE POCHETTE", "1|VOUS ETES PYROMANE OU QUOI ?",
        ">VOIR POCHE", "1|JE NE TROUVE PLUS RIEN...",
        ">QUITTER MAISON", "1|JE NE SUIS PAS UN FANTOME...",
        ">OUVRIR PORTE", "1|ELLE EST FERMEE A CLE...",
        ">PRENDRE CLE", "1|JE NE VOIS PAS DE CLE ICI...",
        ">OUVRIR RIDEAU", "P|p0850|76,12", "1|VOUS VOYEZ UNE CLE...",
        ">AIDE", "1|LE PLUS DUR EST FAIT...",
        ">PRENDRE CLE", "P|p0860|76,12", "1|NE L'OUBLIEZ PAS...",
        ">ECARTER RIDEAU", "1|VOUS VOYEZ DEUX OISEAUX...",
        ">OUVRIR PORTE", "1|CLIC CLAC !",
        ">OUVRIR PORTE", "1|ELLE EST OUVERTE...",
        ">PRENDRE VALISE", "1|FAITES Y ATTENTION...", "P|p0840|270,97", "P|i0804|28,3",
        ">PRENDRE VALISE", "1|UNE VALISE, CA SUFFIT...",
        ">TELEPHONER", "1|VOUS N'AVEZ PAS VU LE FIL ?",
        ">ALLUMER BOUGIE", "1|FIAT LUX...",
        ">AIDE", "1|FAITES DES ECONOMIES...",
        ">QUITTER", "1|NON, PAS TOUT DE SUITE...",
        ">ETEINDRE BOUGIE", "1|PFFFF...",
        // Any command with the verb QUITTER leaves once the door is open.
        ">PARTIR", "@ROOM 38",
    })) << run.dump();
    EXPECT_EQ(run.number("objectCount"), 3);
    EXPECT_TRUE(run.flag("hasDoorKey"));
    EXPECT_TRUE(run.flag("frontDoorOpen"));
    EXPECT_EQ(run.number("pocketSearched"), 1);
}

TEST(Letter, LetterboxEnvelopeAndReadingFromEachRoom) {
    PlayResult run = playFrom(R"({"currentRoom":54})", R"(PRENDRE ENVELOPPE
FERMER BOITE
VOIR ENVELOPPE
OUVRIR ENVELOPPE
OUVRIR BOITE
OUVRIR BOITE
PRENDRE ENVELOPPE
PRENDRE ENVELOPPE
FERMER BOITE
OUVRIR BOITE
TOURNER LETTRE
PRENDRE ANNEXE
LIRE LETTRE
O
LAVER COUPE
LIRE LETTRE
OUVRIR ENVELOPPE
E
TOURNER LETTRE
VOIR ENVELOPPE
LIRE ANNEXE
LIRE LETTRE
LIRE ANNEXE
TOURNER LETTRE
RANGER LETTRE
S
LIRE LETTRE
TOURNER LETTRE
PRENDRE ANNEXE
LIRE ANNEXE
RANGER ANNEXE
N
O
PRENDRE ANNEXE
LIRE LETTRE
RANGER LETTRE
)");
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        ">PRENDRE ENVELOPPE", "1|JE NE VOIS PAS D'ENVELOPPE...",
        ">FERMER BOITE", "1|ELLE EST FERMEE...",
        ">VOIR ENVELOPPE", "1|ELLE EST BORDEE DE NOIR...",
        ">OUVRIR ENVELOPPE", "1|JE N'AI PAS D'ENVELOPPE !",
        ">OUVRIR BOITE", "P|p0820|129,89", "1|IL Y A UNE ENVELOPPE...",
        ">OUVRIR BOITE", "1|ALLEZ VOIR UN OCULISTE...",
        ">PRENDRE ENVELOPPE", "P|p0810|129,89", "P|i0802|4,106", "1|CHAQUE MEDAILLE A SON REVERS...",
        ">PRENDRE ENVELOPPE", "1|UN DECES SUFFIT NON ?",
        ">FERMER BOITE", "P|C0800|75,2", "P|p0830|270,97", "1|CROUIIC !",
        ">OUVRIR BOITE", "P|p0810|129,89", "1|LES FACTEURS DOIVENT ETRE EN GREVE...",
        ">TOURNER LETTRE", "1|JE N'AI PAS DE LETTRE !",
        ">PRENDRE ANNEXE", "1|JE NE L'AI PAS...",
        ">LIRE LETTRE", "1|VOUS N'AVEZ PAS VOS LUNETTES...",
        ">O", "@ROOM 44",
        ">LIRE LETTRE", "1|JE N'AI PAS DE LETTRE !",
        ">OUVRIR ENVELOPPE", "1|SCRRRRRITCH...",
        // Back in the vestibule, the open letterbox shows on entry.
        ">E", "@ROOM 54", "P|p0810|129,89",
        ">TOURNER LETTRE", "1|JE DOIS LA VOIR POUR CELA...",
        ">VOIR ENVELOPPE", "1|ELLE CONTIENT DEUX PAGES...",
        ">LIRE ANNEXE", "1|JE N'AI PAS D'ANNEXE !",
        ">LIRE LETTRE", "@ROOM 29", "P|c0900|75,2", "1|TRISTE NOUVELLE...",
        ">LIRE ANNEXE", "1|JE NE L'AI PAS...",
        ">TOURNER LETTRE", "@ROOM 35", "P|c1000|75,2", "1|AH CA...",
        ">RANGER LETTRE", "@ROOM 54",
        // The letter opens again at the page last shown.
        ">S", "@ROOM 18",
        ">LIRE LETTRE", "@ROOM 35",
        ">TOURNER LETTRE", "@ROOM 29",
        ">PRENDRE ANNEXE", "P|i0803|3,104", "1|ELLE ETAIT DANS L'ENVELOPPE...",
        ">LIRE ANNEXE", "@ROOM 41", "P|c1100|75,2", "1|CA SENT LE COUP FOURRE...",
        ">RANGER ANNEXE", "@ROOM 18",
        ">O", "@ROOM 44",
        ">PRENDRE ANNEXE", "P|i0803|3,104", "1|ELLE ETAIT DANS L'ENVELOPPE...",
        ">LIRE LETTRE", "@ROOM 29",
        ">RANGER LETTRE", "@ROOM 44",
    })) << run.dump();
    // The letter and the glasses; the annex is never counted.
    EXPECT_EQ(run.number("objectCount"), 2);
    EXPECT_TRUE(run.flag("hasAnnex"));
    EXPECT_FALSE(run.flag("letterOnSecondPage"));
    EXPECT_EQ(run.number("previousRoom"), 44);
}

TEST(Letter, TheAnnexShowsItsTextUnderTheFlame) {
    const std::string reader =
        R"("hasGlasses":true,"hasLetter":true,"envelopeOpened":true,"hasAnnex":true,"hasMatches":true)";

    // Lit inside: the text appears once, for good.
    PlayResult inside = playFrom("{\"currentRoom\":18," + reader + "}", R"(PRENDRE BOUGIE
PRENDRE BOUGIE
LIRE ANNEXE
ALLUMER BOUGIE
ALLUMER BOUGIE
ETEINDRE BOUGIE
SENTIR ANNEXE
RANGER ANNEXE
LIRE ANNEXE
LIRE LETTRE
)");
    EXPECT_EQ(inside.status, KeysRanOut) << inside.dump();
    EXPECT_TRUE(inside.inOrder({
        ">PRENDRE BOUGIE", "P|i1201|18,130", "1|NE LA GASPILLEZ PAS...",
        ">PRENDRE BOUGIE", "1|ON VOUS A COUPE L'ELECTRICITE ?",
        ">LIRE ANNEXE", "@ROOM 41", "P|c1100|75,2", "1|CA SENT LE COUP FOURRE...",
        ">ALLUMER BOUGIE", "P|p0825|85,80", "1|UN TEXTE APPARAIT !",
        ">ALLUMER BOUGIE", "1|QUELLE IDEE !",
        ">ETEINDRE BOUGIE", "1|PFFFF...",
        ">SENTIR ANNEXE", "1|CA SENT LE CITRON...",
        ">RANGER ANNEXE", "@ROOM 18",
        ">LIRE ANNEXE", "@ROOM 41", "P|p0825|85,80",
        ">LIRE LETTRE", "@ROOM 29",
    })) << inside.dump();
    EXPECT_EQ(inside.count("1|FIAT LUX..."), 0);
    EXPECT_EQ(inside.count("P|p0825|85,80"), 2);  // not on the first entry
    EXPECT_EQ(inside.count("P|p1230|200,27"), 1);  // the candle is gone on the way back
    EXPECT_TRUE(inside.flag("annexTextShown"));

    // Lit before: the text shows on entry, yet lighting it there still
    // reveals it.
    PlayResult before = playFrom("{\"currentRoom\":44,\"hasCandle\":true,\"candleLit\":true," + reader + "}", "LIRE ANNEXE\nALLUMER BOUGIE\n");
    EXPECT_TRUE(before.inOrder({">LIRE ANNEXE", "@ROOM 41", "P|c1100|75,2", "P|p0825|85,80",
                                "1|CA SENT LE COUP FOURRE...", ">ALLUMER BOUGIE", "P|p0825|85,80",
                                "1|UN TEXTE APPARAIT !"}))
        << before.dump();
}

TEST(Letter, AnInsultWhileReadingDoesNotLockThePlayerIn) {
    // Forgiven, the player is back on the page, which the insult stored as
    // the room to return to: putting the letter away leads to the vestibule.
    PlayResult run = playFrom(R"({"currentRoom":29,"previousRoom":44,"hasGlasses":true,"hasAnnex":true})",
                            "CRETIN\nPARDON\nx\\\nLIRE ANNEXE\nRANGER ANNEXE\n");
    EXPECT_TRUE(run.inOrder({">CRETIN", "@ROOM 55", ">PARDON", "@ROOM 29", ">LIRE ANNEXE", "@ROOM 41",
                             ">RANGER ANNEXE", "@ROOM 54"}))
        << run.dump();
}

TEST(Office, BooksGlobeAndDrawer) {
    std::string keys;
    for (int i = 0; i < 11; ++i) keys += "PRENDRE LIVRE\n";
    keys += R"(CHERCHER MBAZAGUNGU
VOIR GLOBE
ALLUMER GLOBE
ALLUMER GLOBE
AIDE
CHERCHER TWENGAYE
VOIR GLOBE
N
ETEINDRE GLOBE
ETEINDRE GLOBE
AIDE
OUVRIR TIROIR
N
PRENDRE PASSEPORT
PRENDRE PASSEPORT
FERMER TIROIR
OUVRIR TIROIR
PRENDRE JETON
PRENDRE JETON
FERMER TIROIR
OUVRIR TIROIR
FERMER TIROIR
N
)";
    // One token already carried: the drawer's two make one more.
    PlayResult run = playFrom(R"({"currentRoom":18,"tokenCount":1,"objectCount":1})", keys);
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        "1|DECRIVEZ MIEUX LE LIVRE A PRENDRE...", "1|SOYEZ PLUS PRECIS...", "1|J'EN VEUX UN AUTRE...",
        "1|PENSEZ A VOTRE BUT...", "1|JE MANQUE DE DETAILS...", "1|LE CHOIX SE RESTREINT...",
        "1|C'EST MIEUX MAIS ENCORE INSUFFISANT...", "1|NON ! UN AUTRE !", "1|VOUS HESITEZ ENCORE ?",
        "1|BON, ASSEZ RI ! IL N'Y A PAS DE", "2|LIVRE A PRENDRE ICI...",
        "1|BON, ASSEZ RI ! IL N'Y A PAS DE", "2|LIVRE A PRENDRE ICI...",
        ">CHERCHER MBAZAGUNGU", "1|LE GLOBE N'EST PAS CLAIR...",
        ">VOIR GLOBE", "1|PRESENTEMENT, JE N'Y VOIS RIEN... ",
        ">ALLUMER GLOBE", "P|p1210|111,41", "1|CLIC !",
        ">ALLUMER GLOBE",
        ">AIDE", "1|FAITES DES ECONOMIES...",
        ">CHERCHER TWENGAYE", "1|C'EST AU KATUMBOLO ORIENTAL...",
        ">VOIR GLOBE", "1|OH LA BELLE BLEUE...",
        ">N", "1|NON, PAS TOUT DE SUITE...",
        ">ETEINDRE GLOBE", "P|p1220|113,42", "1|RECLIC !",
        ">ETEINDRE GLOBE",
        ">AIDE", "1|TU N'ES PAS TRES FUTE !",
        ">OUVRIR TIROIR", "@ROOM 3", "P|c1300|75,2", "P|i1301|257,57", "P|i1301|270,65", "P|p1310|212,72",
        "1|VOUS VOYEZ UN VIEUX JOURNAL, DES JETONS", "2|ET UN PASSEPORT A VOTRE NOM...",
        ">N", "1|VOUS NE POUVEZ ALLER PAR LA !",
        ">PRENDRE PASSEPORT", "P|i1303|31,127", "1|IL EST ENCORE VALIDE... CHANCARD !",
        ">PRENDRE PASSEPORT", "1|VOUS L'AVEZ DEJA...",
        ">FERMER TIROIR", "@ROOM 18",
        ">OUVRIR TIROIR", "@ROOM 3", "1|VOUS VOYEZ UN VIEUX JOURNAL ET DES JETONS...",
        ">PRENDRE JETON", "P|i1301|3,125", "P|i1301|3,134", "1|VOUS N'EN AVEZ QUE DEUX...",
        ">PRENDRE JETON", "1|VOUS DEVEZ ETRE MYOPE...",
        ">FERMER TIROIR", "@ROOM 18",
        ">OUVRIR TIROIR", "@ROOM 3", "1|VOUS VOYEZ UN VIEUX JOURNAL...",
        ">FERMER TIROIR", "@ROOM 18",
        ">N", "@ROOM 54",
    })) << run.dump();
    // Lighting a lit globe and putting out an unlit one are not commands.
    EXPECT_EQ(run.count("1|CLIC !"), 1);
    EXPECT_EQ(run.count("1|RECLIC !"), 1);
    // The tokens and the passport are drawn only while in the drawer.
    EXPECT_EQ(run.count("P|p1310|212,72"), 1);
    EXPECT_EQ(run.count("P|i1301|257,57"), 2);
    EXPECT_EQ(run.number("bookAttempts"), 10);
    EXPECT_EQ(run.number("tokenCount"), 2);
    EXPECT_EQ(run.number("objectCount"), 3);
    EXPECT_TRUE(run.flag("tokensTaken"));
    EXPECT_TRUE(run.flag("hasPassport"));
}

TEST(Office, DrawerDescribesWhatIsLeft) {
    struct Case {
        const char* state;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {"1|VOUS VOYEZ UN VIEUX JOURNAL, DES JETONS", "2|ET UN PASSEPORT A VOTRE NOM..."}},
        {R"(,"hasPassport":true)", {"1|VOUS VOYEZ UN VIEUX JOURNAL ET DES JETONS..."}},
        {R"(,"tokensTaken":true)", {"1|VOUS VOYEZ UN VIEUX JOURNAL ET UN PASSEPORT", "2|A VOTRE NOM..."}},
        {R"(,"tokensTaken":true,"hasPassport":true)", {"1|VOUS VOYEZ UN VIEUX JOURNAL..."}},
    };
    for (const Case& c : cases) {
        PlayResult run = playFrom(std::string(R"({"currentRoom":3)") + c.state + "}", "AIDE\n");
        // Exactly the description, printed before the first command.
        std::vector<std::string> printed;
        for (const std::string& line : run.lines) {
            if (line[0] == '>') break;
            if (line[0] == '1' || line[0] == '2') printed.push_back(line);
        }
        EXPECT_EQ(printed, c.lines) << c.state;
        EXPECT_EQ(run.text("hintText"), "QUE PRENDRE ?");
    }
}

}  // namespace
