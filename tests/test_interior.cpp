// The forest and its gorilla, the crocodile river, the plain, the Bakili
// village with Musonda's phials, the hills and the cemetery, played through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/png_io.h"

namespace {

// The keys that the death screen waits for.
const std::string DeathKeys = "\n\n\n";

struct Rect {
    int x1, y1, x2, y2;
};

// Pixels of a screenshot's rectangle that are not of the given colour, or
// -1 when the screenshot cannot be read.
int notColour(const std::string& path, Rect r, int colour) {
    platform::IndexedImage image;
    if (!platform::readPng(path, image).empty()) return -1;
    int n = 0;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) n += image.pixels[y * image.width + x] != colour;
    return n;
}

}  // namespace

TEST(Forest, GorillaComesWhenThePlantsAreTouchedAndLeavesWhenFed) {
    PlayResult r = playFrom(R"({"currentRoom":26})",
                            "DONNER NOURRITURE\n"
                            "PARLER\n"
                            "MONTER PLANTE\n"
                            "FOUILLER PLANTE\n"
                            "CUEILLIR\n"
                            "NOURRIR SINGE\n"
                            "PRENDRE CORDE\n"
                            "DONNER NOURRITURE\n"
                            "CUEILLIR FLEUR\n"
                            "QUITTER\n"
                            "TOUCHER SINGE\n"
                            "\n" + DeathKeys);
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({
        ">DONNER NOURRITURE", "1|ICI CE N'EST PAS UN FAST-FOOD...",
        ">PARLER", "1|L'AMBIANCE DE CETTE FORET COMMENCE", "2|A AGIR SUR VOS NERFS...",
        ">MONTER PLANTE", ">FOUILLER PLANTE",
        "1|CET ENORME GORILLE N'APPRECIE PAS", "2|VOTRE VISITE SUR SON TERRITOIRE...", "P|p4710|101,58",
        ">CUEILLIR", "1|OCCUPEZ-VOUS PLUTOT DE VOTRE AMI", "2|LE GORILLE...",
        ">NOURRIR SINGE", "P|p4720|106,60", "1|IL AVAIT JUSTE FAIM...",
        ">PRENDRE CORDE", "P|p4710|101,58",
        ">DONNER NOURRITURE", "P|p4720|106,60",
        ">CUEILLIR FLEUR", "P|p4710|101,58",
        ">TOUCHER SINGE", "1|IL NE SEMBLE PAS COMPRENDRE ET", "2|NE DIT-ON PAS...", "@ROOM 10",
    })) << r.dump();
    // Climbing is only a flavour row: three summons, not four.
    EXPECT_EQ(r.count("P|p4710|101,58"), 3) << r.dump();
    // The death screen shows the two end lines.
    EXPECT_TRUE(r.inOrder({"@ROOM 10", "1|\" LA RAISON DU PLUS FORT...", "2|  EST TOUJOURS LA MEILLEURE..."}))
        << r.dump();
}

TEST(Forest, WithTheLanguageTheGorillaSpeaksOfHisCagedFriendsUnlessTheMonkeySitsOnTheRock) {
    struct Case {
        const char* state;
        bool clue;
    } cases[] = {
        {R"({"currentRoom":26,"gorillaPresent":true,"speaksAnimalLanguage":true})", true},
        {R"({"currentRoom":26,"gorillaPresent":true,"speaksAnimalLanguage":true,"cagesOpened":true,"monkeyOnRock":true})", false},
        // The monkey has helped tip the rock and left it: the complaint comes back.
        {R"({"currentRoom":26,"gorillaPresent":true,"speaksAnimalLanguage":true,"cagesOpened":true})", true},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(c.state, "PARLER SINGE\nTUER SINGE\n");
        EXPECT_EQ(r.status, 99) << r.dump();
        EXPECT_TRUE(r.saw("P|p4710|101,58")) << r.dump();
        EXPECT_EQ(r.count("1|IL EST FACHE CAR SES AMIS SONT EN CAGE"), c.clue ? 2 : 0) << r.dump();
        EXPECT_FALSE(r.saw("@ROOM 10")) << r.dump();
        EXPECT_TRUE(r.flag("gorillaPresent"));
    }
}

