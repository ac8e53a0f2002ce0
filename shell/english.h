// The texts of the shell in English (the menu, the saves, the resume
// question), and every table of English added at once.
#pragma once
#include <span>

#include "core/language.h"

std::span<const Translation> shellEnglish();
// Adds every region's table, the parser's and the shell's (once).
void addEnglishTexts();
