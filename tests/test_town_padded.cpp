// The padded room: the patience each stage waits for, the psychiatrist's
// riddles answered right and wrong, and prison after the ninth.
#include <gtest/gtest.h>

#include <string>

#include "parser/words.h"
#include "core/state.h"
#include "tests/harness.h"
#include "world/town/town.h"

namespace {

const std::string riddleLine = "T|82,109|";

// The riddles drawn in a run, by number, in order.
std::vector<int> riddlesAsked(const PlayResult& run) {
    std::vector<int> asked;
    for (const std::string& line : run.lines) {
        if (line.rfind(riddleLine, 0) != 0) continue;
        for (int n = 1; n <= 20; ++n)
            if (line.substr(riddleLine.size()) == riddle(n).lines[0]) asked.push_back(n);
    }
    return asked;
}

PlayResult inPaddedRoom(const std::string& keys, unsigned seed, int padStage = 0) {
    PlayOptions options;
    options.startState = "{\"currentRoom\":23,\"padStage\":" + std::to_string(padStage) + "}";
    options.seed = seed;
    return play(keys, options);
}

TEST(PaddedRoom, RiddlesFitTheBoardAndTheirAnswersCanBeTyped) {
    const int lineCounts[20] = {2, 4, 4, 3, 4, 2, 3, 3, 3, 2, 2, 3, 2, 4, 3, 4, 3, 2, 2, 3};
    for (int n = 1; n <= 20; ++n) {
        const Riddle& r = riddle(n);
        int lines = 0;
        for (const char* line : r.lines) {
            if (!line || !*line) continue;
            ++lines;
            // From x = 82 the black board ends at x = 314.
            EXPECT_LE(std::string(line).size(), 29u) << n << ": " << line;
        }
        EXPECT_EQ(lines, lineCounts[n - 1]) << n;
        if (n == 9 || n == 10) {
            EXPECT_STREQ(r.answer, "vide");
            continue;
        }
        // The answer typed alone comes out as that canonical word.
        typedLine = r.answer;
        const Command words = classifyWords();
        EXPECT_TRUE(words.noun == r.answer || words.verb == r.answer) << n << ": " << r.answer;
    }
}

TEST(PaddedRoom, EachStageWaitsForItsOwnPatience) {
    struct Case {
        int stage;
        const char* wrong;
        const char* right;
    } cases[] = {
        {0, "PRIER", "ATTENDRE"},   {1, "ATTENDRE", "PATIENTER"}, {2, "ESPERER", "PATIENTER"},
        {3, "PATIENTER", "ESPERER"}, {4, "PRIER", "ESPERER"},     {5, "ESPERER", "PRIER"},
        {6, "SUPPLIER", "PRIER"},   {7, "PRIER", "SUPPLIER"},    {8, "ATTENDRE", "SUPPLIER"},
    };
    for (const Case& c : cases) {
        PlayResult run = inPaddedRoom(std::string("AIDE\n") + c.wrong + "\n" + c.right + "\n", 1, c.stage);
        EXPECT_TRUE(run.inOrder({"@ROOM 23", "P|c2800|75,2", "1|VOUS ETES DANS UNE PIECE AUX MURS",
                                 "2|MATELASSES...", ">AIDE", "1|L'ESPOIR FAIT VIVRE...",
                                 std::string(">") + c.right, "P|p2810|139,33",
                                 "1|UN PSY VIENT TESTER VOS FACULTES..."}))
            << c.stage << "\n" << run.dump();
        EXPECT_EQ(run.count("P|p2810|139,33"), 1) << c.stage << ": " << c.wrong << " brought him";
        EXPECT_EQ(riddlesAsked(run).size(), 1u);
        EXPECT_EQ(run.number("padStage"), c.stage + 1);
        EXPECT_TRUE(run.flag("quizActive"));
    }
}

// Two wrong answers (a line of unknown words, then a wrong word), then the
// right one to the third riddle.
std::string threeRiddles(const std::string& answer) {
    return "ATTENDRE\nZZZ\nx\\\nPATIENTER\nVOIR MUR\nx\\\nPATIENTER\n" + answer + "\nx\\\n";
}

TEST(PaddedRoom, WrongAnswersShockThenShowerAndTheRightOneFrees) {
    // A seed whose first two riddles are not the shower offer and whose
    // third can be answered.
    unsigned seed = 0;
    std::vector<int> asked;
    for (unsigned s = 1; s < 300 && !seed; ++s) {
        asked = riddlesAsked(inPaddedRoom(threeRiddles("ZZZ"), s));
        if (asked.size() == 3 && asked[0] != 10 && asked[1] != 10 && asked[2] != 9 && asked[2] != 10) seed = s;
    }
    ASSERT_NE(seed, 0u);

    PlayResult run = inPaddedRoom(threeRiddles(riddle(asked[2]).answer), seed);
    EXPECT_TRUE(run.inOrder({
        ">ATTENDRE",
        // No word known: no reply of the parser, straight to the shocks.
        ">ZZZ", "P|c3000|75,2", "1|PAS CONVAINCANT !", "2|QUELQUES ELECTRO-CHOCS S'IMPOSENT !", "P|c2800|75,2",
        ">PATIENTER", ">VOIR MUR", "P|c2900|75,2", "1|LA DOUCHE VA VOUS REMETTRE !",
        "2|PROFITEZ-EN POUR VOUS LAVER !", "P|c2800|75,2",
        ">PATIENTER", std::string(">") + riddle(asked[2]).answer, "1|BIEN, VOUS ETES LIBRE...",
    })) << run.dump();
    EXPECT_EQ(riddlesAsked(run), asked);
    EXPECT_EQ(run.number("currentRoom"), 43);
    EXPECT_EQ(run.number("padStage"), 3);
}

TEST(PaddedRoom, TheShowerOfferAlwaysEndsUnderTheShower) {
    unsigned seed = 0;
    for (unsigned s = 1; s < 500 && !seed; ++s)
        if (riddlesAsked(inPaddedRoom("ATTENDRE\n", s)) == std::vector<int>{10}) seed = s;
    ASSERT_NE(seed, 0u);
    // Even as the first wrong answer of the stay, and even to an empty line.
    PlayResult run = inPaddedRoom("ATTENDRE\n\nx\\\n", seed);
    EXPECT_TRUE(run.inOrder({">ATTENDRE", "T|82,109|" + std::string(riddle(10).lines[0]), ">", "P|c2900|75,2",
                             "1|LA DOUCHE VA VOUS REMETTRE !"}))
        << run.dump();
    EXPECT_EQ(run.count("P|c3000|75,2"), 0);
    EXPECT_FALSE(run.flag("quizActive"));
}

TEST(PaddedRoom, AfterNineRiddlesTheNextCommandIsPrison) {
    PlayResult run = inPaddedRoom("SUPPLIER\nZZZ\nx\\\nVOIR MUR\nxxxxxxx\\\n", 1, 8);
    EXPECT_EQ(run.status, 0) << run.dump();
    EXPECT_TRUE(run.inOrder({">SUPPLIER", "1|UN PSY VIENT TESTER VOS FACULTES...", ">ZZZ", ">VOIR MUR",
                             "1|ENCORE VOUS !", "2|ON VA VOUS GARDER EN OBSERVATION...", "@ROOM 20",
                             "1|QUELQUES SEMAINES DE REPOS AU CALME...", "1|QUE VOULEZ-VOUS DE PLUS...",
                             "2|BON SEJOUR..."}))
        << run.dump();
    EXPECT_EQ(run.number("padStage"), 9);
    EXPECT_EQ(run.end().rfind("END|over|", 0), 0u) << run.end();
}

}  // namespace
