// Splitting the typed line into words and building the canonical command.
#pragma once
#include <string_view>

#include "parser/vocabulary.h"

constexpr int WordTableSize = 27;

bool isWordCharacter(unsigned char c);
void parseCommand();
void classifyWords();
void matchEntry(WordKind kind, std::string_view s1, std::string_view s2, std::string_view s3,
                std::string_view s4, std::string_view s5, std::string_view reply);
// The words of the last classified line (1 to wordCount), for tests.
std::string_view wordAt(int index);
int wordCountNow();
