// The English edition: every text the game can print has its English, and
// every English line fits the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "parser/vocabulary.h"
#include "shell/english.h"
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
        if (!words.count(word)) return false;
        any = true;
    }
    return any && literal.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:;- ") == std::string::npos;
}

// What is not printed, though it looks like a text: the save file's magic
// word, an environment variable's name.
const std::set<std::string> notShown = {"BORIVEL SAVE ", "HOME"};

// The literals of the sources that print the game's texts, with the file
// each comes from. Comments are left out; so are the tables of English.
std::vector<std::pair<std::string, std::string>> sourceTexts() {
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex picture("[cpiCPI][0-9]{3,4}");
    static const std::regex compass("[NSEO]+");
    const std::set<std::string> words = vocabularyWords();
    std::vector<fs::path> files;
    const fs::path root = BORIVEL_SOURCE_DIR;
    for (const auto& e : fs::recursive_directory_iterator(root / "world"))
        if (e.path().extension() == ".cpp") files.push_back(e.path());
    for (const char* name : {"parser/globals.cpp", "parser/movement.cpp", "parser/words.cpp", "parser/vocabulary.cpp",
                             "shell/saves.cpp", "core/save_file.cpp"})
        files.push_back(root / name);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const fs::path& file : files) {
        if (file.filename() == "english.cpp") continue;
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
