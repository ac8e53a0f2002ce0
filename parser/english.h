// The parser's own texts in English: its replies and those of the commands
// that work in every room.
#pragma once
#include <span>

#include "core/language.h"

std::span<const Translation> parserEnglish();
