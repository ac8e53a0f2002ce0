// Every way the game ends, one key file each: the deaths, the prisons, the
// fall at the asylum, the quit command, and the knock-outs that lead on to
// the padded room. A file may start from a state close to its sender, named
// on its "# start:" line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

// Pairs the outcome of a playthrough with whether its key file could be opened. The flag is needed
// because a missing file is still played, as empty text, and would otherwise fail later for a
// misleading reason.
struct Played {
    PlayResult run;
    bool found = false;
};

// Ends with a slash because file names are appended to it directly.
const std::string endingsFolder = std::string(BORIVEL_SOURCE_DIR) + "/tests/keys/endings/";

// Each file is played once and kept for every test that looks at it.
const Played& playEnding(const std::string& name) {
    // The cache lives as long as the process. Entries of a std::map stay where they are when
    // others are inserted, so a reference handed out earlier remains valid while more files are
    // played.
    static std::map<std::string, Played> played;
    auto found = played.find(name);
    if (found != played.end()) return found->second;
    std::ifstream in(endingsFolder + name, std::ios::binary);
    std::ostringstream text;
    // Reads through the buffer rather than through the stream itself, so the state of `in` keeps
    // telling only whether the open succeeded. An existing but empty file therefore still counts
    // as found.
    text << in.rdbuf();
    PlayOptions options;
    std::istringstream lines(text.str());
    // The marker is nine characters long with its trailing space, so "# start: abc" yields "abc".
    // If several such lines exist, the last one wins. The marker line also stays in the text given
    // to play.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# start: ", 0) == 0) options.startState = line.substr(9);
    return played[name] = {play(text.str(), options), static_cast<bool>(in)};
}

// Checks what every lost game has in common. The ASSERT leaves only this helper, not the calling
// test, so a caller goes on to its own checks even when the file is missing.
void expectOver(const Played& p, const std::string& name) {
    ASSERT_TRUE(p.found) << name;
    EXPECT_EQ(p.run.status, 0) << name << "\n" << p.run.errors << p.run.dump();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; whatever follows the second bar is left open.
    EXPECT_EQ(p.run.end().rfind("END|over|", 0), 0u) << name << "\n" << p.run.dump();
    EXPECT_FALSE(p.run.flag("gameWon")) << name;
    // A lost game closes with the one picture.
    EXPECT_TRUE(p.run.saw("P|c0600|0,0")) << name;
    EXPECT_FALSE(p.run.saw("P|C0650|0,0")) << name;
}

// One row of the tables below. The rows hold plain pointers, which is sound because they point to
// string literals.
struct Ending {
    const char* file;
    const char* line1;
    const char* line2;
};

TEST(Endings, EachDeathShowsItsLinesAndTheSkull) {
    const Ending deaths[] = {
        {"death-telephone.keys", "VOUS ATTRAPEZ LA TUBERCULOSE...", "ET N'ETIEZ PAS VACCINE..."},
        {"death-bank-impatience.keys", "A L'AVENIR PRENEZ DES COURS...", "CELA POURRA SERVIR..."},
        {"death-bank-greed.keys", "A L'AVENIR PRENEZ DES COURS...", "CELA POURRA SERVIR..."},
        {"death-gorilla.keys", "\" LA RAISON DU PLUS FORT...", "  EST TOUJOURS LA MEILLEURE..."},
        {"death-lava.keys", "J'ESPERE QUE VOUS AIMEZ LES BAINS", "TRES CHAUDS..........PSSSSSSSHT"},
        // Forty-one characters given: the screen keeps forty.
        {"death-acid.keys", "VOUS N'AVEZ PLUS RIEN SOUS LA CEINTURE..", "FAITES-VOUS REPARER..."},
        {"death-falls-accelerate.keys", "GLOU...GLOU...", "GLOU...GLOU...GLOU..."},
        {"death-falls-engine.keys", "GLOU...GLOU...", "GLOU...GLOU...GLOU..."},
        {"death-falls-anchor.keys", "GLOU...GLOU...", "GLOU...GLOU...GLOU..."},
        {"death-falls-swim.keys", "GLOU...GLOU...", "GLOU...GLOU...GLOU..."},
        {"death-dark-cellar.keys", "VOUS PLONGEZ SUR 10 METRES...", "ET NE RESISTEZ PAS A LA CHUTE..."},
        {"death-cellar-crawl.keys", "VOUS PLONGEZ SUR 10 METRES...", "ET NE RESISTEZ PAS A LA CHUTE..."},
        {"death-cellar-lever.keys", "VOUS DECLENCHEZ UN EBOULEMENT...", "ET PERISSEZ ETOUFFE ET BROYE..."},
        {"death-red-phial.keys", "VOUS PLONGEZ DANS UN SOMMEIL PROFOND...", "DONT VOUS NE SORTIREZ PAS DE SITOT..."},
        {"death-isidore.keys", "IL POURRA ENVOYER VOTRE TETE...", "AU DIRECTEUR DE L'ASILE..."},
    };
    for (const Ending& e : deaths) {
        const Played& p = playEnding(e.file);
        expectOver(p, e.file);
        // The order is the point here: the small picture must come between the two lines, and the
        // closing picture after both. For death-lava.keys the line starting "1|J'ESPERE" comes
        // first, then c0400, then "2|TRES CHAUDS". The std::string wrapper is needed because two
        // character pointers cannot be added.
        EXPECT_TRUE(p.run.inOrder({"@ROOM 10", std::string("1|") + e.line1, "P|c0400|1,1",
                                   std::string("2|") + e.line2, "P|c0600|0,0"}))
            << e.file << "\n" << p.run.dump();
    }
}

