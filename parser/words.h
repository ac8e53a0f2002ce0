// Splitting the typed line into words and building the canonical command.
#pragma once
#include <array>
#include <string_view>

#include "core/short_string.h"
#include "parser/vocabulary.h"

constexpr int WordTableSize = 27;

bool isWordCharacter(unsigned char c);

// What the typed line came to: answered already (an empty line, an
// interjection, no words), an insult, or a command in commandText (a verb,
// a blank, a noun, either of them empty).
enum class LineRead { Answered, Insult, Command };
// The typed line cleaned up and its words looked up.
LineRead parseCommand();
void classifyWords();
// One word looked up against one entry of a table: the entry decides the
// verb, the noun or the interjection when the word is among its synonyms.
void matchEntry(WordKind kind, int entry, std::string_view word, std::string_view s1, std::string_view s2,
                std::string_view s3, std::string_view s4, std::string_view s5, std::string_view reply);

// The words of a line: 1 to count, of which only the first 27 are kept.
struct WordTable {
    std::array<ShortString<40>, WordTableSize + 1> words;
    int count = 0;
    std::string_view at(int index) const {
        if (index < 1 || index > WordTableSize) return {};
        return words[index];
    }
};
WordTable splitIntoWords(std::string_view line);
