// The game's own help: the README's hint sheet is made from it, its page
// answers the menu's I, and a player who types only what its last nudges
// say wins the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/save_file.h"
#include "shell/english.h"
#include "core/state.h"
#include "tests/harness.h"
#include "world/help.h"
#include "world/town/town.h"

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The state a run ended in, put into this process's game state.
void takeState(const std::string& json) {
    resetToStart();
    ASSERT_EQ(loadGameStateJson(json), "") << json;
}

// The language the road is played in.
bool english = false;

// The game in words, from a start state: each line answers one read.
PlayResult playLines(const std::string& state, const std::vector<std::string>& lines) {
    PlayOptions options;
    options.startState = state;
    options.seed = 3;
    options.args = {"--text"};
    if (english) options.args = {"--text", "--lang", "en"};
    options.keysAsInput = true;
    std::string keys;
    for (const std::string& line : lines) keys += line + "\n";
    return play(keys, options);
}

// The last prompt of a run in words, and the line said before it.
std::string lastLine(const std::string& output, int back = 0) {
    std::size_t end = output.size();
    while (end > 0 && output[end - 1] == '\n') --end;
    for (;;) {
        std::size_t start = output.rfind('\n', end == 0 ? 0 : end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        if (back-- == 0) return output.substr(start, end - start);
        if (start == 0) return "";
        end = start - 1;
    }
}

// Types the lines, each followed by as many Enters as the pauses after it
// ask for; a question is answered by answer(question) and a pause follows.
PlayResult typeLines(const std::string& state, const std::vector<std::string>& commands,
                     std::string (*answer)(const std::string&) = nullptr) {
    std::vector<std::string> lines;
    PlayResult run;
    auto goOn = [&] {
        for (int guard = 0; guard < 60; ++guard) {
            run = playLines(state, lines);
            if (run.flag("gameWon") || run.flag("gameOver")) return;
            std::string prompt = lastLine(run.output);
            if (prompt.rfind("(Entrée)", 0) == 0 || prompt.rfind("(Enter)", 0) == 0) lines.push_back("");
            else if ((prompt.rfind("(O/N)", 0) == 0 || prompt.rfind("(Y/N)", 0) == 0) && answer)
                lines.push_back(answer(lastLine(run.output, 1)));
            else return;
        }
    };
    for (const std::string& command : commands) {
        lines.push_back(command);
        goOn();
    }
    return run;
}

// The luggage search as the nudge says: the six things it names are kept.
std::string luggageAnswer(const std::string& question) {
    if (english) {
        for (const char* kept : {"TALISMAN", "GLASSES", "PERMIT", "PIPE", "PASSPORT", "TICKET"})
            if (question.find(kept) != std::string::npos) return "Y";
        return "N";
    }
    for (const char* kept : {"TALISMAN", "LUNETTES", "PERMIS", "PIPE", "PASSEPORT", "TICKET"})
        if (question.find(kept) != std::string::npos) return "O";
    return "N";
}

// The padded room: patience, then each riddle answered, or answered wrongly
// and patience again when it has no answer, as the nudges say.
PlayResult paddedRoom(const std::string& state) {
    static const char* const french[] = {"ATTENDRE", "PATIENTER", "PATIENTER", "ESPERER", "ESPERER",
                                         "PRIER",    "PRIER",     "SUPPLIER",  "SUPPLIER"};
    static const char* const inEnglish[] = {"WAIT", "BE PATIENT", "BE PATIENT", "HOPE", "HOPE",
                                            "PRAY", "PRAY",       "BEG",        "BEG"};
    // The English riddles' answers, riddle by riddle ("" where none answers).
    static const char* const englishAnswers[20] = {
        "EAGLET", "COUSIN", "14",  "ALCOHOL", "TORTOISE", "TARTEMPION", "FILL IN", "SNAKE",  "",      "",
        "COW",    "DISHES", "APPLE", "LETTUCE", "CLOUD",  "NO",         "MOTHER",  "DOG",    "BUTTON", "NEVER"};
    const char* const* patience = english ? inEnglish : french;
    std::vector<std::string> lines = {patience[0]};
    PlayResult run;
    for (int stage = 1; stage < 9; ++stage) {
        run = typeLines(state, lines);
        int asked = 0;
        for (const std::string& line : run.lines)
            for (int n = 1; n <= 20; ++n)
                if (line == "T|82,109|" + (english ? shownIn(Language::English, riddle(n).lines[0]) : riddle(n).lines[0]))
                    asked = n;
        if (asked == 0) break;
        std::string answer = english ? englishAnswers[asked - 1] : riddle(asked).answer;
        if (answer != "vide" && !answer.empty()) {
            lines.push_back(answer);
            return typeLines(state, lines);
        }
        lines.push_back(english ? "NO" : "NON");
        lines.push_back(patience[stage]);
    }
    ADD_FAILURE() << "no riddle answered\n" << run.dump();
    return run;
}

}  // namespace

TEST(GameHelp, TheReadmeHintSheetIsTheGamesOwn) {
    std::string readme = readText(std::string(BORIVEL_SOURCE_DIR) + "/README.md");
    const std::string begin = "<!-- the hint sheet, made from world/help.cpp -->\n";
    const std::string end = "<!-- end of the hint sheet -->";
    std::size_t from = readme.find(begin), to = readme.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string sheet = readme.substr(from + begin.size(), to - from - begin.size());
    if (sheet != help::hintSheet()) {
        std::ofstream("hint-sheet.md") << help::hintSheet();
        FAIL() << "the README's hint sheet differs from the game's help: the sheet made from it is in "
                  "hint-sheet.md (the test's folder); scripts/hint-sheet puts it in the README";
    }
}

