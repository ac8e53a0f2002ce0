// The English edition: every text the game can print has its English, and
// every English line fits the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/state.h"
#include "parser/words.h"
#include "parser/vocabulary.h"
#include "screen/picture.h"
#include "shell/english.h"
#include "shell/language_setting.h"
#include "tests/harness.h"
#include "world/help.h"
#include "world/town/town.h"

namespace fs = std::filesystem;

namespace {

std::string readSource(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every word of the French vocabulary: a literal made of them alone is a
// command that the rooms compare, not a text.
std::set<std::string> vocabularyWords() {
    std::set<std::string> words;
    for (WordKind kind : {WordKind::Noun, WordKind::Verb, WordKind::Interjection}) {
        const char* reply = nullptr;
        for (int n = 1; const char* const* synonyms = vocabularyEntry(kind, n, &reply); ++n)
            for (int i = 0; i < 5; ++i)
                if (*synonyms[i]) words.insert(synonyms[i]);
    }
    return words;
}

bool isCommand(const std::string& literal, const std::set<std::string>& words) {
    std::istringstream in(literal);
    std::string word;
    bool any = false;
    while (in >> word) {
        // A star stands for any noun in a room's rows of commands.
        if (!words.count(word) && word != "*") return false;
        any = true;
    }
    return any && literal.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:;-* ") == std::string::npos;
}

// What is not printed, though it looks like a text: the save file's magic
// word, an environment variable's name, a language linkage (extern "C").
const std::set<std::string> notShown = {"BORIVEL SAVE ", "HOME", "C"};

// The literals of the sources that print the game's texts, with the file
// each comes from. Comments are left out; so are the tables of English.
std::vector<std::pair<std::string, std::string>> sourceTexts() {
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex picture("[cpiCPI][0-9]{3,4}");
    static const std::regex compass("[NSEOW]+");
    const std::set<std::string> words = vocabularyWords();
    std::vector<fs::path> files;
    const fs::path root = BORIVEL_SOURCE_DIR;
    for (const char* layer : {"world", "parser", "shell", "screen", "core"})
        for (const auto& e : fs::recursive_directory_iterator(root / layer))
            if (e.path().extension() == ".cpp") files.push_back(e.path());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const fs::path& file : files) {
        // The tables of English and of English words; the fake DOS prompt,
        // which speaks the machine's language.
        const std::string leaf = file.filename().string();
        // The command line's own words are English already.
        // The help has its English in a table of its own, tested below.
        if (leaf == "english.cpp" || leaf == "english_words.cpp" || leaf == "dos_prompt.cpp" || leaf == "options.cpp" ||
            leaf == "main.cpp" || leaf == "help.cpp" || leaf == "help_english.cpp")
            continue;
        std::string source = std::regex_replace(readSource(file), std::regex("//[^\n]*"), "");
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
            std::string text = std::regex_replace((*it)[1].str(), std::regex(R"(\\")"), "\"");
            // A transcript's mark ("S|") is no text either.
            if (text.empty() || notShown.count(text) || text.back() == '|') continue;
            if (text.find_first_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos) continue;
            if (text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ.?!") == std::string::npos) continue;
            if (std::regex_match(text, picture) || std::regex_match(text, compass) || isCommand(text, words)) continue;
            texts.emplace_back(file.lexically_relative(root).string(), text);
        }
    }
    return texts;
}

}  // namespace

TEST(English, EveryTextOfTheGameHasItsEnglish) {
    addEnglishTexts();
    const auto texts = sourceTexts();
    ASSERT_GT(texts.size(), 1500u) << "the scan of the sources found too few texts";
    std::vector<std::string> missing;
    for (const auto& [file, text] : texts)
        if (!englishOf(text)) missing.push_back(file + ": \"" + text + "\"");
    std::string list;
    for (const std::string& m : missing) list += m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without English:\n" << list;
}

