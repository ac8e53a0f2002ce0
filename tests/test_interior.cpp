// The forest and its gorilla, the crocodile river, the plain, the Bakili
// village with Musonda's phials, the hills and the cemetery, played through.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/png_io.h"
#include "screen/layout.h"

namespace {

// The keys that the death screen waits for.
const std::string DeathKeys = "\n\n\n";

}  // namespace

// Without the language of the animals the gorilla is summoned, fed, and summoned again. Searching
// the plant, taking the rope and picking the flower each draw him, and the two feedings between
// them replace his picture. The last summons is left unanswered on purpose: touching him then
// kills the player. The key before DeathKeys answers the pause after his reply.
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
    // Status 0 means that the play came to its own end, here by death. A script that leaves the
    // player alive ends with KeysRanOut instead.
    EXPECT_EQ(r.status, 0) << r.dump();
    // The list is matched in order but with gaps allowed: QUITTER is typed and not listed. That is
    // why the number of summons needs its own count below.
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

// Both typed lines, talking to him and trying to kill him, draw the same complaint when it is due,
// so a run holds it twice or not at all. The opened cages alone do not silence him: the second and
// third states differ only in monkeyOnRock.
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
        EXPECT_EQ(r.status, KeysRanOut) << r.dump();
        // No plant is touched in these scripts, so the picture has to come from the gorillaPresent
        // of the start state.
        EXPECT_TRUE(r.saw("P|p4710|101,58")) << r.dump();
        EXPECT_EQ(r.count("1|IL EST FACHE CAR SES AMIS SONT EN CAGE"), c.clue ? 2 : 0) << r.dump();
        // With the language even TUER SINGE is harmless, whereas touching him without it leads to
        // room 10 in the test above. He also stays where he is afterwards.
        EXPECT_FALSE(r.saw("@ROOM 10")) << r.dump();
        EXPECT_TRUE(r.flag("gorillaPresent"));
    }
}

// The path is 25, 32, 19, 32, 25, 26: across, north and back, across again, then south into the
// forest. Each run over the river is followed by one bare key for its pause. The first crossing
// costs some skin; on the second the crocodiles are no longer hungry.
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
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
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

// Only the first line of the reply depends on the bank. The second line, the death and the two end
// lines must be the same from both.
TEST(RiverBanks, SwimmingDrownsAtEitherBank) {
    struct Case {
        const char* state;
        const char* line1;
    } cases[] = {
        {R"({"currentRoom":25})", "1|VOUS VOUS PRENIEZ POUR TAPOLINSKI "},
        {R"({"currentRoom":32})", "1|VOUS VOUS PRENIEZ POUR DORBANEK"},
    };
    for (const Case& c : cases) {
        // One key ends the pause after the reply, and DeathKeys then carries the play through the
        // death screen to status 0.
        PlayResult r = playFrom(c.state, "NAGER RIVIERE\n\n" + DeathKeys);
        EXPECT_EQ(r.status, 0) << r.dump();
        EXPECT_TRUE(r.inOrder({c.line1, "2|MAIS...", "@ROOM 10"})) << r.dump();
        EXPECT_EQ(r.text("endLine1"), "A L'AVENIR PRENEZ DES COURS...");
        EXPECT_EQ(r.text("endLine2"), "CELA POURRA SERVIR...");
    }
}

// One play goes through the hut twice. On the first visit the blue philtre gives the language and
// the broken black phial gives the secret of the cave. Leaving then makes the phials vanish, so
// the second visit must refuse each command that was useful before. The bare keys answer the
// pauses after the greeting, the breaking and the departure.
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
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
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
    // Checked over the whole run, because inOrder lets unlisted lines pass and would not notice
    // this one.
    EXPECT_FALSE(r.saw("1|SI VOUS AIMEZ L'URINE D'ELEPHANT...")) << r.dump();
    EXPECT_TRUE(r.flag("phialsGone"));
    EXPECT_TRUE(r.flag("speaksAnimalLanguage"));
    EXPECT_TRUE(r.flag("blackPhialBroken"));
    // The blue phial was only drunk, never taken: PRENDRE FIOLE names no phial and just explains
    // their order. Drinking alone must therefore set the flag.
    EXPECT_TRUE(r.flag("bluePhialHandled"));
    EXPECT_EQ(r.number("currentRoom"), 57);
}

