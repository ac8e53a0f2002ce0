// The game's dictionary: each table calls matchEntry once per entry, in order.
#pragma once

void nounTable();
void verbTable();
void interjectionTable();

// Entry counts, for the checks.
constexpr int NounEntries = 344;
constexpr int VerbEntries = 194;
constexpr int InterjectionEntries = 17;