TEST(Endings, EachPrisonShowsItsLinesBehindBars) {
    const Ending prisons[] = {
        {"prison-customs.keys", "LE DOUANIER VOUS MATRAQUE... BIEN FAIT !", "VOUS EN PRENEZ POUR 6 MOIS !"},
        {"prison-padded-room.keys", "QUELQUES SEMAINES DE REPOS AU CALME...", "QUE VOULEZ-VOUS DE PLUS..."},
        {"prison-insults.keys", "QUE PENSEZ-VOUS D'UN SEJOUR A L'OMBRE", "MEDITEZ SUR VOTRE COMPORTEMENT..."},
    };
    for (const Ending& e : prisons) {
        const Played& p = playEnding(e.file);
        expectOver(p, e.file);
        // Unlike the deaths, both table lines carry the prefix "1|", since "2|" belongs to the
        // farewell shared by all prisons.
        EXPECT_TRUE(p.run.inOrder({"@ROOM 20", std::string("1|") + e.line1, std::string("1|") + e.line2,
                                   "2|BON SEJOUR...", "P|c0600|0,0"}))
            << e.file << "\n" << p.run.dump();
    }
    // The insults were forgiven five times, each time for a new gesture, and
    // quitting was refused on the way.
    const Played& insults = playEnding("prison-insults.keys");
    // Five pardons plus the final sentence make six visits to room 55. The list below names the
    // five forgiving replies and then the sixth, which condemns.
    EXPECT_EQ(insults.run.count("@ROOM 55"), 6) << insults.run.dump();
    EXPECT_TRUE(insults.run.inOrder({">QUITTER JEU", ">PARDON", "1|C'EST BON POUR UNE FOIS...",
                                     "1|A L'AVENIR SOYEZ PLUS POLI...", "1|NOUS SERONS BONS ENCORE CETTE FOIS...",
                                     "1|NOUS SOMMES TROP BONS...", "1|C'EST VOTRE DERNIERE CHANCE...",
                                     "1|VOUS ETIEZ PREVENU...NOUS DEVONS SEVIR..."}))
        << insults.run.dump();
}

TEST(Endings, ClimbingAtTheAsylumIsAFall) {
    const Played& p = playEnding("fall-asylum-wall.keys");
    expectOver(p, "fall-asylum-wall.keys");
    // The fall has its own room and picture. The closing picture is checked by expectOver, but its
    // place after these lines is not.
    EXPECT_TRUE(p.run.inOrder({"@ROOM 4", "1|AIE ! TRIPLE FRACTURE OUVERTE !", "P|c0300|75,2",
                               "2|SIX MOIS DE PLATRE ! REVENEZ PLUS TARD.."}))
        << p.run.dump();
}

