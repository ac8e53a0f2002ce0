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

void matchEntry(Command& command, WordKind kind, int entry, std::string_view w, std::string_view s1,
                std::string_view s2, std::string_view s3, std::string_view s4, std::string_view s5,
                std::string_view reply) {
    if (!interjectionReply.empty() && !command.verb.empty() && !command.noun.empty()) return;
    if (w.empty()) return;
    if (w != s1 && w != s2 && w != s3 && w != s4 && w != s5) return;
    switch (kind) {
    case WordKind::Noun:
        command.noun = s1;
        command.nounEntry = entry;
        break;
    case WordKind::Verb:
        command.verb = s1;
        command.verbEntry = entry;
        if (command.verb == "AIDE")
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
void classifyEnglishWord(Command& command, std::string_view word) {
    std::string_view noun = frenchWordFor(WordKind::Noun, word);
    std::string_view verb = frenchWordFor(WordKind::Verb, word);
    if (!noun.empty() && !verb.empty() && noun != verb) {
        if (command.verb.empty())
            noun = {};
        else
            verb = {};
    }
    nounTable(command, noun);
    verbTable(command, verb);
    interjectionTable(command, frenchWordFor(WordKind::Interjection, word));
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

Command classifyWords() {
    Command command;
    interjectionReply.clear();
    verbReply.clear();
    WordTable table = splitIntoWords(typedLine.str());
    int lastWord = table.count < WordTableSize ? table.count : WordTableSize;
    if (inEnglish()) joinEnglishPhrases(table, lastWord);
    for (int index = 1; index <= lastWord; ++index) {
        const std::string_view word = table.at(index);
        if (inEnglish()) {
            classifyEnglishWord(command, word);
        } else {
            nounTable(command, word);
            verbTable(command, word);
            interjectionTable(command, word);
        }
        if (!interjectionReply.empty() || (!command.verb.empty() && !command.noun.empty())) break;
    }
    return command;
}

ParsedLine parseCommand() {
    // The line editor left the fill solid black.
    platform::screen().bar(0, 177, 319, 199);
    platform::screen().moveTo(0, 177);
    platform::screen().setColour(White);
    typedLine = cleanLine(typedLine);
    interjectionReply.clear();
    verbReply.clear();
    if (typedLine.empty()) {
        replyEmptyLine();
        return {LineRead::Answered, {}};
    }
    Command command = classifyWords();
    if (!interjectionReply.empty()) {
        // The insults share one reply word: what they bring is the world's.
        if (interjectionReply == "SCENARIO") return {LineRead::Insult, command};
        printLine(1, interjectionReply);
        return {LineRead::Answered, command};
    }
    if (command.verb.empty() && command.noun.empty()) {
        if (!quizActive) replyNoWords();
        // While the riddle waits, a line without words is still heard: a
        // wrong answer.
        command.text = quizActive ? " " : "";
        return {LineRead::Answered, command};
    }
    command.text = command.verb.str() + " " + command.noun.str();
    return {LineRead::Command, command};
}
