// The game in words: played on standard input and output, it tells every
// message, the words of each picture, the exits and the objects, asks for a
// key or a line as the game does, and stops as a closed window when the
// input ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyfile.h"
#include "platform/words/descriptions.h"
#include "platform/words/scene.h"
#include "platform/text/text_machine.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

namespace {

PlayResult playInWords(const std::string& lines, const std::string& startState = "", unsigned seed = 1,
                       std::vector<std::string> more = {}) {
    PlayOptions options;
    options.headless = false;
    options.keysAsInput = true;
    options.seed = seed;
    options.startState = startState;
    options.args = {"--text"};
    options.args.insert(options.args.end(), more.begin(), more.end());
    return play(lines, options);
}

std::vector<std::string> outputLines(const PlayResult& run) {
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// True when each of the wanted lines is one of the output's, in this order.
::testing::AssertionResult saysInOrder(const PlayResult& run, const std::vector<std::string>& wanted) {
    std::vector<std::string> lines = outputLines(run);
    std::size_t at = 0;
    for (const std::string& l : lines)
        if (at < wanted.size() && l == wanted[at]) ++at;
    if (at == wanted.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "missing, in order: '" << wanted[at] << "'\n--- output:\n" << run.output;
}

std::string readSource(const std::string& path) {
    std::ifstream in(std::string(BORIVEL_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The winning key file as lines: its comments dropped, and the backslash
// that keeps a key without its Enter, since every line here is one answer.
std::string winningLines(unsigned& seed) {
    std::istringstream in(readSource("tests/keys/win.keys"));
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# seed ", 0) == 0) seed = static_cast<unsigned>(std::stoul(line.substr(7)));
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line.back() == '\\') line.pop_back();
        lines += line + "\n";
    }
    return lines;
}

}  // namespace

TEST(TextFrontEnd, TheWinningGameWinsInWordsAndTellsEveryMessageInOrder) {
    unsigned seed = 0;
    std::string lines = winningLines(seed);
    ASSERT_NE(seed, 0u);
    PlayResult words = playInWords(lines, "", seed);
    EXPECT_EQ(words.status, 0) << words.errors;
    EXPECT_EQ(words.end().rfind("END|won|", 0), 0u) << words.end();

    PlayOptions headless;
    headless.seed = seed;
    PlayResult pixels = play(readSource("tests/keys/win.keys"), headless);
    ASSERT_EQ(pixels.end().rfind("END|won|", 0), 0u);
    std::vector<std::string> messages;
    for (const std::string& l : pixels.lines)
        if ((l.rfind("1|", 0) == 0 || l.rfind("2|", 0) == 0) && l.find_first_not_of(' ', 2) != std::string::npos)
            messages.push_back(l.substr(2));
    EXPECT_GT(messages.size(), 300u);
    EXPECT_TRUE(saysInOrder(words, messages));
    // The same game in words and in pixels: the same transcript.
    EXPECT_EQ(words.lines, pixels.lines);
    EXPECT_EQ(words.output.find('\033'), std::string::npos) << "escape codes in output that is no terminal";
}

TEST(TextFrontEnd, RoomsAreToldByTheirPicturesExitsAndObjects) {
    // --color colours only a terminal's output; this one is a file.
    PlayResult run = playInWords(titleKeys() + "VOIR FAUTEUIL\nPRENDRE COUTEAU\nE\n", "", 1, {"--color"});
    EXPECT_EQ(run.output.find('\033'), std::string::npos);
    EXPECT_TRUE(saysInOrder(run, {platform::findPictureWords("c0700")->words, "Sorties : est",
                                  "QUEL NID DOUILLET !", "Et maintenant ? PRENDRE COUTEAU",
                                  std::string("Objet : ") + platform::findPictureWords("i0701")->words,
                                  platform::findPictureWords("c0800")->words,
                                  platform::findPictureWords("p0830")->words, "Sorties : sud, ouest"}));
}

// Each kind of read, and what a line answers there.
TEST(TextFrontEnd, EveryKindOfReadTakesOneLine) {
    const std::string talisman = R"({"currentRoom": 38, "hasTalisman": true, "talismanCursed": true})";
    struct Case {
        const char* what;
        std::string start, lines;
        std::vector<std::string> said;
        std::vector<std::string> transcript;  // in order
    };
    const Case cases[] = {
        {"a wait in a message is answered by an empty line", talisman, "OUVRIR TALISMAN\n\nAIDE\n",
         {"CE TALISMAN EST ENCORE ENVOUTE ET SEUL...", "(Entrée) ", "MUSONDA PEUT DETRUIRE CE MALEFICE...",
          "Et maintenant ? AIDE"},
         {">OUVRIR TALISMAN", ">AIDE"}},
        {"a wait takes the first key of a longer line and drops the rest", talisman,
         "OUVRIR TALISMAN\nQUITTER JEU\nAIDE\n", {"(Entrée) QUITTER JEU", "Et maintenant ? AIDE"},
         {">OUVRIR TALISMAN", ">AIDE"}},
        {"the title screens' questions take a letter", "", "x\nA\nx\nx\nN\n\n",
         {"(Entrée) x", "(Votre choix) A", "(O/N) N"}, {"P|c0160|75,2"}},
        {"the DOS prompt reads its lines until the word", talisman, "Q\ndir\nzephuki\nAIDE\n",
         {"Et maintenant ? Q", "A:\\> dir", "Internal Error at 16ED:467E", "A:\\> zephuki",
          "Et maintenant ? AIDE"},
         {"C>dir", "C>zephuki", ">AIDE"}},
        {"a typed line keeps the editor's rules: 40 characters at most", talisman,
         "aide aide aide aide aide aide aide aide aide aide\n", {},
         {">AIDE AIDE AIDE AIDE AIDE AIDE AIDE AIDE "}},
        {"the end of the input is a closed window", talisman, "AIDE\n", {"Et maintenant ? AIDE", "Et maintenant ? "},
         {">AIDE", "END|closed|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayResult run = playInWords(c.lines, c.start);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(saysInOrder(run, c.said));
        std::vector<std::string> transcript = run.lines;
        for (std::string& l : transcript)
            if (l.rfind("END|", 0) == 0) l = l.substr(0, l.find('|', 4) + 1);
        std::size_t at = 0;
        for (const std::string& l : transcript)
            if (at < c.transcript.size() && l == c.transcript[at]) ++at;
        EXPECT_EQ(at, c.transcript.size()) << "missing " << c.transcript[at] << "\n" << run.dump();
    }
}

// A line that begins with * is Escape: the menu opens at the prompt, its
// keys are one line each, and the game says what the menu did.
TEST(TextFrontEnd, AStarLineOpensTheMenu) {
    std::string saves = freshFolder("text-saves");
    PlayResult run = playInWords(titleKeys() + "VOIR COUPE\n* le reste est oublie\nS\n1\nAIDE\n*\nC\n1\nVOIR FAUTEUIL\n", "", 1,
                                 {"--saves", saves});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.inOrder({">VOIR COUPE", "M|menu", "M|saved 1", ">AIDE", "M|menu", "M|loaded 1", ">VOIR FAUTEUIL"}))
        << run.dump();
    EXPECT_TRUE(saysInOrder(run, {"Et maintenant ? * le reste est oublie", "(Une touche) S", "(Une touche) 1",
                                  "PARTIE SAUVEE AU NUMERO 1...", "Et maintenant ? AIDE",
                                  "PARTIE DU NUMERO 1 CHARGEE...", "Sorties : est", "Vous ne portez rien.",
                                  "Et maintenant ? VOIR FAUTEUIL"}));
}

// What the screen shows without a word, the words say: what is carried
// (+), the room again (=), where the player is after an undo or the fake
// prompt; and a line typed at a pause is said to have served as its key.
TEST(TextFrontEnd, TheWordsTellWhatTheScreenShows) {
    PlayResult run = playInWords(titleKeys() + "LAVER COUPE\n+\nE\n=\nQ\nDIR\nZEPHUKI\n*\nA\n", "", 1);
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string glasses = platform::findPictureWords("i0702")->words;
    EXPECT_TRUE(saysInOrder(run, {"Et maintenant ? +", "Vous portez :", "  " + glasses, "Et maintenant ? E",
                                  "Et maintenant ? =", "Sorties : sud, ouest", "  " + glasses, "A:\\> DIR",
                                  "Internal Error at 16ED:467E", "A:\\> ZEPHUKI", "Sorties : sud, ouest",
                                  "  " + glasses, "DERNIERE COMMANDE ANNULEE...", "Sorties : sud, ouest",
                                  "  " + glasses, "Et maintenant ? "}));
    // The console's answer to the passphrase is never heard.
    EXPECT_EQ(run.output.find("Internal Error", run.output.find("ZEPHUKI")), std::string::npos) << run.output;
    // Nothing of these lines reached the game.
    EXPECT_FALSE(run.saw(">+"));
    EXPECT_FALSE(run.saw(">="));
}

// The hint page covers the whole screen, the panel too, and gives it back:
// nothing carried is said to be lost.
TEST(TextFrontEnd, TheHintPageLosesNoObject) {
    PlayResult run = playInWords(titleKeys() + "LAVER COUPE\n*\nI\n\n+\n", "", 1);
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string glasses = platform::findPictureWords("i0702")->words;
    EXPECT_TRUE(saysInOrder(run, {"INDICES", "Et maintenant ? +", "Vous portez :", "  " + glasses}));
    EXPECT_EQ(run.output.find("Objet perdu"), std::string::npos) << run.output;
}

// The luggage search in words: its rhythm is said, and an answer typed at
// a pause only goes on, with a word, and throws nothing away.
TEST(TextFrontEnd, TheLuggageSearchSaysWhichLineAnswersWhat) {
    const char* state = R"({"currentRoom":7,"passportAccepted":true,"ticketAccepted":true,"hasPassport":true,
        "hasTicket":true,"hasTalisman":true,"hasGlasses":true,"hasKnife":true,"hasCandle":true,"hasRope":true,
        "hasBottle":true,"hasLetter":true,"hasMatches":true,"objectCount":10})";
    PlayResult run = playInWords("ALLER ARCHE\n" + enters(8) + "O\nN\nN\n", state);
    EXPECT_TRUE(saysInOrder(
        run, {"N = VOUS JETEZ", "(À chaque objet, une ligne : O pour le garder, N pour le jeter ; puis, à (Entrée), une ligne vide.)",
              "TALISMAN  (O/N)", "(O/N) O", "(Entrée) N",
              "(La ligne « N » n'a servi qu'à continuer : après (Entrée), une ligne vide suffit.)", "CORDE  (O/N)",
              "(O/N) N"}));
    EXPECT_TRUE(run.flag("hasTalisman"));
    EXPECT_FALSE(run.flag("hasRope"));
}

// What a seeing player reads on a picture, a listener hears: every picture
// drawn in art/ has its words (and every name that the code shows has its
// picture there, as the picture tests see to).
TEST(TextFrontEnd, EveryPictureHasItsWords) {
    EXPECT_GE(platform::allPictureWords().size(), 161u);
    for (const platform::PictureWords& p : platform::allPictureWords()) {
        std::string words = p.words;
        EXPECT_FALSE(words.empty()) << p.name << " has no words in art/*/descriptions.txt";
        bool ended = words.ends_with(".") || words.ends_with("!") || words.ends_with("?") || words.ends_with("»");
        EXPECT_TRUE(words.empty() || ended) << p.name << ", words that stop short: " << words;
        std::string english = p.english;
        EXPECT_FALSE(english.empty()) << p.name << " has no words in art/*/descriptions.en.txt";
        bool englishEnded = english.ends_with(".") || english.ends_with("!") || english.ends_with("?") || english.ends_with("\"");
        EXPECT_TRUE(english.empty() || englishEnded) << p.name << ", English words that stop short: " << english;
    }
    for (const char* dir : {"shell", "screen", "parser", "world"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / dir)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            for (const std::string& name : quotedPictureNames(readSource(fs::relative(e.path(), BORIVEL_SOURCE_DIR))))
                EXPECT_NE(platform::findPictureWords(name), nullptr) << name << ", shown by " << e.path();
        }
}

// The scene follows what the screen shows: a picture covers what lies at
// least half under it, a bar wipes the same way, and the map put over the
// room goes with B|, the room back as S| kept it; a loaded game's pictures
// are not known.
TEST(TextFrontEnd, TheSceneKeepsWhatIsStillOnTheScreen) {
    platform::Scene scene;
    auto names = [&] {
        std::string s;
        for (const platform::ShownPicture& p : scene.shown()) s += std::string(p.picture->name) + " ";
        return s;
    };
    scene.hear(eventOf("P|c1200|75,2"));
    scene.hear(eventOf("P|p1230|200,27"));
    scene.hear(eventOf("P|i0702|4,96"));
    EXPECT_EQ(names(), "c1200 p1230 i0702 ");
    EXPECT_TRUE(scene.hear(eventOf("P|p1230|200,27")).again);
    EXPECT_EQ(scene.hear(eventOf("F|200,28,211,46")).gone.size(), 1u);  // the candle off its shelf
    EXPECT_TRUE(scene.hear(eventOf("F|3,134,16,142")).gone.empty());     // a bar beside the glasses
    scene.hear(eventOf("S|"));
    scene.hear(eventOf("P|c2600|75,2"));
    EXPECT_EQ(names(), "i0702 c2600 ");
    EXPECT_EQ(scene.describe(), platform::findPictureWords("c2600")->words);
    scene.hear(eventOf("B|"));
    EXPECT_EQ(names(), "c1200 i0702 ");
    scene.hear(eventOf("P|i0803|3,104"));  // the annex over the envelope's place
    scene.hear(eventOf("P|c0600|0,0"));    // a whole screen covers the panel too
    EXPECT_EQ(names(), "c0600 ");
    scene.hear(eventOf("M|loaded 2"));     // a save's pixels, whose pictures it cannot name
    EXPECT_EQ(names(), "");
}

// What the terminal says for each event, the game left out: a table of
// events in, lines out.
TEST(TextFrontEnd, EventsAreToldAsPlainLines) {
    struct Case {
        const char* what;
        std::vector<std::string> events;
        std::string said;
    };
    const std::string glasses = platform::findPictureWords("i0702")->words;
    const Case cases[] = {
        {"a message line as the transcript has it, blanks and all; an empty one says nothing",
         {"1|VOUS VOYEZ  ", "2|", "2|   "}, "VOUS VOYEZ  \n"},
        {"the exits once a room has started, then only when they change",
         {"X|NSEO", "@ROOM 44", "X|E", "1|A", "X|E", "1|B", "X|", "1|C"},
         "Sorties : est\nA\nB\nSorties : aucune\nC\n"},
        {"every room tells its exits, the same or not", {"@ROOM 44", "X|E", "1|A", "K|line", "@ROOM 18", "X|E", "1|B"},
         "Sorties : est\nA\nSorties : est\nB\n"},
        {"an object comes and goes with the panel", {"P|i0702|4,96", "P|i0702|4,96", "F|4,96,21,104"},
         "Objet : " + glasses + "\nObjet perdu : " + glasses + "\n"},
        {"text drawn at once", {"T|82,109|JE PENSE DONC J'ESSUIE, DIT"}, "JE PENSE DONC J'ESSUIE, DIT\n"},
        {"the menu's doings are the game's lines; a resume has a line of its own",
         {"M|menu", "M|saved 3", "M|loaded 0", "M|undone", "M|resumed"}, "Partie reprise.\n"},
        {"code page 437 letters come out in UTF-8", {"1|\x82t\x82"}, "\xC3\xA9t\xC3\xA9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in;
        std::ostringstream out;
        platform::TextMachine machine(nullptr, in, out, {});
        for (const std::string& e : c.events) machine.tell(eventOf(e));
        EXPECT_EQ(out.str(), c.said);
    }
}