TEST(English, EveryEnglishLineFitsTheScreen) {
    addEnglishTexts();
    for (const auto& [file, text] : sourceTexts()) {
        const std::string* english = englishOf(text);
        if (!english) continue;
        // A filled-in part is a count of two figures.
        std::string longest = filledIn(*english, "99");
        EXPECT_LE(longest.size(), 40u) << file << ": \"" << longest << "\"";
        EXPECT_EQ(longest.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << longest;
    }
}

TEST(English, TheRiddlesFitTheBoard) {
    addEnglishTexts();
    for (int n = 1; n <= 20; ++n)
        for (const char* line : riddle(n).lines)
            if (line && *line) {
                const std::string* english = englishOf(line);
                ASSERT_NE(english, nullptr) << line;
                EXPECT_LE(english->size(), 29u) << *english;
            }
}

TEST(English, APatternFillsInItsPart) {
    addEnglishTexts();
    setGameLanguage(Language::English);
    EXPECT_EQ(shown(filledIn("VOUS AVEZ # OBJETS", " 9")), "YOU HAVE  9 OBJECTS");
    EXPECT_EQ(shown("TEXTE SANS ANGLAIS"), "TEXTE SANS ANGLAIS");
    setGameLanguage(Language::French);
    EXPECT_EQ(shown(filledIn("VOUS AVEZ # OBJETS", " 9")), "VOUS AVEZ  9 OBJETS");
}

namespace {

// The canonical command an English line makes ("VERB NOUN"), or the reply
// of its interjection.
std::string commandIn(Language language, const std::string& line);
std::string englishCommand(const std::string& line) { return commandIn(Language::English, line); }
std::string frenchCommand(const std::string& line) { return commandIn(Language::French, line); }

std::string commandIn(Language language, const std::string& line) {
    setGameLanguage(language);
    typedLine = line;
    const Command command = classifyWords();
    setGameLanguage(Language::French);
    if (!interjectionReply.empty()) return "!" + interjectionReply.str();
    return command.verb.str() + " " + command.noun.str();
}

}  // namespace

TEST(English, TheWordsMeanWhatTheFrenchWordsMean) {
    const struct {
        const char* typed;
        const char* command;
    } cases[] = {
        // Small words are skipped; synonyms and two-word verbs.
        {"PICK UP THE KEY", "PRENDRE CLE"},
        {"GET KEY", "PRENDRE CLE"},
        {"X CUP", "VOIR COUPE"},
        {"LOOK AT THE ARMCHAIR", "VOIR FAUTEUIL"},
        {"SWITCH OFF THE GLOBE", "ETEINDRE GLOBE"},
        {"BLOW OUT CANDLE", "ETEINDRE BOUGIE"},
        {"HANG UP THE PHONE", "METTRE TELEPHONE"},
        {"PUT BACK THE RECEIVER", "METTRE TELEPHONE"},
        {"REPLACE RECEIVER", "METTRE TELEPHONE"},
        {"PICK UP THE PHONE", "PRENDRE TELEPHONE"},
        // Phrases that the play-test found natural.
        {"ENTER THE PHONE BOOTH", "ENTRER CABINE"},
        {"ENTER PHOTO BOOTH", "ENTRER STAND"},
        {"ASK FOR AN APPOINTMENT", "DEMANDER RENDEZ-VOUS"},
        {"WAKE UP THE PILOT", "APPELER PILOTE"},
        {"WAKE PILOT", "APPELER PILOTE"},
        {"TIE UP BOAT", "REPARER BATEAU"},
        {"CUT OPEN THE LINING", "DECOUDRE DOUBLURE"},
        {"SLIT LINING", "DECOUDRE DOUBLURE"},
        {"FEET FIRST", "RAMPER "},
        // A word both verb and noun is the verb first, the noun after one.
        {"MILK THE COW", "TRAIRE VACHE"},
        {"GIVE MILK", "DONNER LAIT"},
        {"WATER PLANT", "ARROSER PLANTE"},
        // The directions: W is west, O means nothing.
        {"W", " O"},
        {"GO WEST", " O"},
        {"GO NORTH", " N"},
        {"O", " "},
        // Numbers and names stay what they are.
        {"DIAL 25578", "FORMER 25578"},
        {"KATUMBOLO MBAZAGUNGU", "KATUMBOLO MBAZAGUNGU"},
        // The phials in their order.
        {"SMELL THE FOURTH", "SENTIR QUATRIEME"},
        // HELP is the hint; French words mean nothing in English.
        {"HELP", "AIDE "},
        {"HINT", "AIDE "},
        {"PRENDRE CLE", " "},
        // The punishment room hears swearing and insults as the French.
        {"SHIT", "!CA VOUS GOUTE ?"},
        {"YOU IDIOT", "!SCENARIO"},
    };
    for (const auto& c : cases) EXPECT_EQ(englishCommand(c.typed), c.command) << c.typed;
}

TEST(English, EveryRiddleAndEveryPatienceHasItsEnglishWord) {
    // The answers that the English riddles ask for, riddle by riddle ("" for
    // the two that nothing answers).
    const char* answers[20] = {"EAGLET", "COUSIN",  "14",    "ALCOHOL", "TORTOISE", "TARTEMPION", "FILL IN",
                               "SNAKE",  "",        "",      "COW",     "DISHES",   "APPLE",      "LETTUCE",
                               "CLOUD",  "NO",      "MOTHER", "DOG",    "BUTTON",   "NEVER"};
    for (int n = 1; n <= 20; ++n) {
        const std::string expected = riddle(n).answer;
        if (expected == "vide") {
            EXPECT_STREQ(answers[n - 1], "") << n;
            continue;
        }
        const std::string command = englishCommand(answers[n - 1]);
        EXPECT_TRUE(command == expected + " " || command == " " + expected) << n << ": " << command;
    }
    for (const char* patience : {"WAIT", "BE PATIENT", "HOPE", "PRAY", "BEG"}) {
        const std::string command = englishCommand(patience);
        EXPECT_TRUE(command == "ATTENDRE " || command == "PATIENTER " || command == "ESPERER " ||
                    command == "PRIER " || command == "SUPPLIER ")
            << patience << ": " << command;
    }
}

namespace {

std::string readKeys(const std::string& name) { return readSource(fs::path(BORIVEL_SOURCE_DIR) / "tests/keys" / name); }

// A transcript's line as the English game writes it: a text in English,
// every other event as it is.
std::string inEnglish(const std::string& line) {
    if (line.rfind("P|", 0) == 0) {
        const std::size_t bar = line.find('|', 2);
        return "P|" + englishPictureName(line.substr(2, bar - 2)) + line.substr(bar);
    }
    for (const char* mark : {"1|", "2|"})
        if (line.rfind(mark, 0) == 0) return mark + shownIn(Language::English, line.substr(2));
    if (line.rfind("T|", 0) == 0) {
        const std::size_t bar = line.find('|', 2);
        return line.substr(0, bar + 1) + shownIn(Language::English, line.substr(bar + 1));
    }
    return line;
}


// The French game and the English one on the same keys, each in its own
// words: event for event the same, with every text in English.
void expectTheSameGame(const std::string& name, PlayOptions options) {
    std::string frenchKeys = readKeys(name), englishKeys = readKeys("en/" + name);
    std::istringstream lines(frenchKeys);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# start: ", 0) == 0) options.startState = line.substr(9);
        if (line.rfind("# seed ", 0) == 0) options.seed = static_cast<unsigned>(std::stoul(line.substr(7)));
    }
    const PlayResult french = play(frenchKeys, options);
    options.args = {"--lang", "en"};
    const PlayResult english = play(englishKeys, options);
    ASSERT_FALSE(englishKeys.empty()) << name << " has no English key file";
    ASSERT_EQ(english.lines.size(), french.lines.size()) << name << "\n" << english.dump();
    // The last line, END, counts the letters' time: English letters are others.
    EXPECT_EQ(english.end().substr(0, english.end().rfind('|')), french.end().substr(0, french.end().rfind('|'))) << name;
    for (std::size_t i = 0; i + 1 < french.lines.size(); ++i) {
        const std::string& line = french.lines[i];
        if (line[0] == '>' || line.rfind("C>", 0) == 0) continue;  // the typed lines differ, of course
        // A line put together from pieces (what the chest holds) has no
        // English of its own: it is a text on the same line all the same.
        if ((line.rfind("1|", 0) == 0 || line.rfind("2|", 0) == 0) && !englishOf(line.substr(2))) {
            EXPECT_EQ(english.lines[i].substr(0, 2), line.substr(0, 2)) << name << " line " << i + 1;
            continue;
        }
        ASSERT_EQ(english.lines[i], inEnglish(line)) << name << " line " << i + 1;
    }
}

}  // namespace