// Each puzzle, from the moment the help offers it, is solved by typing its
// last nudge, and the next one offered follows: the whole road, from the
// living room to the pendulum's gold, in French and, with the English
// nudges, in English.
void followTheRoad(bool inEnglish) {
    english = inEnglish;
    addEnglishTexts();
    std::string state = R"({"currentRoom":44,"soundChoice":"N"})";
    std::vector<std::string> followed;
    bool won = false;
    for (int step = 0; step < 80 && !won; ++step) {
        takeState(state);
        const help::Puzzle* puzzle = help::offered();
        ASSERT_NE(puzzle, nullptr) << "nothing offered before the end, after: " << followed.back();
        std::string title = puzzle->title;
        followed.push_back(title);
        setGameLanguage(english ? Language::English : Language::French);
        const std::vector<std::string> commands = help::commandList(*puzzle);
        setGameLanguage(Language::French);
        PlayResult run = title == "LA CHAMBRE CAPITONNEE" ? paddedRoom(state)
                         : title == "LA FOUILLE DES BAGAGES" ? typeLines(state, commands, luggageAnswer)
                                                             : typeLines(state, commands);
        if (run.flag("gameWon")) {
            won = true;
            break;
        }
        ASSERT_FALSE(run.flag("gameOver")) << title << "\n" << run.output;
        state = run.state;
        takeState(state);
        ASSERT_TRUE(puzzle->done()) << title << " is still offered after its commands\n" << run.output;
    }
    EXPECT_TRUE(won) << "the road followed: " << testing::PrintToString(followed);
    english = false;
}

TEST(GameHelp, TypingWhatTheLastNudgesSayWinsTheGame) { followTheRoad(false); }
TEST(GameHelp, TypingWhatTheEnglishNudgesSayWinsTheGameInEnglish) { followTheRoad(true); }

// The menu's I: each press one nudge more, and Enter back to the game at
// the same prompt, the words of the page heard in words too.
TEST(GameHelp, TheMenuPageGivesOneNudgeMoreEachTime) {
    PlayOptions options;
    options.startState = R"({"currentRoom":44})";
    options.args = {"--text"};
    options.keysAsInput = true;
    PlayResult run = play("*\nI\n\n*\nI\nI\n\nAIDE\n", options);
    std::string out = run.output;
    std::size_t first = out.find("1. SANS VOS LUNETTES");
    std::size_t second = out.find("2. LA COUPE DU SALON");
    std::size_t third = out.find("3. TAPEZ : VOIR COUPE / LAVER COUPE");
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    ASSERT_NE(third, std::string::npos) << out;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // The first page showed one nudge only.
    EXPECT_EQ(out.substr(0, second).find("2. LA COUPE"), std::string::npos);
    EXPECT_TRUE(run.inOrder({"M|menu", "M|menu", ">AIDE"})) << run.dump();
}

// Where the player stands decides the puzzle offered: the region he is in
// first, then the first one left on the road; and from there too its last
// nudge solves it.
TEST(GameHelp, ThePuzzleOfferedFollowsThePlayer) {
    struct Case {
        const char* state;
        const char* title;
    };
    const Case cases[] = {
        {R"({"currentRoom":44})", "LES LUNETTES"},
        {R"({"currentRoom":44,"hasSuitcase":true})", "LA VALISE"},
        {R"({"currentRoom":7,"hasSuitcase":true,"hasTicket":true,"guardAsleep":true})", "LA VALISE"},
        {R"({"currentRoom":8,"frontDoorOpen":true,"boothOccupied":false,"tokenCount":2})", "LE NUMERO DE L'ASILE"},
        {R"({"currentRoom":8,"frontDoorOpen":true,"tokenCount":0,"boothOccupied":false,"handsetLifted":true,
            "tokenRefundable":true})", "PLUS DE JETON"},
        // In the middle of a call, the question the open line waits for.
        {R"({"currentRoom":8,"frontDoorOpen":true,"boothOccupied":false,"tokenCount":1,"handsetLifted":true,
            "tokenInserted":true,"enquiriesLineOpen":true})", "LES RENSEIGNEMENTS EN LIGNE"},
        {R"({"currentRoom":8,"frontDoorOpen":true,"boothOccupied":false,"tokenCount":1,"handsetLifted":true})",
         "LE RENDEZ-VOUS"},
        {R"({"currentRoom":6,"feetWiped":true,"guardAsleep":true,"hasBeard":false,"hasTicket":true,"passportAccepted":true,"ticketAccepted":true})", "LE VOL"},
        {R"({"currentRoom":27,"hasTreasure":true,"chestOpened":true,"besideChest":true})", "LE TRESOR"},
    };
    for (const Case& c : cases) {
        takeState(c.state);
        const help::Puzzle* puzzle = help::offered();
        ASSERT_NE(puzzle, nullptr) << c.state;
        EXPECT_STREQ(puzzle->title, c.title) << c.state;
        if (help::commandList(*puzzle).empty()) continue;
        PlayResult run = typeLines(c.state, help::commandList(*puzzle));
        takeState(run.state);
        EXPECT_TRUE(puzzle->done()) << c.title << "\n" << run.output;
    }
}
