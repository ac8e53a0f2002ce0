// The treasure hall: the run-up, the jump over the lava, the acid on the
// padlock, the chest, and every way to lose the treasure or the game.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "screen/layout.h"
#include "platform/png_io.h"

namespace {

// Types commands into the treasure hall, room 27, and checks the transcript, the flags left at the
// end and the panel pixels under the phial's icon. Each run starts a new game from a state that
// names just the room. The crossing has a fixed order: a run-up before each jump, the phial picked
// up on the chest's side, and the acid poured before the chest will open. Runs whose icon is
// checked go through inTheHall, because phialIconLeft reads the screenshot taken there; the deaths
// need the transcript and end lines alone.
const char* const InTheHall = R"({"currentRoom":27})";

// Played in the hall, with a screenshot at the end.
PlayResult inTheHall(const std::string& keys) {
    // The screenshot option has to stay on, since phialIconLeft opens the file named in the
    // result.
    return play(keys, {.startState = InTheHall, .screenshot = true});
}

// Pixels of the phial's place in the panel, (50, 3)-(60, 23), that are not
// the panel's colour 2, or -1 when the screenshot cannot be read.
int phialIconLeft(const PlayResult& r) { return pixelsNotOf(r.screenshotPath, LightMagenta, 50, 3, 60, 23); }

}  // namespace

// The commands up to the first ALLER PONT are typed before the jump, so the chest, the phial and
// the cassette are all refused from the wrong side of the lava. The same words after SAUTER get
// other answers. S is refused beside the chest and leads to room 52 only after the jump back.
TEST(TreasureHall, TheWinningSequence) {
    PlayResult r = inTheHall(
        "VOIR COFFRE\nPRENDRE FIOLE\nOUVRIR COFFRE\nBOIRE ACIDE\nVIDER ACIDE\nLIRE ETIQUETTE\n"
        "PRENDRE CASSETTE\nALLER PONT\n"
        "RECULER\nPRENDRE ELAN\nSAUTER\nS\nALLER PONT\n"
        "VOIR COFFRE\nOUVRIR COFFRE\nPRENDRE BOUTEILLE\nPRENDRE FIOLE\nLIRE ETIQUETTE\n"
        "VIDER BOUTEILLE\nVIDER ACIDE\nVIDER FIOLE\nVOIR COFFRE\nDEMARRER DECK\n"
        "OUVRIR COFFRE\n\n\n\nVOIR COFFRE\nPRENDRE CASSETTE\nPRENDRE DECK\nECOUTER CASSETTE\nVOIR COFFRE\n"
        "RECULER\nCOURIR\nS\n");
    // KeysRanOut means the game was still waiting for input when the script ended, so none of
    // these commands finished it. The deaths further down end with status 0 instead.
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    // Entries must appear in this order, but other lines may stand between them. "@ROOM" marks a
    // room, "P|" a picture with its position, "1|" and "2|" the two text lines, and ">" a typed
    // command.
    EXPECT_TRUE(r.inOrder({
        "@ROOM 27", "P|c6200|75,2", "P|p6210|76,40", "1|VOUS ETES DANS UNE VASTE SALLE...",
        "1|D'ICI, ON NE VOIT PAS GRAND CHOSE...",
        "1|ELLE SE TROUVE DE L'AUTRE COTE", "2|DU FLEUVE DE LAVE...",
        ">OUVRIR COFFRE", "1|IL SE TROUVE DE L'AUTRE COTE",
        "1|VOUS N'AVEZ PAS SOIF A CE POINT...", "1|ENCORE EN PLEIN DELIRE...", "1|IMPOSSIBLE...",
        "1|DE QUOI ME PARLEZ-VOUS ?", "1|LE PONT EST DE L'AUTRE COTE...HELAS...",
        "1|RECULER POUR MIEUX SAUTER ?", "1|VOUS ETES CONTRE LA PAROI...",
        "1|APRES UN BOND FORMIDABLE, VOUS ", "2|ATTERRISSEZ PRES DU COFFRE...",
        ">S", "1|VOUS NE POUVEZ ALLER PAR LA !", "1|NE TOMBEZ PAS...",
        "1|UN ENORME CADENAS FERME LE COFFRE...", "1|LE CADENAS EST TROP SOLIDE...",
        ">PRENDRE BOUTEILLE", "1|A MANIPULER AVEC PRECAUTION...", "P|i6202|50,3", "P|p6220|76,40",
        "1|VOUS L'AVEZ DEJA...",
        "1|MEME SANS LUNETTES, ON PEUT LIRE", "2|ZnS + 3/2 O2  ->  ZnO + S O2...",
        ">VIDER ACIDE", "P|p6230|172,58", "1|LE CADENAS A CEDE SOUS L'EFFET", "2|DE L'ACIDE...",
        ">VIDER FIOLE", "1|LE FLACON D'ACIDE EST VIDE...",
        "1|CONTIENDRAIT-IL LE TRESOR D'BORIVEL ?", "1|IMPOSSIBLE...PRESENTEMENT...",
        "P|p6240|146,24", "1|DEVANT VOS YEUX EMERVEILLES APPARAIT...", "2|LE TRESOR D'BORIVEL...",
        "1|VOUS VOYEZ UN ENREGISTREUR ET...", "2|UNE CASSETTE AUDIO...",
        "1|IL CONTIENT UN ENREGISTREUR ET",
        "1|VOUS VOILA RICHE...", "P|i6201|27,28", "P|i6203|49,27", "P|p6250|146,24", "1|VOUS ETES DEJA SERVI...",
        "1|L'APPAREIL N'A PAS DE PILES...", "1|LE COFFRE EST VIDE...",
        ">COURIR", "1|GRACE A UN BOND SPECTACULAIRE, VOUS ", "2|FRANCHISSEZ LE FLEUVE DE LAVE...",
        ">S", "@ROOM 52",
    })) << r.dump();
    // "VIDER BOUTEILLE" is not the acid, and the emptied phial survives the jump.
    EXPECT_FALSE(r.inOrder({">VIDER BOUTEILLE", "P|p6230|172,58", ">VIDER ACIDE"})) << r.dump();
    EXPECT_FALSE(r.saw("1|MAIS LA FIOLE SE BRISE...")) << r.dump();
    // Poured, the phial's icon has left the panel.
    EXPECT_EQ(phialIconLeft(r), 0);
    EXPECT_TRUE(r.flag("hasTreasure"));
    EXPECT_TRUE(r.flag("chestEmptied"));
    // The acid opened the padlock for good: emptying the chest and jumping back do not close it
    // again.
    EXPECT_FALSE(r.flag("padlockClosed"));
    // The last jump, made with COURIR, must clear this flag, or the S that follows would be
    // refused as it was beside the chest.
    EXPECT_FALSE(r.flag("besideChest"));
}

