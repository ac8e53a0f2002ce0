// A typed line as the rooms hear it: a value, handed to every handler.
#pragma once
#include "core/short_string.h"

struct Command {
    // "VERB NOUN" (either may be empty), or a direction's letter; empty when
    // the line was answered before the room heard it.
    ShortString<31> text;
    // The canonical words found ("" for none) and their entries in the
    // vocabulary's tables, counted from 1 (0 for none).
    ShortString<15> verb, noun;
    int verbEntry = 0, nounEntry = 0;
};

// The command of the line read last, as the rules that hold everywhere
// left it.
Command heardCommand();
