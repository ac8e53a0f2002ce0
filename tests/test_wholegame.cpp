// The whole game won from its first title screen: the plain key file with its
// own seed, and a driver that answers the padded room's riddle, whichever one
// the seed draws, and plays on to the pendulum's gold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "world/town/town.h"

namespace {

const std::string keysFolder = std::string(BORIVEL_SOURCE_DIR) + "/tests/keys/";

std::string readKeys(const std::string& name) {
    std::ifstream in(keysFolder + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The winning file, cut around its riddle: the keys up to the first patience
// in the padded room, the answer for the file's own seed, and the rest.
struct WinningFile {
    std::string beforeRiddle, answer, afterRiddle;
    unsigned seed = 0;
};

WinningFile winningFile() {
    WinningFile file;
    std::istringstream lines(readKeys("win.keys"));
    std::string* part = &file.beforeRiddle;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# seed ", 0) == 0) file.seed = static_cast<unsigned>(std::stoul(line.substr(7)));
        if (line.rfind("# riddle", 0) == 0) part = &file.answer;
        if (line.rfind("# free", 0) == 0) part = &file.afterRiddle;
        *part += line + "\n";
    }
    return file;
}

// The riddle last drawn on the psychiatrist's board, by number; 0 if none.
int lastRiddle(const PlayResult& run) {
    const std::string board = "T|82,109|";
    int last = 0;
    for (const std::string& line : run.lines) {
        if (line.rfind(board, 0) != 0) continue;
        for (int n = 1; n <= 20; ++n)
            if (line.substr(board.size()) == riddle(n).lines[0]) last = n;
    }
    return last;
}

// The patience that the padded room waits for at each stage.
const char* patience(int stage) {
    static const char* const verbs[] = {"ATTENDRE", "PATIENTER", "PATIENTER", "ESPERER", "ESPERER",
                                        "PRIER",    "PRIER",     "SUPPLIER",  "SUPPLIER"};
    return verbs[stage];
}

// Plays to the first riddle, then answers each riddle drawn: the right word
// when there is one, else a wrong answer, the shock or the shower, and the
// next stage's patience for a new riddle. Returns the keys that go free.
std::string answerRiddles(const WinningFile& file, unsigned seed) {
    std::string keys = file.beforeRiddle;
    PlayOptions options;
    options.seed = seed;
    for (int stage = 1; stage < 9; ++stage) {
        PlayResult run = play(keys, options);
        int asked = lastRiddle(run);
        EXPECT_NE(asked, 0) << "seed " << seed << ": no riddle\n" << run.dump();
        if (asked == 0) break;
        std::string answer = riddle(asked).answer;
        if (answer != "vide") return keys + answer + "\n\n";
        keys += "NON\n\n" + std::string(patience(stage)) + "\n";
    }
    ADD_FAILURE() << "seed " << seed << ": nine riddles and none answerable";
    return keys;
}

void expectWon(const PlayResult& run, const std::string& what) {
    EXPECT_EQ(run.status, 0) << what << "\n" << run.errors << run.dump();
    EXPECT_EQ(run.end().rfind("END|won|", 0), 0u) << what << "\n" << run.dump();
    EXPECT_TRUE(run.flag("gameWon")) << what;
}

TEST(WholeGame, ThePlainKeyFileWinsWithItsSeed) {
    WinningFile file = winningFile();
    ASSERT_NE(file.seed, 0u) << "win.keys names no seed";
    PlayOptions options;
    options.seed = file.seed;
    PlayResult run = play(readKeys("win.keys"), options);
    expectWon(run, "win.keys");
    // The road, region by region.
    EXPECT_TRUE(run.inOrder({
        "@ROOM 44", "1|TIENS ! VOILA VOS LUNETTES...", ">Q", "C|A:\\> ", "C>ZEPHUKI", "@ROOM 54",
        "@ROOM 3", "1|IL EST ENCORE VALIDE... CHANCARD !",
        "@ROOM 8", "2|PASSEZ QUAND VOUS VOULEZ...CLAC !",
        "@ROOM 61", "@ROOM 30", "2|SALUE ET S'EN VA...", "1|VOUS PRENEZ LE PAPIER...",
        "@ROOM 15", "1|LE PAYS DE L'AEROPORT EST SUR LA BOULE...",
        "@ROOM 48", "@ROOM 23", "1|BIEN, VOUS ETES LIBRE...", "@ROOM 43",
        "2|VOUS RECOLTEZ UN LITRE DE BON LAIT...", "2|MATERIEL PRET A TWENGAYE / ISIDORE",
        "1|LEOPOLDINE VOUS LE PAYE A PRIX D'OR...", "1|VOUS VOILA AVEC UN VISAGE DE BEBE...",
        "1|VOICI !", "@ROOM 24", "@ROOM 6", "@ROOM 5", "@ROOM 40", "@ROOM 13", "@ROOM 2",
        "2|LE LANGAGE DES ANIMAUX...", "2|ET UNE GALERIE APPARAIT...", "@ROOM 28",
        "1|SOUS UN SURPLOMB SE TROUVE UNE GROTTE...", "@ROOM 52", "@ROOM 27", "1|VOUS VOILA RICHE...",
        "2|RAPIDE...BON RETOUR...", "@ROOM 13", "@ROOM 5", "@ROOM 0", "@ROOM 44",
        "2|....CRRRRRC......MON TALISMAN.          ", "2|UNE PETITE CLE...",
        "@ROOM 58", "2|ATOMIQUE EST DE 196,97...", "@ROOM 62",
        "1|TOUT EST A VOUS ... FELICITATIONS !",
        "T|0,130|                      ORMEN ET ZOL    ", "P|c0600|0,0", "P|C0650|0,0",
    })) << run.dump();
    // Every blank line of the file answers a key wait: none reaches a prompt,
    // so a wait added or lost anywhere on the road shows here.
    EXPECT_EQ(run.count(">"), 0) << run.dump();
    EXPECT_TRUE(run.flag("hasTreasure"));
    EXPECT_TRUE(run.flag("hasPendulum"));
}

// The winning file with the extra pictures asked for at the second title
// screen: each of them waits for one more key.
std::string withExtraPictures(const std::string& keys) {
    std::istringstream lines(keys);
    std::string out;
    int titleKeys = 0;
    for (std::string line; std::getline(lines, line);) {
        bool title = line.size() == 2 && line[1] == '\\' && titleKeys < 5;
        if (title && ++titleKeys == 2) line = "A\\";
        out += line + "\n";
        if (title && titleKeys == 5) out += "\n";                    // before the first room
        if (line == "ATTERRIR" || line == "PRENDRE AVION") out += "\n";  // the landing, the flight home
    }
    return out;
}

TEST(WholeGame, TheExtraPicturesComeAtTheirPlaces) {
    WinningFile file = winningFile();
    PlayOptions options;
    options.seed = file.seed;
    PlayResult run = play(withExtraPictures(readKeys("win.keys")), options);
    expectWon(run, "win.keys with the extra pictures");
    EXPECT_TRUE(run.inOrder({"P|c0160|75,2", "@ROOM 44", ">ATTERRIR", "P|c0170|75,2", "@ROOM 5",
                             ">PRENDRE AVION", "P|c0160|75,2", "@ROOM 0", "@ROOM 62"}))
        << run.dump();
    EXPECT_EQ(run.count(">"), 0) << run.dump();
}

TEST(WholeGame, TheDriverWinsWhateverRiddleTheSeedDraws) {
    WinningFile file = winningFile();
    // Seeds 1 and 2 draw first the steak riddle and seed 35 the shower
    // offer, which have no answer; the others draw answerable riddles of
    // every kind.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 35u}) {
        std::string keys = answerRiddles(file, seed) + file.afterRiddle;
        PlayOptions options;
        options.seed = seed;
        PlayResult run = play(keys, options);
        expectWon(run, "seed " + std::to_string(seed));
        EXPECT_EQ(run.count("1|BIEN, VOUS ETES LIBRE..."), 1) << seed;
        // A wrong answer to the shower offer always ends under the shower.
        if (seed == 35) {
            EXPECT_TRUE(run.saw("2|PROFITEZ-EN POUR VOUS LAVER !")) << run.dump();
        }
    }
}

}  // namespace