TEST(RiverBanks, RunningCrossesEitherWayAndTheBanksLeadOn) {
    PlayResult r = playFrom(R"({"currentRoom":25})",
                            "SUIVRE RIVIERE\n"
                            "COURIR\n"
                            "\n"
                            "SUIVRE RIVIERE\n"
                            "N\n"
                            "ALLER VOLCAN\n"
                            "S\n"
                            "COURIR RIVIERE\n"
                            "\n"
                            "S\n");
    EXPECT_EQ(r.status, 99) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "@ROOM 25", "1|VOUS ETES ATTENDU AVEC IMPATIENCE...",
        ">COURIR", "1|A PART UNE PEU DE PEAU DES FESSES ", "2|VOUS ETES ENTIER...",
        "@ROOM 32", "1|VOUS ETES ATTENDU AVEC GOURMANDISE...",
        "@ROOM 19", "1|PAR LA VOUS EN AVEZ POUR 3 JOURS DE", "2|MARCHE...",
        "@ROOM 32", ">COURIR RIVIERE", "1|ILS N'ONT PAS FAIM MAINTENANT...",
        "@ROOM 25", "@ROOM 26",
    })) << r.dump();
    // The banks share their flavour rows.
    EXPECT_EQ(r.count("1|ELLE COULE, VOUS RESTEZ...SAGE IDEE"), 2) << r.dump();
}

TEST(RiverBanks, SwimmingDrownsAtEitherBank) {
    struct Case {
        const char* state;
        const char* line1;
    } cases[] = {
        {R"({"currentRoom":25})", "1|VOUS VOUS PRENIEZ POUR TAPOLINSKI "},
        {R"({"currentRoom":32})", "1|VOUS VOUS PRENIEZ POUR DORBANEK"},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(c.state, "NAGER RIVIERE\n\n" + DeathKeys);
        EXPECT_EQ(r.status, 0) << r.dump();
        EXPECT_TRUE(r.inOrder({c.line1, "2|MAIS...", "@ROOM 10"})) << r.dump();
        EXPECT_EQ(r.text("endLine1"), "A L'AVENIR PRENEZ DES COURS...");
        EXPECT_EQ(r.text("endLine2"), "CELA POURRA SERVIR...");
    }
}

TEST(Hut, TheUsefulSequenceAndTheHutsSecondLife) {
    PlayResult r = playFrom(R"({"currentRoom":57})",
                            "VOIR TOTEM\n"
                            "SALUER TAMANGO\n"
                            "\n"
                            "BOIRE FIOLE\n"
                            "PRENDRE FIOLE\n"
                            "BOIRE BLEU\n"
                            "BOIRE PREMIERE\n"
                            "CASSER NOIRE\n"
                            "\n"
                            "CASSER QUATRIEME\n"
                            "BOIRE NOIRE\n"
                            "QUITTER CASE\n"
                            "\n"
                            "SALUER TAMANGO\n"
                            "\n"
                            "AIDE\n"
                            "VOIR BLEU\n"
                            "PRENDRE FIOLE\n"
                            "BOIRE TROISIEME\n"
                            "CASSER PREMIERE\n"
                            "BOIRE ROUGE\n"
                            "QUITTER CASE\n"
                            "\n");
    EXPECT_EQ(r.status, 99) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "1|C'EST TAMANGO, LE DIEU DES BAKILIS...",
        "1|DEVANT CETTE MARQUE DE RESPECT", "2|ON VOUS INDIQUE LA CASE DE MUSONDA...",
        "@ROOM 49", "P|c5200|75,2", "1|VOUS ETES DANS LA CASE DE MUSONDA",
        "2|SPECIALISTE DU PHILTRE EN TOUT GENRE...",
        ">BOIRE FIOLE", "1|PRECISEZ SON NUMERO D'ORDRE...",
        ">PRENDRE FIOLE", "1|ELLES SONT RANGEES EN ORDRE, PREMIERE", "2|A GAUCHE...QUATRIEME A DROITE...",
        ">BOIRE BLEU", "1|CE PHILTRE VOUS PERMET DE CONNAITRE...", "2|LE LANGAGE DES ANIMAUX...",
        ">BOIRE PREMIERE", "1|REBELOTE...",
        ">CASSER NOIRE", "1|LE TISSU QUI ETAIT A L'INTERIEUR SITUE",
        "2|L'ENTREE DE LA GROTTE DANS LE CRATERE...", "1|MUSONDA VIT DANS LA SALLE A COTE",
        "2|DE CELLE-CI...",
        ">CASSER QUATRIEME", "1|ELLE EST DEJA CASSEE...",
        // Broken, it counts as tasted.
        ">BOIRE NOIRE", "2|VOUS DISENT MERCI...",
        ">QUITTER CASE", "1|LES PHILTRES NE SONT MAGIQUES", "2|QUE DANS LA CASE...",
        "@ROOM 57", "@ROOM 49", "1|VOUS AVEZ DEJA TOUCHE AUX FIOLES...",
        ">AIDE", "1|HELAS LES FIOLES ONT DISPARU...",
        ">VOIR BLEU", "1|TROP TARD...",
        ">PRENDRE FIOLE", "1|TROP TARD...",
        ">BOIRE TROISIEME", "1|IL FALLAIT LE FAIRE PLUS TOT...",
        ">CASSER PREMIERE", "1|IL N'Y A PLUS RIEN A CASSER...",
        ">BOIRE ROUGE", "1|TROP TARD...",
        "@ROOM 57",
    })) << r.dump();
    EXPECT_FALSE(r.saw("1|SI VOUS AIMEZ L'URINE D'ELEPHANT...")) << r.dump();
    EXPECT_TRUE(r.flag("phialsGone"));
    EXPECT_TRUE(r.flag("speaksAnimalLanguage"));
    EXPECT_TRUE(r.flag("blackPhialBroken"));
    EXPECT_TRUE(r.flag("bluePhialHandled"));
    EXPECT_EQ(r.number("currentRoom"), 57);
}