// The winning game played in English is the French game, event for event,
// with every text in English: the same rooms, pictures, objects and waits.
TEST(English, TheWinningGameInEnglishIsTheSameGame) {
    addEnglishTexts();
    expectTheSameGame("win.keys", {});
    const PlayResult english = [] {
        PlayOptions options;
        options.seed = 3;
        options.args = {"--lang", "en"};
        return play(readKeys("en/win.keys"), options);
    }();
    EXPECT_EQ(english.end().rfind("END|won|", 0), 0u) << english.dump();
}

// Every ending has its English key file, which ends the game the same way.
TEST(English, EveryEndingInEnglishIsTheSameEnding) {
    addEnglishTexts();
    int endings = 0;
    for (const auto& e : fs::directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / "tests/keys/endings")) {
        ++endings;
        expectTheSameGame("endings/" + e.path().filename().string(), {});
    }
    EXPECT_GT(endings, 20);
}

// The menu in English: S saves, L loads, U undoes, N then Y starts again;
// the French C and A mean nothing there. The resume question takes Y.
TEST(English, TheMenuAndTheResumeQuestionTakeEnglishKeys) {
    const std::string folder = freshFolder("english-menu");
    PlayOptions options;
    options.args = {"--lang", "en", "--saves", folder};
    const PlayResult menu = play(titleKeys() + "LOOK AT THE ARMCHAIR\n{ESC}CA{ESC}\\\n{ESC}S1\\\nTAKE THE KNIFE\n{ESC}L1\\\n"
                                 "TAKE THE KNIFE\n{ESC}U\\\n{ESC}NX{ESC}\\\n{ESC}NY\\\n" + titleKeys() + "LOOK AT THE ARMCHAIR\n",
                                 options);
    EXPECT_TRUE(menu.inOrder({"M|menu", "M|menu", "M|saved 1", "M|loaded 1", "M|undone", "M|new",
                              "@ROOM 44"}))
        << menu.dump();
    EXPECT_EQ(menu.count("M|loaded 1"), 1);
    EXPECT_EQ(menu.count("M|new"), 1);

    const PlayResult french = play("O\\\n", options);
    EXPECT_FALSE(french.saw("M|resumed")) << french.dump();
    play("N" + titleKeys() + "LOOK AT THE ARMCHAIR\nTAKE THE KNIFE\n", options);
    const PlayResult english = play("Y\\\n", options);
    EXPECT_TRUE(english.inOrder({"M|resume?", "M|resumed"})) << english.dump();
    EXPECT_TRUE(english.flag("hasKnife"));
}

