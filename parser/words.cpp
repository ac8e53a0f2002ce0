#include "parser/words.h"

#include <array>
#include <string>

#include "parser/cleanup.h"
#include "parser/command.h"
#include "parser/english_words.h"
#include "parser/replies.h"
#include "parser/vocabulary.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/language.h"
#include "core/state.h"

bool isWordCharacter(unsigned char c) {
    return c == '-' || (c >= '1' && c <= '9') || c == ':' || c == ';' || (c >= 'A' && c <= 'Z');
}

void matchEntry(WordKind kind, int entry, std::string_view w, std::string_view s1, std::string_view s2,
                std::string_view s3, std::string_view s4, std::string_view s5, std::string_view reply) {
    if (!interjectionReply.empty() && !verbWord.empty() && !nounWord.empty()) return;
    if (w.empty()) return;
    if (w != s1 && w != s2 && w != s3 && w != s4 && w != s5) return;
    switch (kind) {
    case WordKind::Noun:
        nounWord = s1;
        nounEntry = entry;
        break;
    case WordKind::Verb:
        verbWord = s1;
        verbEntry = entry;
        if (verbWord == "AIDE")
            verbReply = hintText.str();
        else
            verbReply = reply;
        break;
    case WordKind::Interjection: interjectionReply = reply; break;
    }
}

WordTable splitIntoWords(std::string_view line) {
    WordTable table;
    table.count = 1;
    for (unsigned char c : line) {
        if (isWordCharacter(c)) {
            // Characters of a 28th or later word have no place in the table.
            if (table.count <= WordTableSize) table.words[table.count].push_back(static_cast<char>(c));
        } else {
            ++table.count;
        }
    }
    return table;
}

namespace {

// In English each word is looked up in each French table under the French
// word that it means there, so that the tables give the canonical words and
// the replies. A word that is a noun and a verb of different meanings
// (MILK, WATER) is the verb while no verb came before it, the noun after one.
void classifyEnglishWord(std::string_view word) {
    std::string_view noun = frenchWordFor(WordKind::Noun, word);
    std::string_view verb = frenchWordFor(WordKind::Verb, word);
    if (!noun.empty() && !verb.empty() && noun != verb) {
        if (verbWord.empty())
            noun = {};
        else
            verb = {};
    }
    nounTable(noun);
    verbTable(verb);
    interjectionTable(frenchWordFor(WordKind::Interjection, word));
}

// Two English words that are one (PICK UP) become the first of them.
void joinEnglishPhrases(WordTable& table, int lastWord) {
    for (int i = 1; i < lastWord; ++i) {
        if (table.words[i].empty() || !isEnglishPhrase(table.words[i].str(), table.words[i + 1].str())) continue;
        table.words[i] = table.words[i].str() + " " + table.words[i + 1].str();
        table.words[i + 1].clear();
    }
}

}  // namespace

void classifyWords() {
    WordTable table = splitIntoWords(typedLine.str());
    int lastWord = table.count < WordTableSize ? table.count : WordTableSize;
    if (inEnglish()) joinEnglishPhrases(table, lastWord);
    for (int index = 1; index <= lastWord; ++index) {
        const std::string_view word = table.at(index);
        if (inEnglish()) {
            classifyEnglishWord(word);
        } else {
            nounTable(word);
            verbTable(word);
            interjectionTable(word);
        }
        if (!interjectionReply.empty() || (!verbWord.empty() && !nounWord.empty())) break;
    }
}

LineRead parseCommand() {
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
    verbEntry = nounEntry = 0;
    if (typedLine.empty()) {
        replyEmptyLine();
        return LineRead::Answered;
    }
    classifyWords();
    if (!interjectionReply.empty()) {
        // The insults share one reply word: what they bring is the world's.
        if (interjectionReply == "SCENARIO") return LineRead::Insult;
        printLine(1, interjectionReply);
        return LineRead::Answered;
    }
    commandText = verbWord.str() + " " + nounWord.str();
    if (commandText == " ") {
        if (!quizActive) replyNoWords();
        return LineRead::Answered;
    }
    return LineRead::Command;
}

Command heardCommand() { return {commandText, verbWord, nounWord, verbEntry, nounEntry}; }
