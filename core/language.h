// The language the player reads and types: French, the game's own, or
// English. It belongs to the run, never to a saved game, so that a game saved
// in one language goes on in the other.
#pragma once
#include <span>
#include <string>
#include <string_view>

enum class Language : char { French, English };

Language gameLanguage();
void setGameLanguage(Language language);
inline bool inEnglish() { return gameLanguage() == Language::English; }

// One text of the game and its English. A '#' in both stands for the part
// that the game fills in (a number, a place): "VOUS AVEZ # OBJETS".
struct Translation {
    const char* french;
    const char* english;
};

// The tables of English, region by region; the shell adds them once.
void addTranslations(std::span<const Translation> table);

// A text with a part filled in: its '#' replaced by part.
std::string filledIn(std::string_view pattern, std::string_view part);

// The English of a French text, or null when there is none.
const std::string* englishOf(std::string_view french);
// The text as the player reads it: the French itself, or its English when
// the game is in English (the French again when it has none).
std::string shown(std::string_view french);
// The same in a given language, whatever the game's.
std::string shownIn(Language language, std::string_view french);

// The French meaning of a key the player answers with: in English Y is yes
// (O means nothing there); in French every key is itself.
int answerMeaning(int key);
// The same for the game menu's keys: in English L loads, U undoes and Y says
// yes (C, A and O mean nothing there).
int menuKeyMeaning(int key);