// The lines printed in answer to the typed line, from its first occurrence.
std::vector<std::string> answerTo(const PlayResult& r, const std::string& typed) {
    std::vector<std::string> printed;
    auto at = std::find(r.lines.begin(), r.lines.end(), ">" + typed);
    // Starts just past the echo of the typed line and stops at the next echo, at an empty line or
    // at the end. The emptiness test comes before the look at the first character. Rooms and
    // pictures are passed over, so only the text of the reply is compared.
    for (++at; at < r.lines.end() && !at->empty() && (*at)[0] != '>'; ++at)
        if (at->rfind("1|", 0) == 0 || at->rfind("2|", 0) == 0) printed.push_back(*at);
    return printed;
}

// Each row pairs a colour with its place from left to right and with the flag that handling it
// sets. The runs start from the same untouched hut, so one phial's result cannot leak into the
// next.
TEST(Hut, EachPhialByItsColourOrItsPlaceSeenSmeltTakenAndBroken) {
    struct Case {
        const char* colour;
        const char* place;
        const char* handled;
    } cases[] = {
        {"BLEU", "PREMIERE", "bluePhialHandled"},
        {"ROUGE", "DEUXIEME", "redPhialHandled"},
        {"VERT", "TROISIEME", "greenPhialHandled"},
        {"NOIRE", "QUATRIEME", "blackPhialHandled"},
    };
    const std::string hut = R"({"currentRoom":49})";
    PlayOptions shot = {.startState = hut, .screenshot = true};
    // The baseline: how many pixels of the room's picture are not LightCyan while all four phials
    // stand there. A broken phial must lower this number.
    const int untouchedShelves = pixelsNotOf(play("\n", shot).screenshotPath, LightCyan, 75, 2, 317, 150);
    // Sets keep equal replies once, so a size of four at the end proves that no two phials look or
    // smell alike.
    std::set<std::vector<std::string>> looks, smells;
    for (const Case& c : cases) {
        const std::string colour = c.colour, place = c.place;
        // The colour and the place name the same phial.
        PlayResult r = playFrom(hut, "VOIR " + colour + "\nVOIR " + place + "\nSENTIR " + colour + "\nSENTIR " +
                                         place + "\nPRENDRE " + colour + "\nPRENDRE " + place + "\n");
        // answerTo finds the first occurrence of a line, so the colour and the place also serve to
        // tell the two askings apart.
        EXPECT_EQ(answerTo(r, "VOIR " + colour), answerTo(r, "VOIR " + place)) << colour;
        EXPECT_EQ(answerTo(r, "SENTIR " + colour), answerTo(r, "SENTIR " + place)) << colour;
        looks.insert(answerTo(r, "VOIR " + colour));
        smells.insert(answerTo(r, "SENTIR " + colour));
        // Taken once: its icon comes to the panel; a second time is refused.
        int icons = 0;
        // Counts the pictures whose name begins with i52 over the whole run. Taking the phial by
        // colour and again by place must give 1, not 2.
        for (const std::string& l : r.lines) icons += l.rfind("P|i52", 0) == 0;
        EXPECT_EQ(icons, 1) << colour << "\n" << r.dump();
        // The refusal must say something: a silent second taking would also differ from the first
        // reply and pass the next check.
        EXPECT_FALSE(answerTo(r, "PRENDRE " + place).empty());
        EXPECT_NE(answerTo(r, "PRENDRE " + colour), answerTo(r, "PRENDRE " + place)) << colour;

        // Broken on the shelf, it leaves a bare shelf; taken and then broken,
        // its icon leaves the panel empty again. Either way the phials are
        // gone once the player leaves.
        PlayResult smashed = play("CASSER " + place + "\n\nQUITTER CASE\n\n", shot);
        // Breaking alone sets the flag, without the phial having been taken or drunk.
        EXPECT_TRUE(smashed.flag(c.handled)) << colour;
        EXPECT_TRUE(smashed.flag("phialsGone")) << colour;
        // This run stops inside the hut, since the screenshot has to show the shelf. The run
        // before it ends outside.
        PlayResult shelf = play("CASSER " + place + "\n\n", shot);
        EXPECT_LT(pixelsNotOf(shelf.screenshotPath, LightCyan, 75, 2, 317, 150), untouchedShelves) << colour;
        PlayResult taken = play("PRENDRE " + colour + "\nCASSER " + place + "\n\n", shot);
        // The two rectangles cover the panel around its top left corner: the strip from x 27 above
        // y 27, and the full width below. Nothing was carried at the start, so a sum of 0 means
        // that the phial's icon is gone.
        EXPECT_EQ(pixelsNotOf(taken.screenshotPath, LightMagenta, 27, 2, 72, 26) +
                      pixelsNotOf(taken.screenshotPath, LightMagenta, 2, 27, 72, 151),
                  0)
            << colour;
        EXPECT_TRUE(taken.flag(c.handled)) << colour;
        // Broken, it cannot be smelt any more.
        PlayResult after = play("CASSER " + place + "\n\nSENTIR " + colour + "\n", shot);
        // The whole reply is compared, so a leftover line about the smell would fail here too.
        EXPECT_EQ(answerTo(after, "SENTIR " + colour), std::vector<std::string>{"1|TROP TARD..."}) << colour;
    }
    // Four phials, four looks and four smells.
    EXPECT_EQ(looks.size(), 4u);
    EXPECT_EQ(smells.size(), 4u);
}