// The phial is carried back over the lava while still full. After that the game goes on but the
// chest stays shut: a second crossing works, yet VIDER ACIDE finds the phial empty and the padlock
// holds.
TEST(TreasureHall, JumpingBackWithTheAcidBreaksThePhialForGood) {
    PlayResult r = inTheHall(
        "RECULER\nSAUTER\nPRENDRE FIOLE\nRECULER\nSAUTER\n\n"
        "VIDER FIOLE\nRECULER\nSAUTER FLEUVE\nVIDER ACIDE\nOUVRIR COFFRE\nVOIR FIOLE\n");
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({
        "1|GRACE A UN BOND SPECTACULAIRE, VOUS ", "2|FRANCHISSEZ LE FLEUVE DE LAVE...",
        "1|MAIS LA FIOLE SE BRISE...",
        ">VIDER FIOLE", "1|LE FLACON D'ACIDE EST VIDE...",
        ">SAUTER FLEUVE", "1|APRES UN BOND FORMIDABLE, VOUS ",
        ">VIDER ACIDE", "1|LE FLACON D'ACIDE EST VIDE...",
        "1|LE CADENAS EST TROP SOLIDE...", "1|ZnS + 3/2 O2  ->  ZnO + S O2...",
    })) << r.dump();
    // The icon goes with the acid and not with the phial, which is still owned according to
    // hasAcidPhial just below.
    EXPECT_EQ(phialIconLeft(r), 0);
    EXPECT_TRUE(r.flag("hasAcidPhial"));
    // This flag separates a full phial from an empty one. The label can still be read, so VOIR
    // FIOLE answers even after the break.
    EXPECT_FALSE(r.flag("acidInPhial"));
    EXPECT_TRUE(r.flag("padlockClosed"));
}

TEST(TreasureHall, ThePhialsCrossingAndTheThreeDeaths) {
    // The keys lead to the death, line1 is the message given in the hall, and end1 and end2 are
    // the two lines kept for the end screen.
    struct Case {
        const char* keys;
        const char* line1;
        const char* end1;
        const char* end2;
    } cases[] = {
        {"SAUTER\n", "1|COURIR ET SAUTER SANS ELAN PRES D'UNE ", "J'ESPERE QUE VOUS AIMEZ LES BAINS",
         "TRES CHAUDS..........PSSSSSSSHT"},
        // Every jump uses up the run-up.
        {"RECULER\nSAUTER\nCOURIR VITE\n", "1|COURIR ET SAUTER SANS ELAN PRES D'UNE ",
         "J'ESPERE QUE VOUS AIMEZ LES BAINS", "TRES CHAUDS..........PSSSSSSSHT"},
        // Even the emptied phial is deadly; the end line is cut to its 40 characters.
        {"RECULER\nSAUTER\nPRENDRE FIOLE\nVIDER ACIDE\nBOIRE FIOLE\n", "1|L'EFFET DE L'ACIDE SUR LE TUBE DIGESTIF",
         "VOUS N'AVEZ PLUS RIEN SOUS LA CEINTURE..", "FAITES-VOUS REPARER..."},
    };
    for (const Case& c : cases) {
        // The added Enters carry the game through its pauses to the end. No screenshot is asked
        // for.
        PlayResult r = playFrom(InTheHall, std::string(c.keys) + "\n\n\n\n");
        EXPECT_EQ(r.status, 0) << r.dump();
        EXPECT_TRUE(r.inOrder({c.line1, "@ROOM 10"})) << r.dump();
        // The end lines are compared as whole strings, so a change in where the text is cut fails
        // here too.
        EXPECT_EQ(r.text("endLine1"), c.end1);
        EXPECT_EQ(r.text("endLine2"), c.end2);
    }
}
