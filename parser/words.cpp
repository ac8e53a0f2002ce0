#include "parser/words.h"

#include <array>
#include <string>

#include "parser/cleanup.h"
#include "parser/english_words.h"
#include "parser/globals.h"
#include "parser/movement.h"
#include "parser/vocabulary.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/language.h"
#include "core/state.h"

namespace {
std::array<ShortString<40>, WordTableSize + 1> wordTable;  // words 1 to 27
int wordCount = 0;
int wordIndex = 0;
}  // namespace

std::string_view wordAt(int index) {
    if (index < 1 || index > WordTableSize) return {};
    return wordTable[index];
}

int wordCountNow() { return wordCount; }

bool isWordCharacter(unsigned char c) {
    return c == '-' || (c >= '1' && c <= '9') || c == ':' || c == ';' || (c >= 'A' && c <= 'Z');
}

void matchEntry(WordKind kind, std::string_view s1, std::string_view s2, std::string_view s3,
                std::string_view s4, std::string_view s5, std::string_view reply) {
    if (!interjectionReply.empty() && !verbWord.empty() && !nounWord.empty()) return;
    std::string_view w = wordAt(wordIndex);
    if (w.empty()) return;
    if (w != s1 && w != s2 && w != s3 && w != s4 && w != s5) return;
    switch (kind) {
    case WordKind::Noun: nounWord = s1; break;
    case WordKind::Verb:
        verbWord = s1;
        if (verbWord == "AIDE")
            verbReply = hintText.str();
        else
            verbReply = reply;
        break;
    case WordKind::Interjection: interjectionReply = reply; break;
    }
}

namespace {

// In English each word is looked up in each French table under the French
// word that it means there, so that the tables give the canonical words and
// the replies. A word that is a noun and a verb of different meanings
// (MILK, WATER) is the verb while no verb came before it, the noun after one.
void classifyEnglishWord() {
    const std::string typed(wordTable[wordIndex].str());
    std::string_view noun = frenchWordFor(WordKind::Noun, typed);
    std::string_view verb = frenchWordFor(WordKind::Verb, typed);
    if (!noun.empty() && !verb.empty() && noun != verb) {
        if (verbWord.empty())
            noun = {};
        else
            verb = {};
    }
    wordTable[wordIndex] = noun;
    nounTable();
    wordTable[wordIndex] = verb;
    verbTable();
    wordTable[wordIndex] = frenchWordFor(WordKind::Interjection, typed);
    interjectionTable();
    wordTable[wordIndex] = typed;
}

// Two English words that are one (PICK UP) become the first of them.
void joinEnglishPhrases(int lastWord) {
    for (int i = 1; i < lastWord; ++i) {
        if (wordTable[i].empty() || !isEnglishPhrase(wordTable[i].str(), wordTable[i + 1].str())) continue;
        wordTable[i] = wordTable[i].str() + " " + wordTable[i + 1].str();
        wordTable[i + 1].clear();
    }
}

}  // namespace

void classifyWords() {
    for (auto& w : wordTable) w.clear();
    wordCount = 1;
    for (unsigned char c : typedLine.str()) {
        if (isWordCharacter(c)) {
            // Characters of a 28th or later word have no place in the table.
            if (wordCount <= WordTableSize) wordTable[wordCount].push_back(static_cast<char>(c));
        } else {
            ++wordCount;
        }
    }
    int lastWord = wordCount < WordTableSize ? wordCount : WordTableSize;
    if (inEnglish()) joinEnglishPhrases(lastWord);
    for (wordIndex = 1; wordIndex <= lastWord; ++wordIndex) {
        if (inEnglish()) {
            classifyEnglishWord();
        } else {
            nounTable();
            verbTable();
            interjectionTable();
        }
        if (!interjectionReply.empty() || (!verbWord.empty() && !nounWord.empty())) break;
    }
}

void parseCommand() {
    // The line editor left the fill solid black.
    platform::screen().bar(0, 177, 319, 199);
    platform::screen().moveTo(0, 177);
    platform::screen().setColour(White);
    typedLine = cleanLine(typedLine);
    commandText.clear();
    interjectionReply.clear();
    verbWord.clear();
    verbReply.clear();
    nounWord.clear();
    if (typedLine.empty()) {
        replyEmptyLine();
        return;
    }
    classifyWords();
    if (!interjectionReply.empty()) {
        if (interjectionReply == "SCENARIO") {
            if (currentRoom == PunishmentRoom) {
                printLine(1, "VOUS AGGRAVEZ VOTRE CAS !");
                printLine(2, "VOUS PLEUREREZ POUR AVOIR DE L'AIDE...");
            } else {
                previousRoom = currentRoom;
                currentRoom = PunishmentRoom;
            }
        } else {
            printLine(1, interjectionReply);
        }
        return;
    }
    commandText = verbWord.str() + " " + nounWord.str();
    if (commandText == " ") {
        if (!quizActive) replyNoWords();
        return;
    }
    movementCheck();
    globalCommands();
}