// Four separate plays set apart what counts as touching a phial. Smelling the red, drinking the
// green and looking at the black leave them in place; drinking the blue does not.
TEST(Hut, LeavingEmptyHandedKeepsThePhialsAndTheRedOneIsDeadly) {
    PlayResult left = playFrom(R"({"currentRoom":49})",
                               "SENTIR ROUGE\nBOIRE VERT\nVOIR NOIRE\nQUITTER CASE\n\nSALUER TAMANGO\n\n"
                               "BOIRE VERT\nCASSER VERT\nCASSER TROISIEME\n");
    EXPECT_EQ(left.status, KeysRanOut) << left.dump();
    // The green philtre hurts the first time, and the hut remembers it on the next visit: the
    // second BOIRE VERT is refused with another line.
    EXPECT_TRUE(left.inOrder({
        "1|AIE ! VOTRE PAUVRE FOIE...", "1|VOUS PARTEZ LES MAINS VIDES...", "@ROOM 57", "@ROOM 49",
        "1|VOUS ETES DANS LA CASE DE MUSONDA", "1|LE FOIE N'Y RESISTERAIT PAS DEUX FOIS...",
        "1|CA VA SENTIR BON...", ">CASSER TROISIEME",
    })) << left.dump();
    // The green phial has just been broken, yet the flag is still clear: it is set on leaving the
    // hut, and this script ends inside.
    EXPECT_FALSE(left.flag("phialsGone"));

    // Drinking the blue philtre is touching a phial: they vanish, the
    // language stays, and leaving without the opaque phial's secret is a
    // chance lost for good, which the player is told at once.
    PlayResult drunk = playFrom(R"({"currentRoom":49})", "BOIRE BLEU\nQUITTER CASE\n\n\nSALUER TAMANGO\n\n");
    EXPECT_EQ(drunk.status, KeysRanOut) << drunk.dump();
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
    // DeathKeys is enough here, with no extra key before it as there is for swimming: the sleep
    // leads straight to the death screen.
    EXPECT_EQ(asleep.status, 0) << asleep.dump();
    EXPECT_TRUE(asleep.inOrder({">BOIRE ROUGE", "@ROOM 10"})) << asleep.dump();
    EXPECT_EQ(asleep.text("endLine1"), "VOUS PLONGEZ DANS UN SOMMEIL PROFOND...");
    EXPECT_EQ(asleep.text("endLine2"), "DONT VOUS NE SORTIREZ PAS DE SITOT...");

    // Smashed on the floor, the red philtre can no longer be drunk.
    PlayResult smashed = playFrom(R"({"currentRoom":49})", "CASSER ROUGE\nBOIRE DEUXIEME\n");
    // KeysRanOut shows that the player is still alive after asking for the deadly phial, this time
    // by its place.
    EXPECT_EQ(smashed.status, KeysRanOut) << smashed.dump();
    EXPECT_TRUE(smashed.inOrder({">BOIRE DEUXIEME", "1|TROP TARD..."})) << smashed.dump();
}

