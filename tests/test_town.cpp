// The town played through: the avenue, the aunt's tokens, milk and clock up
// to the win, the five forgivenesses of the punishment room and prison.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"

namespace {


TEST(Avenue, LeadsHomeToTheAuntAndOut) {
    PlayResult run = playFrom(R"({"currentRoom":38,"frontDoorOpen":true})", R"(AIDE
ENTRER MAISON
QUITTER MAISON
S
N
PASSER PERMIS
E
)");
    EXPECT_TRUE(run.inOrder({
        "@ROOM 38", "P|c1400|75,2", "1|VOUS ETES AVENUE DOUDINGUE...",
        ">AIDE", "1|C'EST LE PREMIER PAS QUI COUTE...",
        ">ENTRER MAISON", "@ROOM 54",
        ">QUITTER MAISON", "@ROOM 38",
        ">S", "@ROOM 58", "P|c1500|75,2", "1|VOUS ETES CHEZ TANTE LEOPOLDINE...",
        ">N", "@ROOM 38",
        ">PASSER PERMIS", "1|REVENEZ QUAND VOUS AUREZ L'AGE...",
        ">E",
    })) << run.dump();
    EXPECT_EQ(run.number("currentRoom"), 31);
}

TEST(Aunt, TokensMakeTwoWhateverThePlayerHeld) {
    struct Case {
        int tokens;
        int objectsAfter;
        const char* reply;
    } cases[] = {
        {0, 2, "1|JE LE RETIENDRAI SUR TON HERITAGE..."},
        {1, 2, "1|JE LE RETIENDRAI SUR TON HERITAGE..."},
        {2, 2, "1|TU EN AS ASSEZ !  CAPITALISTE !"},
    };
    for (const Case& c : cases) {
        std::string state = "{\"currentRoom\":58,\"tokenCount\":" + std::to_string(c.tokens) +
                            ",\"objectCount\":" + std::to_string(c.tokens) + "}";
        PlayResult run = playFrom(state, "DEMANDER JETON\n");
        EXPECT_TRUE(run.saw(c.reply)) << c.tokens << "\n" << run.dump();
        EXPECT_EQ(run.countInPlay("P|i1301|3,125") + run.countInPlay("P|i1301|3,134"), c.tokens == 2 ? 0 : 2) << c.tokens;
        EXPECT_EQ(run.number("tokenCount"), 2);
        EXPECT_EQ(run.number("objectCount"), c.objectsAfter) << c.tokens;
    }
}

TEST(Aunt, MilkForMoneyGiftsAndShouting) {
    PlayResult run = playFrom(R"({"currentRoom":58,"hasBottle":true,"bottleHoldsMilk":true,"objectCount":1})", R"(DONNER PIPE
DONNER LAIT
DONNER LAIT
OFFRIR BOUTEILLE
PARLER TANTE
CRIER
HURLER TANTE
TOURNER PHOTO
)");
    EXPECT_EQ(run.status, KeysRanOut) << run.dump();
    EXPECT_TRUE(run.inOrder({
        ">DONNER PIPE", "1|LACTIS INTEGER...",
        ">DONNER LAIT", "P|i2001|3,72", "P|i1501|23,114", "1|LEOPOLDINE VOUS LE PAYE A PRIX D'OR...",
        ">DONNER LAIT", "1|C'EST VOUS QUI ETES LAID...",
        ">OFFRIR BOUTEILLE", "1|LACTIS INTEGER...",
        ">PARLER TANTE", "1|ELLE EST SOURDE...",
        ">CRIER", "1|PLUS FORT ELLE EST BOUCHEE !",
        ">HURLER TANTE", "1|PLUS FORT ELLE EST BOUCHEE !",
        ">TOURNER PHOTO", "1|BORIVEL CASTAGNEROLE ET LEOPOLDINE", "2|TARTEMPION, 13 MARS 1932...",
    })) << run.dump();
    EXPECT_TRUE(run.flag("hasMoney"));
    EXPECT_TRUE(run.flag("bottleEmpty"));
    EXPECT_FALSE(run.flag("bottleHoldsMilk"));
    EXPECT_EQ(run.number("objectCount"), 2);
}

TEST(Aunt, TheClockIsClosedWithoutTheSmallKey) {
    PlayResult run = playFrom(R"({"currentRoom":58})", "OUVRIR PENDULE\nPRENDRE BALANCIER\nGRATTER BALANCIER\nVOIR BALANCIER\n");
    EXPECT_TRUE(run.inOrder({">OUVRIR PENDULE", "1|VOUS N'AVEZ PAS LA CLE", ">PRENDRE BALANCIER",
                             "1|LA PENDULE EST FERMEE...", ">GRATTER BALANCIER", "1|CA VOUS DEMANGE AUSSI...",
                             ">VOIR BALANCIER", "1|A TRAVERS LA VITRE ?"}))
        << run.dump();
    EXPECT_FALSE(run.flag("clockOpen"));
    EXPECT_FALSE(run.flag("hasPendulum"));
}

TEST(Aunt, TheGoldOfThePendulumWinsTheGame) {
    // Four keys through the reveal, then the winning room, the credits and
    // the closing pictures.
    PlayResult run = playFrom(R"({"currentRoom":58,"hasSmallKey":true})", R"(GRATTER COULEUR
REMONTER PENDULE
OUVRIR PENDULE
VOIR PENDULE
N
S
PRENDRE BALANCIER
AIDE
VOIR BALANCIER
GRATTER BALANCIER
xxxx\
xxxxx\
)");
    EXPECT_EQ(run.status, 0) << run.dump();
    EXPECT_TRUE(run.inOrder({
        ">GRATTER COULEUR", "1|CA VOUS DEMANGE AUSSI...",
        ">REMONTER PENDULE", "P|p1510|153,3", "1|CROUIC...",
        ">OUVRIR PENDULE", "1|ELLE EST DEJA OUVERTE...",
        // The open clock's reply names what to take.
        ">VOIR PENDULE", "1|SON BALANCIER NOIR BAT LA MESURE...",
        ">S", "@ROOM 58", "P|c1500|75,2", "P|p1510|153,3",
        ">PRENDRE BALANCIER", "1|JE VOUS L'OFFRE VOLONTIERS...", "2|VOUS L'AVEZ MILLE FOIS MERITE...",
        "P|i1502|43,53", "P|p1520|161,45",
        ">AIDE", "1|MOI CA ME DEMANGE...",
        ">VOIR BALANCIER", "1|IL SEMBLE LOURD ...", "2|ET CE NOIR EST D'UN TRISTE...",
        ">GRATTER BALANCIER", "1|SOUS LA COUCHE DE COULEUR APPARAIT...", "1|...", "1|PETIT IMPATIENT...",
        "1|UN BEAU METAL DORE DONT LA MASSE", "2|ATOMIQUE EST DE 196,97...", "P|i1503|43,53",
        "@ROOM 62",
    })) << run.dump();
    EXPECT_FALSE(run.firstWith("T|0,10|").empty()) << "no credits\n" << run.dump();
    EXPECT_EQ(run.end().rfind("END|won|", 0), 0u) << run.end();
    EXPECT_TRUE(run.flag("gameWon"));
    EXPECT_TRUE(run.flag("hasPendulum"));
}

TEST(PunishmentRoom, FiveForgivenessesThenPrison) {
    // Each stage refuses the gestures of the others; the one that forgives
    // sends the player back to the room he insulted, after a key.
    PlayResult run = playFrom(R"({"currentRoom":54})", R"(CRETIN
EMBRASSER
SUPPLIER
EXCUSES
METTRE GENOU
AIDE
IMBECILE
QUITTER JEU
VOIR MUR
PARDON
x\
O
ORDURE
PARDON
EMBRASSER TANTE
EXCUSER
x\
E
ABRUTI
PARDONNER
REGRETTER
EMBRASSER
IMPLORER
PROSTERNER
x\
MINABLE
REGRET
METTRE GENOU
SUPPLIER
EMBRASSER
x\
BOUFFON
PARDON
EXCUSES
AGENOUILLER
EMBRASSER
SUPPLIER
x\
CRETIN
xxxxxxxx\
)");
    EXPECT_EQ(run.status, 0) << run.dump();
    EXPECT_TRUE(run.inOrder({
        ">CRETIN", "@ROOM 55", "P|c0200|75,2", "1|QUEL LANGAGE !", "2|NOUS SOMMES PROFONDEMENT VEXES...",
        ">EMBRASSER", "1|BEURK...",
        ">SUPPLIER", "1|N'EN FAITES PAS TROP...",
        ">EXCUSES", "1|ETES-VOUS SINCERE ?",
        ">METTRE GENOU", "1|C'EST UN BON DEBUT...",
        ">AIDE", "1|ET VOUS VOUDRIEZ DE L'AIDE EN PLUS...",
        ">IMBECILE", "1|VOUS AGGRAVEZ VOTRE CAS !", "2|VOUS PLEUREREZ POUR AVOIR DE L'AIDE...",
        ">QUITTER JEU",
        ">VOIR MUR", "1|RIEN DE SPECIAL A SIGNALER...",
        ">PARDON", "1|C'EST BON POUR UNE FOIS...", "@ROOM 54",
        ">O", "@ROOM 44",
        ">ORDURE", "@ROOM 55",
        ">PARDON", "1|CE SERAIT TROP FACILE...",
        ">EMBRASSER TANTE", "1|VOUS ALLEZ MOUILLER L'ECRAN...",
        ">EXCUSER", "1|A L'AVENIR SOYEZ PLUS POLI...", "@ROOM 44",
        ">E", "@ROOM 54",
        ">ABRUTI", "@ROOM 55",
        ">PARDONNER", "1|TROP TARD...",
        ">REGRETTER", "1|BIEN ESSAYE...",
        ">EMBRASSER", "1|ON A LES LEVRES GERCEES...",
        ">IMPLORER", "1|LA PROCHAINE FOIS PEUT-ETRE...",
        ">PROSTERNER", "1|NOUS SERONS BONS ENCORE CETTE FOIS...", "@ROOM 54",
        ">MINABLE", "@ROOM 55",
        ">REGRET", "1|VOUS AVEZ DEJA UTILISE UNE FOIS CET", "2|ARGUMENT...",
        ">METTRE GENOU", "1|CA NOUS LAISSE FROID...",
        ">SUPPLIER", "1|PAS ENCORE...",
        ">EMBRASSER", "1|NOUS SOMMES TROP BONS...", "@ROOM 54",
        ">BOUFFON", "@ROOM 55",
        ">PARDON", "1|VOUS AVEZ DEPASSE LES LIMITES...",
        ">EXCUSES", "1|ON NE VOUS CROIT PLUS...",
        ">AGENOUILLER", "1|RIEN A FAIRE...",
        ">EMBRASSER", "1|VOUS Y AVEZ PRIS GOUT ?",
        ">SUPPLIER", "1|C'EST VOTRE DERNIERE CHANCE...", "@ROOM 54",
        ">CRETIN", "@ROOM 55", "P|c0200|75,2", "1|VOUS ETIEZ PREVENU...NOUS DEVONS SEVIR...",
        "2|ET NOUS VENONS VOUS DIRE AU REVOIR...",
        "@ROOM 20", "1|QUE PENSEZ-VOUS D'UN SEJOUR A L'OMBRE", "1|MEDITEZ SUR VOTRE COMPORTEMENT...",
        "2|BON SEJOUR...",
    })) << run.dump();
    EXPECT_EQ(run.count("@ROOM 55"), 6);
    EXPECT_EQ(run.number("apologyStage"), 5);
    EXPECT_EQ(run.end().rfind("END|over|", 0), 0u) << run.end();
}

TEST(PunishmentRoom, ImplorerBegsLikeSupplierAtTheLastStage) {
    // IMPLORER is a synonym of SUPPLIER: the room sees only SUPPLIER.
    PlayResult run = playFrom(R"({"currentRoom":55,"previousRoom":18,"apologyStage":4})", "IMPLORER\nx\\\n");
    EXPECT_TRUE(run.inOrder({">IMPLORER", "1|C'EST VOTRE DERNIERE CHANCE...", "@ROOM 18"})) << run.dump();
    EXPECT_EQ(run.number("apologyStage"), 5);
}

}  // namespace