TEST(Hut, EachPhialSeenSmeltTakenAndBroken) {
    struct Case {
        const char* colour;
        const char* number;
        const char* look;
        const char* smell;
        const char* take;
        const char* refusal;
        const char* icon;
        const char* broken;
        const char* again;
        const char* handled;
        Rect shelf;  // wiped in colour 1 by the break
        Rect panel;  // wiped in colour 2 by the break
    } cases[] = {
        {"BLEU", "PREMIERE", "ELLE EST REMPLIE D'UN LIQUIDE BLEU...", "QUELLE ODEUR NAUSEABONDE...",
         "FAITES-Y ATTENTION...", "PAS POSSIBLE...", "P|i5201|28,3", "SAINT ZOUBIRAN EN EST TOUT TRISTE...",
         "ENCORE ?", "bluePhialHandled", {128, 110, 139, 124}, {28, 3, 38, 18}},
        {"ROUGE", "DEUXIEME", "ELLE EST REMPLIE D'UN LIQUIDE ROUGE...", "LEGER PARFUM DE FLEUR DES MONTAGNES...",
         "MEFIEZ-VOUS...", "CE FLACON A DISPARU...", "P|i5202|40,3", "VOTRE MALADRESSE EST PARFOIS UTILE...",
         "ENCORE ?", "redPhialHandled", {142, 111, 152, 125}, {40, 3, 50, 18}},
        {"VERT", "TROISIEME", "ELLE EST REMPLIE D'UN LIQUIDE VERT...", "AIE ! VOS PAUVRES POUMONS...",
         "CA POURRAIT TOUJOURS SERVIR...", "OU EST CE FLACON ?", "P|i5203|28,20", "CA VA SENTIR BON...",
         "VOUS AIMEZ VRAIMENT CE PARFUM-LA ?", "greenPhialHandled", {155, 112, 167, 125}, {28, 20, 38, 32}},
        {"NOIRE", "QUATRIEME", "ELLE EST OPAQUE...", "CA SENT L'URINE D'ELEPHANT...",
         "NE LA CASSEZ SURTOUT PAS...", "JE NE VOIS PAS CETTE FIOLE...", "P|i5204|40,20",
         "LE TISSU QUI ETAIT A L'INTERIEUR SITUE", "ELLE EST DEJA CASSEE...", "blackPhialHandled",
         {167, 113, 188, 125}, {40, 20, 50, 32}},
    };
    for (const Case& c : cases) {
        const std::string colour = c.colour, number = c.number;
        PlayResult r = playFrom(R"({"currentRoom":49})",
                                "VOIR " + colour + "\nSENTIR " + number + "\nPRENDRE " + colour +
                                    "\nPRENDRE " + number + "\nCASSER " + colour + "\n\nSENTIR " + colour +
                                    "\nCASSER " + number + "\nQUITTER CASE\n\n");
        EXPECT_EQ(r.status, 99) << r.dump();
        std::vector<std::string> expected = {
            "1|" + std::string(c.look), "1|" + std::string(c.smell), "1|" + std::string(c.take), c.icon,
            "1|" + std::string(c.refusal), "1|" + std::string(c.broken), ">SENTIR " + colour, "1|TROP TARD...",
            ">CASSER " + number};
        expected.push_back("1|" + std::string(c.again));
        expected.push_back("1|LES PHILTRES NE SONT MAGIQUES");
        EXPECT_TRUE(r.inOrder(expected)) << r.dump();
        EXPECT_TRUE(r.flag(c.handled)) << c.colour;

        // Broken on the shelf, it leaves the shelf; picked up and then
        // broken, its icon goes too.
        PlayOptions shot = {.startState = R"({"currentRoom":49})", .screenshot = true};
        PlayResult smashed = play("CASSER " + number + "\n\n", shot);
        EXPECT_EQ(notColour(smashed.screenshotPath, c.shelf, 1), 0) << c.colour;
        PlayResult taken = play("PRENDRE " + colour + "\nCASSER " + number + "\n\n", shot);
        EXPECT_EQ(notColour(taken.screenshotPath, c.panel, 2), 0) << c.colour;
        EXPECT_TRUE(taken.flag(c.handled)) << c.colour;
    }
}

