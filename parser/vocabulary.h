// The game's dictionary: each table calls matchEntry once per entry, in order.
#pragma once

void nounTable();
void verbTable();
void interjectionTable();

// Entry counts, for the checks.
constexpr int NounEntries = 344;
constexpr int VerbEntries = 194;
constexpr int InterjectionEntries = 17;

// The five synonyms of entry number (1 up) of a table ('M', 'V' or 'I'),
// and its reply; null past the table's end. For the checks of the tables.
const char* const* vocabularyEntry(char type, int number, const char** reply);
