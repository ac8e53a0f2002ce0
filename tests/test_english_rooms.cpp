// Every flavour row of every room, typed in English in its room: each row
// must be reachable through the English words and answer its English reply.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/state.h"
#include "parser/english_words.h"
#include "parser/vocabulary.h"
#include "parser/words.h"
#include "shell/english.h"
#include "tests/harness.h"
#include "world/room.h"

namespace {

// The rows that the French cannot reach either (no word for HOTESSE...).
struct Unreached {
    Place room;
    const char* command;
};
// A row listed here is left out altogether: it is neither typed nor counted among the unreachable
// ones.
const Unreached unreached[] = {
    {Flight, "APPELER HOTESSE"},   {Flight, "SAUTER PARACHUTE"},   {MbazaTown, "ENTRER MAGASIN"},
    {Falls, "PRENDRE LIANE"},      {BeforeMusonda, "VOIR MUR"},
};

// False only for a room and command pair listed above. The command is compared as text, because
// equal words held as const char* may have different addresses.
bool reached(Place room, const char* command) {
    for (const Unreached& u : unreached)
        if (u.room == room && std::string(u.command) == command) return false;
    return true;
}

// The command a line makes, in the given language.
std::string commandOf(Language language, const std::string& line) {
    setGameLanguage(language);
    typedLine = line;
    // The parser works on globals, so what an earlier line left in them is cleared before
    // classifyWords() reads the new one.
    verbWord.clear();
    nounWord.clear();
    interjectionReply.clear();
    classifyWords();
    setGameLanguage(Language::French);
    // One space joins the two words, so a lone verb ends with it and a lone noun begins with it. A
    // line that drew an interjection's reply gives an empty string.
    return interjectionReply.empty() ? verbWord.str() + " " + nounWord.str() : std::string();
}

// Every English word of a table, by the canonical French word it comes to.
std::map<std::string, std::vector<std::string>> englishByCanonical(WordKind kind) {
    std::map<std::string, std::vector<std::string>> words;
    for (const EnglishRow& row : englishRows(kind)) {
        const std::string command = commandOf(Language::French, row.french);
        // The verb stands before the space and the noun after it: " MUR" gives the noun "MUR". An
        // empty command has no space, and both branches then give an empty string, so the row is
        // skipped below.
        const std::string canonical = kind == WordKind::Verb ? command.substr(0, command.find(' '))
                                                             : command.substr(command.find(' ') + 1);
        if (!canonical.empty()) words[canonical].push_back(row.english);
    }
    return words;
}

// An English line that makes the French command, or "" when none does.
std::string englishFor(const std::string& command) {
    // Static, so both tables are built on the first call and kept for the later ones.
    static const auto verbs = englishByCanonical(WordKind::Verb);
    static const auto nouns = englishByCanonical(WordKind::Noun);
    const std::string verb = command.substr(0, command.find(' '));
    const std::string noun = command.substr(command.find(' ') + 1);
    auto v = verbs.find(verb);
    auto n = nouns.find(noun);
    if (v == verbs.end() || n == nouns.end()) return {};
    // Each pairing is parsed again, since two words that are right on their own need not make the
    // command together. The first pair that gives exactly this command is returned.
    for (const std::string& ev : v->second)
        for (const std::string& en : n->second)
            if (commandOf(Language::English, ev + " " + en) == command) return ev + " " + en;
    return {};
}

}  // namespace

TEST(EnglishRooms, EveryRoomAnswersEveryRowInEnglish) {
    addEnglishTexts();
    int rooms = 0;
    std::vector<std::string> unreachable;
    for (const RoomEntry& entry : roomTable()) {
        const RoomDescription* room = entry.routine.description();
        if (!room || room->flavours.empty()) continue;
        ++rooms;
        std::string keys;
        std::vector<std::string> expected;
        for (const Flavour& row : room->flavours) {
            if (!reached(room->place, row.command)) continue;
            const std::string english = englishFor(row.command);
            if (english.empty()) {
                // Collected instead of failing at once, so the message at the end lists every such
                // row.
                unreachable.push_back(std::to_string(room->place) + " " + row.command);
                continue;
            }
            // The keys and the expected lines grow together, so one run of the game checks all the
            // rows of the room.
            keys += english + "\n";
            expected.push_back(">" + english);
            expected.push_back("1|" + shownIn(Language::English, row.reply1));
            if (*row.reply2) expected.push_back("2|" + shownIn(Language::English, row.reply2));
        }
        PlayOptions options;
        options.startState = "{\"currentRoom\":" + std::to_string(room->place) + ",\"hasGlasses\":true}";
        options.args = {"--lang", "en"};
        PlayResult run = play(keys, options);
        EXPECT_TRUE(run.inOrder(expected)) << "room " << int(room->place) << "\n" << run.dump();
        // The player must still be in the room at the end, or the later rows would have been typed
        // elsewhere.
        EXPECT_EQ(run.number("currentRoom"), room->place);
    }
    // Without this floor an empty or mostly skipped room table would pass with nothing played.
    EXPECT_GT(rooms, 30);
    std::string list;
    for (const std::string& u : unreachable) list += u + "\n";
    EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " rows no English line reaches:\n" << list;
}