TEST(Hut, LeavingEmptyHandedKeepsThePhialsAndTheRedOneIsDeadly) {
    PlayResult left = playFrom(R"({"currentRoom":49})",
                               "SENTIR ROUGE\nBOIRE VERT\nVOIR NOIRE\nQUITTER CASE\n\nSALUER TAMANGO\n\n"
                               "BOIRE VERT\nCASSER VERT\nCASSER TROISIEME\n");
    EXPECT_EQ(left.status, 99) << left.dump();
    EXPECT_TRUE(left.inOrder({
        "1|AIE ! VOTRE PAUVRE FOIE...", "1|VOUS PARTEZ LES MAINS VIDES...", "@ROOM 57", "@ROOM 49",
        "1|VOUS ETES DANS LA CASE DE MUSONDA", "1|LE FOIE N'Y RESISTERAIT PAS DEUX FOIS...",
        "1|CA VA SENTIR BON...", ">CASSER TROISIEME",
    })) << left.dump();
    EXPECT_FALSE(left.flag("phialsGone"));

    // Drinking the blue philtre is touching a phial: they vanish, the
    // language stays, and leaving without the opaque phial's secret is a
    // chance lost for good, which the player is told at once.
    PlayResult drunk = playFrom(R"({"currentRoom":49})", "BOIRE BLEU\nQUITTER CASE\n\n\nSALUER TAMANGO\n\n");
    EXPECT_EQ(drunk.status, 99) << drunk.dump();
    EXPECT_TRUE(drunk.inOrder({">BOIRE BLEU", "1|CE PHILTRE VOUS PERMET DE CONNAITRE...", ">QUITTER CASE",
                               "1|LES PHILTRES NE SONT MAGIQUES", "2|QUE DANS LA CASE...",
                               "1|UN PRESSENTIMENT VOUS SAISIT : VOUS", "2|AVEZ LAISSE PASSER VOTRE CHANCE...",
                               "@ROOM 57", "@ROOM 49",
                               "1|VOUS AVEZ DEJA TOUCHE AUX FIOLES..."}))
        << drunk.dump();
    EXPECT_TRUE(drunk.flag("phialsGone"));
    EXPECT_TRUE(drunk.flag("speaksAnimalLanguage"));
    EXPECT_FALSE(drunk.saw("1|VOUS PARTEZ LES MAINS VIDES..."));

    PlayResult asleep = playFrom(R"({"currentRoom":49})", "BOIRE ROUGE\n" + DeathKeys);
    EXPECT_EQ(asleep.status, 0) << asleep.dump();
    EXPECT_TRUE(asleep.inOrder({">BOIRE ROUGE", "@ROOM 10"})) << asleep.dump();
    EXPECT_EQ(asleep.text("endLine1"), "VOUS PLONGEZ DANS UN SOMMEIL PROFOND...");
    EXPECT_EQ(asleep.text("endLine2"), "DONT VOUS NE SORTIREZ PAS DE SITOT...");

    // Smashed on the floor, the red philtre can no longer be drunk.
    PlayResult smashed = playFrom(R"({"currentRoom":49})", "CASSER ROUGE\nBOIRE DEUXIEME\n");
    EXPECT_EQ(smashed.status, 99) << smashed.dump();
    EXPECT_TRUE(smashed.inOrder({">BOIRE DEUXIEME", "1|TROP TARD..."})) << smashed.dump();
}