// The text front end in English: its own lines and the pictures' words.
TEST(English, TheTextFrontEndSpeaksEnglish) {
    PlayOptions options;
    options.args = {"--text", "--lang", "en"};
    options.keysAsInput = true;
    const PlayResult run = play("x\nx\nx\nx\nN\nLOOK AT THE ARMCHAIR\nTAKE THE KNIFE\n", options);
    for (const char* said : {"Your living room.", "Exits: east", "WHAT A COSY NEST !", "What now ? ",
                             "Object: The Swiss army knife, its blade open."})
        EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    EXPECT_EQ(run.output.find("Sorties"), std::string::npos) << run.output;
}

// Each picture the game shows in English has its source in art/, and each
// English source stands for a picture of the game.
TEST(English, EveryEnglishPictureHasItsSource) {
    std::set<std::string> sources;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / "art"))
        if (e.path().extension() == ".pic") sources.insert(e.path().stem().string());
    int english = 0;
    for (const std::string& name : sources) {
        const bool isEnglish = name.size() == 6 && name.back() == 'e';
        if (isEnglish) {
            ++english;
            EXPECT_EQ(englishPictureName(name.substr(0, 5)), name) << name << " is never shown";
        } else if (englishPictureName(name) != name) {
            EXPECT_TRUE(sources.count(englishPictureName(name))) << name << " has no English source";
        }
    }
    EXPECT_GE(english, 18);
}

