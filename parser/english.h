// The parser's own texts in English: its replies and its dictionary's.
#pragma once
#include <span>

#include "core/language.h"

std::span<const Translation> parserEnglish();