TEST(Endings, QuittingShowsTheExtraPictureWhenAskedFor) {
    const Played& p = playEnding("quit.keys");
    expectOver(p, "quit.keys");
    // C0150 has to appear between the quit command and the closing picture.
    EXPECT_TRUE(p.run.inOrder({"P|c0160|75,2", "@ROOM 44", ">QUITTER JEU", "P|C0150|75,2", "P|c0600|0,0"}))
        << p.run.dump();
}

TEST(Endings, EachKnockOutWakesInThePaddedRoom) {
    const Ending knockOuts[] = {
        {"knockout-director.keys", "LE PRODUIT QUI REND FOU L'ENDUISAIT...", "VOUS N'AVEZ PAS DE CHANCE..."},
        {"knockout-exit.keys", "QUE VOUS EST-IL ARRIVE ?", "VOUS AVEZ SANS DOUTE DU GLISSER ?"},
        {"knockout-madman.keys", "C'EST UN ANCIEN CATCHEUR !", "IL PARTAGE TOUT, MEME LES COUPS..."},
        {"knockout-cow.keys", "TOREADOR PRENDS GARDE ! BOUM !", "LA VACHE VOUS CHARGE..."},
        {"knockout-greenhouse.keys", "LE FOU, EX-CRS, ADORE SES PLANTES...", "SON ATEMI VOUS PLONGE DANS LE COMA..."},
        {"knockout-balcony.keys", "BOUUUMMMM.... SERIEZ-VOUS MORT ?", "NON ! MAIS QUEL COMPORTEMENT BIZARRE..."},
        {"knockout-park.keys", "VOUS...DANS UN ARBRE...DANS UN ASILE...", "ON SE POSE DES QUESTIONS..."},
        {"knockout-alcohol.keys", "VOUS AVEZ BU CETTE BOUTEILLE ?", "VOUS DELIREZ A PRESENT..."},
    };
    for (const Ending& e : knockOuts) {
        const Played& p = playEnding(e.file);
        // The game goes on after the knock-out; the file then quits.
        expectOver(p, e.file);
        // Room 23 must follow the knock-out screen, and the quit command must come after its
        // description, which shows that the game still accepts commands there.
        EXPECT_TRUE(p.run.inOrder({"@ROOM 48", std::string("1|") + e.line1, std::string("2|") + e.line2,
                                   "@ROOM 23", "1|VOUS ETES DANS UNE PIECE AUX MURS", ">QUITTER JEU"}))
            << e.file << "\n" << p.run.dump();
    }
}

// Every room that sends the player to a death, a prison, the fall or a
// knock-out is played by some file: the room just before each screen.
TEST(Endings, EverySenderOfTheTableHasItsFile) {
    // Maps each ending screen to the rooms that must be seen leading directly to it. A room added
    // here needs a key file that passes through it.
    const std::map<int, std::set<int>> senders = {
        {10, {8, 25, 32, 26, 27, 36, 47, 49, 53, 59}},
        {20, {7, 23, 55}},
        {4, {31}},
        {48, {1, 22, 30, 45, 50, 56, 61, 38}},  // 38: the alcohol, drunk on the avenue
    };
    std::map<int, std::set<int>> seen;
    // Plays whatever lies in the folder, including files no other test names, so it should hold
    // key files only. Iteration order is unspecified but harmless, as the results only accumulate.
    for (const auto& entry : std::filesystem::directory_iterator(endingsFolder)) {
        const Played& p = playEnding(entry.path().filename().string());
        // Reset for each file, so the last room of one game is never taken for the sender in the
        // next. At -1 no room has been seen yet, and a game that opens on an ending screen records
        // no sender.
        int last = -1;
        for (const std::string& line : p.run.lines) {
            if (line.rfind("@ROOM ", 0) != 0) continue;
            int room = std::stoi(line.substr(6));
            // With rooms 22, 48, 23 in turn, 22 is recorded under 48, while 23 records nothing
            // because it is not a key of the table.
            if (senders.count(room) && last >= 0) seen[room].insert(last);
            last = room;
        }
    }
    // Works in one direction: a listed sender without a file fails, but an unlisted one that turns
    // up is not reported. A screen never reached gets an empty set from the lookup, so each of its
    // rooms fails separately.
    for (const auto& [screen, rooms] : senders)
        for (int room : rooms) EXPECT_TRUE(seen[screen].count(room)) << "room " << room << " to " << screen;
}

}  // namespace
