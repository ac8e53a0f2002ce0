// A typed line as the rooms hear it: a value, handed to every handler.
#pragma once
#include "core/short_string.h"

struct Command {
    // "VERB NOUN" (either may be empty), or a direction's letter; empty when
    // the line was answered before the room heard it (a blank alone: a line
    // without words while the riddle waits, which the room hears as an answer).
    ShortString<31> text;
    // The canonical words found ("" for none) and their entries in the
    // vocabulary's tables, counted from 1 (0 for none).
    ShortString<15> verb, noun;
    int verbEntry = 0, nounEntry = 0;
};

