// The game's own help: the puzzles of the winning road in their order, each
// with three nudges (a hint, a plainer one, then what to type). The menu's
// hint page and the README's hint sheet are both made from this one table.
#pragma once
#include <span>
#include <string>
#include <vector>

namespace help {

struct Puzzle {
    const char* region;  // the part of the world it belongs to, as the slot list names it
    const char* title;
    // True when the player has nothing to do here: solved, or not yet (or no
    // longer) where he stands.
    bool (*done)();
    const char* nudge;
    const char* plainer;
    // What to type, one command after another, separated by " / " (empty:
    // the last nudge is then alone); "(DU SALON) " before them says from
    // where, when they begin with a move.
    const char* commands;
    // Said after the commands, when typing them is not the whole answer.
    const char* then = "";
    // Offered wherever the player is, before the puzzles of his region.
    bool everywhere = false;
};

std::span<const Puzzle> puzzles();

// A puzzle's words in one language: its title, its nudges, its commands and
// what follows them.
struct Words {
    const char* title;
    const char* nudge;
    const char* plainer;
    const char* commands;
    const char* then;
};
// The English of every puzzle, in the order of puzzles().
std::span<const Words> englishWords();
// A puzzle's words in the game's language.
Words wordsOf(const Puzzle& puzzle);

// The region of a room ("MAISON", "VILLE", ...), empty for the end screens.
std::string regionOf(int room);

// The puzzle the player is at: one that matters wherever he is, else the
// first one left in the region he is in, else the first one left on the
// road; null once everything is done.
const Puzzle* offered();

// The third nudge as the player reads it.
std::string commandNudge(const Puzzle& puzzle);
// The commands one by one, in the game's language.
std::vector<std::string> commandList(const Puzzle& puzzle);

// The hint sheet of the README, in Markdown.
std::string hintSheet();

}  // namespace help