TEST(Hills, TheRockTipsOnlyWithTheFreedMonkey) {
    PlayResult alone = playFrom(R"({"currentRoom":42})",
                                "VOIR SINGE\nENLEVER ROCHER\nENTRER GALERIE\nVOIR ROCHER\nE\nSENTIR ODEUR\nO\n");
    EXPECT_EQ(alone.status, 99) << alone.dump();
    EXPECT_TRUE(alone.inOrder({
        "1|ILS N'AIMENT PAS CEUX QUI LAISSENT", "1|C'EST TROP LOURD POUR VOUS SEUL...",
        "1|JE NE VOIS PAS DE GALERIE...", "1|UN ROCHER RESSEMBLE A UNE TETE DE MORT...",
        "@ROOM 17", "1|C'EST LA MEME ODEUR QUE LA FIOLE OPAQUE", "2|QUI EST DANS LA CASE DE MUSONDA...",
        "@ROOM 42",
    })) << alone.dump();
    EXPECT_FALSE(alone.saw("P|p5310|140,13"));

    // Without the language the monkey cannot talk, but it still helps.
    PlayResult helped = playFrom(R"({"currentRoom":42,"monkeyOnRock":true})",
                                 "VOIR SINGE\nPARLER SINGE\nPRESSER ROCHER\nVOIR SINGE\nENLEVER ROCHER\n"
                                 "VOIR ROCHER\nS\nN\nSUIVRE GALERIE\n");
    EXPECT_EQ(helped.status, 99) << helped.dump();
    EXPECT_TRUE(helped.inOrder({
        "P|c5300|75,2", "P|p5310|140,13",
        "1|LE SINGE QUE VOUS AVEZ LIBERE AU LAC", "2|EST ASSIS SUR UN ROCHER BIZARRE...",
        "1|MALGRE LES APPARENCES, VOUS N'AVEZ PAS", "2|LA MEME LANGUE MATERNELLE...",
        "1|AVEC L'AIDE DU SINGE, LE ROCHER BASCULE", "2|ET UNE GALERIE APPARAIT...", "P|p5320|140,8",
        ">VOIR SINGE", ">ENLEVER ROCHER", "1|ENCORE DES TRAVAUX INUTILES...",
        "1|IL Y A PLEIN DE ROCHERS ET DE CAILLOUX...",
        "@ROOM 57", "@ROOM 42", "P|p5320|140,8", "@ROOM 51",
    })) << helped.dump();
    EXPECT_EQ(helped.count("1|LE SINGE QUE VOUS AVEZ LIBERE AU LAC"), 1) << helped.dump();
    EXPECT_EQ(helped.count("P|p5310|140,13"), 1) << helped.dump();
    EXPECT_TRUE(helped.flag("galleryOpen"));
    EXPECT_FALSE(helped.flag("monkeyOnRock"));

    PlayResult told = playFrom(R"({"currentRoom":42,"monkeyOnRock":true,"speaksAnimalLanguage":true})",
                               "DOMPTER SINGE\n");
    EXPECT_TRUE(told.inOrder({"1|C'EST UN COPAIN ! IL VOUS SIGNALE UNE",
                              "2|UNE ENTREE DE GALERIE SOUS LE ROCHER..."})) << told.dump();
}