// The same rock is tried alone, then with the monkey but without the language, then with both. The
// language only changes what the monkey tells; monkeyOnRock decides whether the rock moves.
TEST(Hills, TheRockTipsOnlyWithTheFreedMonkey) {
    PlayResult alone = playFrom(R"({"currentRoom":42})",
                                "VOIR SINGE\nENLEVER ROCHER\nENTRER GALERIE\nVOIR ROCHER\nE\nSENTIR ODEUR\nO\n");
    EXPECT_EQ(alone.status, KeysRanOut) << alone.dump();
    EXPECT_TRUE(alone.inOrder({
        "1|ILS N'AIMENT PAS CEUX QUI LAISSENT", "1|C'EST TROP LOURD POUR VOUS SEUL...",
        "1|JE NE VOIS PAS DE GALERIE...", "1|UN ROCHER RESSEMBLE A UNE TETE DE MORT...",
        "@ROOM 17", "1|C'EST LA MEME ODEUR QUE LA FIOLE OPAQUE", "2|QUI EST DANS LA CASE DE MUSONDA...",
        "@ROOM 42",
    })) << alone.dump();
    // The monkey's picture belongs to monkeyOnRock and must not show without it.
    EXPECT_FALSE(alone.saw("P|p5310|140,13"));

    // Without the language the monkey cannot talk, but it still helps.
    PlayResult helped = playFrom(R"({"currentRoom":42,"monkeyOnRock":true})",
                                 "VOIR SINGE\nPARLER SINGE\nPRESSER ROCHER\nVOIR SINGE\nENLEVER ROCHER\n"
                                 "VOIR ROCHER\nS\nN\nSUIVRE GALERIE\n");
    EXPECT_EQ(helped.status, KeysRanOut) << helped.dump();
    // Pushing the rock opens the gallery once; a second try is useless work. Going south and back
    // then proves that the opening is drawn again on entry, and SUIVRE GALERIE leads through it to
    // room 51.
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
    // Room 42 is entered twice, but the monkey is drawn only the first time: by the return he has
    // left the rock.
    EXPECT_EQ(helped.count("P|p5310|140,13"), 1) << helped.dump();
    EXPECT_TRUE(helped.flag("galleryOpen"));
    // Tipping the rock sets one flag and clears the other. With the monkey gone from the rock, the
    // gorilla's complaint in the forest is due again.
    EXPECT_FALSE(helped.flag("monkeyOnRock"));

    PlayResult told = playFrom(R"({"currentRoom":42,"monkeyOnRock":true,"speaksAnimalLanguage":true})",
                               "DOMPTER SINGE\n");
    EXPECT_TRUE(told.inOrder({"1|C'EST UN COPAIN ! IL VOUS SIGNALE UNE",
                              "2|UNE ENTREE DE GALERIE SOUS LE ROCHER..."})) << told.dump();
}
