// The English vocabulary: the words an English player types, each meaning a
// word of the French tables. Only the English game reads it.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parser/vocabulary.h"

// The French word of that table which the English word means, or empty
// when it means none there (a small word, or a word of another table).
std::string_view frenchWordFor(WordKind kind, std::string_view english);
// True when the two words together are one English word (PICK UP).
bool isEnglishPhrase(std::string_view first, std::string_view second);

// Every English word of a table with its French word, for the checks.
struct EnglishRow {
    std::string english;
    std::string french;
};
std::vector<EnglishRow> englishRows(WordKind kind);