// The window keeps the language chosen under $XDG_CONFIG_HOME/borivel.
TEST(English, TheLanguageSettingIsKept) {
    const std::string folder = freshFolder("config");
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    EXPECT_EQ(languageSetting::read(), "");
    languageSetting::write("en");
    EXPECT_EQ(languageSetting::file(), folder + "/borivel/language");
    EXPECT_EQ(languageSetting::read(), "en");
    languageSetting::write("fr");
    EXPECT_EQ(languageSetting::read(), "fr");
    ::unsetenv("XDG_CONFIG_HOME");
}

// The help in English: every puzzle has its words, and its commands are the
// French ones in English words, command for command.
TEST(English, TheHelpSaysInEnglishWhatToType) {
    addEnglishTexts();
    const auto puzzles = help::puzzles();
    ASSERT_EQ(help::englishWords().size(), puzzles.size());
    for (const help::Puzzle& p : puzzles) {
        const std::vector<std::string> french = help::commandList(p);
        setGameLanguage(Language::English);
        const std::vector<std::string> english = help::commandList(p);
        const help::Words words = help::wordsOf(p);
        const std::string nudge = help::commandNudge(p);
        setGameLanguage(Language::French);
        EXPECT_TRUE(*words.title && *words.nudge && *words.plainer) << p.title;
        EXPECT_EQ(*words.then != 0, *p.then != 0) << p.title;
        EXPECT_EQ(nudge.find("TAPEZ"), std::string::npos) << nudge;
        ASSERT_EQ(english.size(), french.size()) << p.title;
        for (std::size_t i = 0; i < french.size(); ++i) {
            const std::string f = frenchCommand(french[i]), e = englishCommand(english[i]);
            // Where the room's own row takes either command, the English
            // says it the plainer way.
            const bool alike = (f == "PRENDRE RENDEZ-VOUS" && e == "DEMANDER RENDEZ-VOUS") ||
                               (f == "FAIRE PLEIN" && e == "REMPLIR RESERVOIR");
            if (!alike) EXPECT_EQ(e, f) << p.title << ": " << english[i] << " for " << french[i];
        }
    }
}

namespace {

// A picture source without its words: every line but the texts and the
// header, an English piece named as its French one.
std::vector<std::string> drawingOf(const fs::path& source) {
    std::vector<std::string> lines;
    std::istringstream in(readSource(source));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "text" || command == "ctext" || command == "bigtext" || command == "shows" || command == "where" ||
            command.starts_with("#"))
            continue;
        const std::size_t english = line.find("_en.inc");
        if (english != std::string::npos) line.replace(english, 7, ".inc");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// An English picture is its French picture with English words: the same
// drawing line for line, so that a French picture redrawn shows at once
// where its English one has fallen behind.
TEST(English, EveryEnglishPictureIsItsFrenchPictureWithEnglishWords) {
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / "art")) {
        const std::string name = e.path().filename().string();
        fs::path french;
        if (name.size() == 10 && name.ends_with("e.pic")) french = e.path().parent_path() / (name.substr(0, 5) + ".pic");
        else if (name.ends_with("_en.inc")) french = e.path().parent_path() / (name.substr(0, name.size() - 7) + ".inc");
        else continue;
        ++compared;
        EXPECT_EQ(drawingOf(e.path()), drawingOf(french)) << name << " is not drawn as " << french.filename();
    }
    EXPECT_GE(compared, 19);
}
