// The game's dictionary: each table calls matchEntry once per entry, in
// order, for the word looked up.
#pragma once
#include <string_view>

void nounTable(std::string_view word);
void verbTable(std::string_view word);
void interjectionTable(std::string_view word);

// Entry counts, for the checks.
constexpr int NounEntries = 344;
constexpr int VerbEntries = 194;
constexpr int InterjectionEntries = 17;

// The three tables: the nouns, the verbs, the interjections.
enum class WordKind : char { Noun = 'M', Verb = 'V', Interjection = 'I' };

// The five synonyms of entry number (1 up) of a table, and its reply; null
// past the table's end. For the checks of the tables.
const char* const* vocabularyEntry(WordKind kind, int number, const char** reply);
