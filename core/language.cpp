/*
 * Translates the game's French texts at the moment they are shown, and the English player's keys
 * back into the French letters the game tests. A lookup tries whole texts first, then patterns
 * with a '#', and a text with no English stays French. Tables must be added before the texts they
 * cover are looked up.
 */
#include "core/language.h"

#include <unordered_map>
#include <vector>

namespace {

Language current = Language::French;

struct Pattern {
    std::string before, after;  // the French around its '#'
    std::string english;
};

struct Dictionary {
    std::unordered_map<std::string, std::string> exact;
    std::vector<Pattern> patterns;
    // The English of the last patterned text, kept so that a pointer to it
    // outlives the call.
    std::string filled;
};

// Built on the first call, so it is ready however early a table is added.
Dictionary& dictionary() {
    static Dictionary d;
    return d;
}

}  // namespace

Language gameLanguage() { return current; }
void setGameLanguage(Language language) { current = language; }

// The texts are copied. When a French text comes twice, the first English stays; patterns are
// tried in the order added.
void addTranslations(std::span<const Translation> table) {
    Dictionary& d = dictionary();
    for (const Translation& t : table) {
        std::string_view french = t.french;
        const std::size_t hole = french.find('#');
        if (hole == std::string_view::npos) {
            d.exact.emplace(t.french, t.english);
            // A text kept in a 40-letter store (an end line) is found cut.
            if (french.size() > 40) d.exact.emplace(french.substr(0, 40), t.english);
        }
        else
            d.patterns.push_back({std::string(french.substr(0, hole)), std::string(french.substr(hole + 1)), t.english});
    }
}

// A patterned result lasts only until the next patterned match, which overwrites the same string.
const std::string* englishOf(std::string_view french) {
    Dictionary& d = dictionary();
    if (auto it = d.exact.find(std::string(french)); it != d.exact.end()) return &it->second;
    for (const Pattern& p : d.patterns) {
        // The part must hold at least one character: "VOUS AVEZ # OBJETS" has 10 + 7 fixed ones,
        // so "VOUS AVEZ 3 OBJETS", 18 long, gives "3".
        if (french.size() <= p.before.size() + p.after.size()) continue;
        if (!french.starts_with(p.before) || !french.ends_with(p.after)) continue;
        const std::string_view part = french.substr(p.before.size(), french.size() - p.before.size() - p.after.size());
        // The part filled in may be a text of its own (a place's name).
        const auto named = d.exact.find(std::string(part));
        d.filled = p.english;
        if (const std::size_t hole = d.filled.find('#'); hole != std::string::npos)
            d.filled.replace(hole, 1, named != d.exact.end() ? std::string_view(named->second) : part);
        return &d.filled;
    }
    return nullptr;
}

std::string filledIn(std::string_view pattern, std::string_view part) {
    std::string text(pattern);
    if (const std::size_t hole = text.find('#'); hole != std::string::npos) text.replace(hole, 1, part);
    return text;
}

std::string shown(std::string_view french) { return shownIn(current, french); }

// Returns a copy, so a later lookup cannot change it.
std::string shownIn(Language language, std::string_view french) {
    if (language != Language::English) return std::string(french);
    const std::string* english = englishOf(french);
    return english ? *english : std::string(french);
}

// Expects a capital; a small 'y' passes through unchanged.
int answerMeaning(int key) {
    if (!inEnglish()) return key;
    if (key == 'Y') return 'O';
    if (key == 'O') return '?';
    return key;
}

// Each key is mapped once: L gives 'C', while a typed C gives '?'.
int menuKeyMeaning(int key) {
    if (!inEnglish()) return key;
    switch (key) {
    case 'L': return 'C';
    case 'U': return 'A';
    case 'Y': return 'O';
    case 'C': case 'A': case 'O': return '?';
    default: return key;
    }
}
