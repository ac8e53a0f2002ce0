// The soak: the whole game played in this process by random keys, from the
// title screens and from states deep in each region. No key may go
// unanswered for long, nothing may crash, and at every key the game state
// keeps its invariants. The regular run is short; scripts/soak runs it long
// (BORIVEL_SOAK_KEYS, BORIVEL_SOAK_SEED, BORIVEL_SOAK_OUT, BORIVEL_SOAK_KEEP).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "parser/vocabulary.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "shell/game.h"
#include "core/state.h"
#include "world/room.h"

namespace {

// Virtual time the game may spend between two key reads (the longest
// answers, the credits with clicks, take under 2 s).
constexpr long long KeyBoundMs = 20000;
// Real time without a key read after which the soak is called hung.
constexpr int HangSeconds = 30;
// The cap on one game: once this many keys are given, the source runs dry and the next seed starts
// afresh. With the default 200000 keys a run that is not cut short by failures therefore plays at
// least 67 games, over two rounds of the start table.
constexpr long KeysPerGame = 3000;

// The json is a C string that must not be null: its first character is read to choose between the
// title screens and a loaded state.
struct StartState {
    const char* name;
    const char* json;  // empty: the title screens and the living room
};

// A game picks its entry as seed modulo the table size, so with these 27 entries seed 1 starts
// from "office" and seed 27 from "titles". Adding or moving an entry changes the game that a seed
// plays. A state here must itself satisfy brokenInvariant(), which runs before the first key is
// given.
const StartState Starts[] = {
    {"titles", ""},
    {"office", R"({"currentRoom": 18, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasLetter": true,
       "envelopeOpened": true, "hasCandle": true, "hasMatches": true, "hasAnnex": true, "objectCount": 5})"},
    {"aunt", R"({"currentRoom": 58, "previousRoom": 54, "soundChoice": "N", "hasBottle": true, "bottleHoldsMilk": true,
       "hasGlasses": true, "hasSmallKey": true, "tokenCount": 2, "objectCount": 4})"},
    {"airport", R"({"currentRoom": 0, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasPassport": true,
       "hasMoney": true, "tokenCount": 2, "hasKnife": true, "hasCandle": true, "hasMatches": true, "objectCount": 7})"},
    {"asylum", R"({"currentRoom": 61, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasKnife": true,
       "hasCandle": true, "hasMatches": true, "asylumAppointment": true, "objectCount": 4})"},
    {"uncle", R"({"currentRoom": 30, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "madmanGone": true,
       "chestOpen": true, "hasCandle": true, "hasMatches": true, "objectCount": 3})"},
    {"mbaza", R"({"currentRoom": 11, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasJacket": true,
       "hasTicket": true, "hasTalisman": true, "hasPipe": true, "hasMap": true, "hasPlan": true, "objectCount": 7})"},
    {"forest", R"({"currentRoom": 26, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasPermit": true,
       "hasTalisman": true, "hasPipe": true, "hasPlan": true, "speaksAnimalLanguage": true, "objectCount": 5})"},
    {"drawer", R"({"currentRoom": 3, "previousRoom": 18, "soundChoice": "O", "hasGlasses": true, "objectCount": 1})"},
    {"customs", R"({"currentRoom": 7, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasPassport": true,
       "hasTicket": true, "hasBeard": false, "hasSuitcase": true, "hasBottle": true, "bottleHoldsAlcohol": true,
       "hasRope": true, "hasMap": true, "hasPlan": true, "hasJacket": true, "hasPipe": true, "objectCount": 11})"},
    {"arch", R"({"currentRoom": 7, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasPassport": true,
       "hasTicket": true, "passportAccepted": true, "ticketAccepted": true, "hasBeard": false, "hasCandle": true,
       "hasMatches": true, "hasKnife": true, "hasMap": true, "objectCount": 9})"},
    {"photo", R"({"currentRoom": 14, "previousRoom": 54, "soundChoice": "N", "tokenCount": 2, "standClosed": false,
       "corpseInStand": false, "corpseFound": true, "objectCount": 2})"},
    {"search", R"({"currentRoom": 24, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasKnife": true,
       "hasCandle": true, "hasMatches": true, "hasLetter": true, "hasAnnex": true, "hasPassport": true, "hasTicket": true,
       "hasTalisman": true, "hasJacket": true, "hasPipe": true, "hasBottle": true, "bottleHoldsAlcohol": true,
       "hasFunnel": true, "hasRope": true, "hasMap": true, "hasPlan": true, "tokenCount": 1, "passportAccepted": true,
       "ticketAccepted": true, "hasBeard": false, "objectCount": 17})"},
    {"flight", R"({"currentRoom": 6, "previousRoom": 54, "soundChoice": "N", "hasTicket": true, "hasJacket": true,
       "hasTalisman": true, "extraPictures": true, "objectCount": 3})"},
    {"booth", R"({"currentRoom": 8, "previousRoom": 54, "soundChoice": "N", "tokenCount": 2, "boothOccupied": false,
       "boothDoorClosed": false, "objectCount": 2})"},
    {"cellar", R"({"currentRoom": 47, "previousRoom": 54, "soundChoice": "N", "hasCandle": true, "hasMatches": true,
       "candleLit": true, "hasKnife": true, "gratingRemoved": true, "objectCount": 3})"},
    {"director", R"({"currentRoom": 1, "previousRoom": 54, "soundChoice": "N", "feetWiped": true, "hasGlasses": true,
       "objectCount": 1})"},
    {"roof", R"({"currentRoom": 15, "previousRoom": 54, "soundChoice": "N", "hasRope": true, "ropeTaken": true,
       "ropeHooked": true, "objectCount": 1})"},
    {"river", R"({"currentRoom": 13, "previousRoom": 54, "soundChoice": "N", "onBoard": true, "boatUntied": true,
       "boatFuelled": true, "engineRunning": true, "boatAtPort": false, "hasPermit": true, "objectCount": 1})"},
    {"house", R"({"currentRoom": 59, "previousRoom": 54, "soundChoice": "N", "isidorePresent": true,
       "isidoreHasLetter": true, "hasGlasses": true, "objectCount": 1})"},
    {"hut", R"({"currentRoom": 49, "previousRoom": 54, "soundChoice": "N", "hasPipe": true, "objectCount": 1})"},
    {"treasure", R"({"currentRoom": 27, "previousRoom": 54, "soundChoice": "N", "hasAcidPhial": true, "objectCount": 1})"},
    {"galleries", R"({"currentRoom": 37, "previousRoom": 54, "soundChoice": "N", "mazePosition": 5, "hasPipe": true,
       "hasTalisman": true, "objectCount": 2})"},
    {"musonda", R"({"currentRoom": 52, "previousRoom": 54, "soundChoice": "N", "hasPipe": true, "hasTalisman": true,
       "objectCount": 2})"},
    {"crater", R"({"currentRoom": 60, "previousRoom": 54, "soundChoice": "N", "caveSpotted": true, "objectCount": 0})"},
    {"win", R"({"currentRoom": 62, "previousRoom": 58, "soundChoice": "O", "hasSmallKey": true, "objectCount": 3})"},
    {"volcano", R"({"currentRoom": 28, "previousRoom": 54, "soundChoice": "N", "hasGlasses": true, "hasTalisman": true,
       "hasPipe": true, "cagesOpened": true, "birdGuides": true, "objectCount": 5})"},
};

// The range is tested first, so the routine lookup sees just 0 to 62; a number in range still
// fails when it is 39 or has no routine.
bool realRoom(int room) { return room >= 0 && room <= 62 && room != 39 && bool(roomRoutine(room)); }

// The invariants of the game state; empty when they all hold.
std::string brokenInvariant() {
    // The tests run in order and the first broken rule is the one reported, so a bad room number
    // hides whatever else is wrong.
    if (!realRoom(currentRoom)) return "currentRoom " + std::to_string(currentRoom) + " is not a room";
    if (!realRoom(previousRoom)) return "previousRoom " + std::to_string(previousRoom) + " is not a room";
    // The flags add up as 0 or 1. A sum of 0 passes, which lets a state leave all three unset.
    if (bottleHoldsAlcohol + bottleHoldsMilk + bottleEmpty > 1) return "the bottle holds more than one thing";
    if (tokenCount > 2) return "tokenCount " + std::to_string(tokenCount);
    if (apologyStage > 5) return "apologyStage " + std::to_string(apologyStage);
    if (padStage > 9) return "padStage " + std::to_string(padStage);
    if (bookAttempts < 1 || bookAttempts > 10) return "bookAttempts " + std::to_string(bookAttempts);
    if (pocketSearched > 1) return "pocketSearched " + std::to_string(pocketSearched);
    if (objectCount < 0 || objectCount > 40) return "objectCount " + std::to_string(objectCount);
    // The position is held to 2 to 9 while the player stands in room 37; in other rooms its value
    // is not looked at.
    if (currentRoom == 37 && (mazePosition < 2 || mazePosition > 9))
        return "in the galleries at mazePosition " + std::to_string(mazePosition);
    // A start state that lights the candle must also carry it, as "cellar" does.
    if (candleLit && !hasCandle) return "the candle burns but is not carried";
    if (hasSmallKey && hasTalisman) return "both the talisman and the key it held";
    std::string exits = exitLetters.str();
    // Each letter must be one of the four and must not occur again further on: "NEO" passes, "NN"
    // fails at its first letter because the search from the next position finds the second.
    for (std::size_t i = 0; i < exits.size(); ++i)
        if (std::string("NSEO").find(exits[i]) == std::string::npos || exits.find(exits[i], i + 1) != std::string::npos)
            return "exitLetters \"" + exits + "\"";
    if (typedLine.size() > 40 || hintText.size() > 40 || endLine1.size() > 40 || endLine2.size() > 40)
        return "a string past its maximum";
    return {};
}

// Every synonym of a vocabulary table.
std::vector<std::string> words(WordKind type, int entries) {
    // Entries are numbered from 1. A missing entry, a null synonym and an empty one are skipped,
    // so the list holds nothing that would type as an empty word.
    std::vector<std::string> out;
    for (int i = 1; i <= entries; ++i)
        if (const char* const* synonyms = vocabularyEntry(type, i, nullptr))
            for (int k = 0; k < 5; ++k)
                if (synonyms[k] && *synonyms[k]) out.emplace_back(synonyms[k]);
    return out;
}

// A command as the rooms write it: a word of capitals, one blank, a word.
bool looksLikeCommand(const std::string& text) {
    // A lone word, a leading blank and a trailing blank are turned away here; a second blank is
    // caught in the loop, where it is not a permitted character.
    auto space = text.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 >= text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool capital = c >= 'A' && c <= 'Z';
        if (i == space) continue;
        // The condition before the question mark covers the first letter of both words, which must
        // be a capital. Later characters may also be hyphens, and digits in the second word alone:
        // "VOIR X2" passes, "X2 VOIR" does not.
        if (i == 0 || i == space + 1 ? !capital : !(capital || c == '-' || (i > space && c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The commands the rooms compare, as their sources write them ("PRENDRE CLE").
std::vector<std::string> commandsOfTheRooms() {
    // The set drops duplicates and sorts, so the list does not depend on the order in which the
    // folder is walked. Commands are picked by index, and a seed could not repeat its keys without
    // a stable order.
    std::set<std::string> found;
    // With an error code a missing source folder gives an empty walk instead of an exception, and
    // the generator then does without room commands.
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(BORIVEL_SOURCE_DIR) + "/world", ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Quotes are consumed in pairs: the search goes on after the closing quote, so the code
        // between two literals is not itself read as a literal. An opening quote without a partner
        // ends the work on that file.
        for (std::size_t open = text.find('"'); open != std::string::npos;) {
            std::size_t close = text.find('"', open + 1);
            if (close == std::string::npos) break;
            std::string literal = text.substr(open + 1, close - open - 1);
            if (looksLikeCommand(literal)) found.insert(literal);
            open = text.find('"', close + 1);
        }
    }
    return {found.begin(), found.end()};
}

// The order is shared with the names in keyFileText(), which are looked up by the same index: 72
// comes first and is UP, 59 is eleventh and is F1. A code added here needs its name at the same
// place there.
const int ScanCodes[] = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};

// The keys of one game: lines of words from the vocabulary, directions, the
// commands of every room, and lines of any keys at all. Only keys that a key
// file can type, so that a failure can be replayed through the binary.
class KeyGenerator {
public:
    explicit KeyGenerator(std::uint32_t seed) : rng_(seed) {}

    // Builds one line of keys ending in Enter. The word lists are static, so the vocabulary and
    // the room sources are read once per process, however many games are played.
    std::deque<int> line() {
        static const std::vector<std::string> nouns = words(WordKind::Noun, NounEntries), verbs = words(WordKind::Verb, VerbEntries),
                                              interjections = words(WordKind::Interjection, InterjectionEntries);
        static const std::vector<std::string> everywhere = {
            "Q", "ZEPHUKI", "zephuki", "LIRE CARTE", "VOIR PLAN", "OUVRIR TALISMAN", "ALLUMER BOUGIE",
            "ETEINDRE BOUGIE", "AIDE", "LIRE LETTRE", "LIRE ANNEXE", "BOIRE ALCOOL", "VIDER BOUTEILLE",
            "DECOUDRE DOUBLURE", "LIRE PAPIER", "VOIR BOUTEILLE", "VOIR VALISE", "INVENTAIRE"};
        static const std::vector<std::string> roomCommands = commandsOfTheRooms();
        static const std::vector<std::string> directions = {"N", "S", "E", "O", "NORD", "SUD", "EST", "OUEST"};
        std::deque<int> keys;
        auto type = [&](const std::string& text) {
            // Going through unsigned char keeps a byte of the upper half at 128 to 255; as a plain
            // char it could turn into a negative key.
            for (char c : text) keys.push_back(static_cast<unsigned char>(c));
        };
        // One draw out of 100 sets the mix: 30 room commands, 15 verb and noun pairs, 17
        // directions, 10 from the general list, 1 interjection or quit, and 27 lines of loose
        // keys.
        int kind = pick(100);
        // An empty list must not reach pickFrom(). Draws below 30 then fall through to the next
        // branch, which makes 45 in 100 lines verb and noun pairs.
        if (kind < 30 && !roomCommands.empty()) {
            type(pickFrom(roomCommands));
        } else if (kind < 45) {
            type(pickFrom(verbs));
            // Three times in four the words are joined by one blank; otherwise an article or a
            // comma with two blanks comes between them, to exercise the splitting of the line.
            type(pick(4) ? " " : pick(2) ? " LA " : ",  ");
            type(pickFrom(nouns));
        } else if (kind < 62) {
            type(pickFrom(directions));
        } else if (kind < 72) {
            type(pickFrom(everywhere));
        } else if (kind < 73) {
            // A third of this 1 in 100 asks to quit, about one line in 300, so that quitting is
            // met without cutting many games short.
            type(pick(3) ? pickFrom(interjections) : "QUITTER JEU");
        } else {
            int n = 1 + pick(50);
            for (int i = 0; i < n; ++i) anyKey(keys);
        }
        // One line in ten gets a backspace just before Enter, so "PRENDRE CLE" is sent as "PRENDRE
        // CL".
        if (pick(10) == 0) keys.push_back(8);  // a late change of mind
        keys.push_back(13);
        return keys;
    }

private:
    // Takes one number from the generator and returns 0 to n - 1; n must be above zero. Since the
    // draws form a single sequence, adding or removing a call changes the keys that follow for the
    // same seed.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    const std::string& pickFrom(const std::vector<std::string>& v) { return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))]; }

    // Appends one key, or two entries for an extended key, so a loose line of 50 draws can hold
    // more than 50 entries.
    void anyKey(std::deque<int>& keys) {
        switch (pick(8)) {
        case 0: case 1: keys.push_back('a' + pick(26)); break;
        case 2: keys.push_back('A' + pick(26)); break;
        case 3: keys.push_back('0' + pick(10)); break;
        case 4: keys.push_back(32 + pick(95)); break;  // any printable, punctuation included
        case 5: keys.push_back(8); break;
        case 6:
            if (pick(2)) {
                // An extended key is a 0 followed by its scan code. The two must stay next to each
                // other, as keyFileText() reads them back as a pair.
                keys.push_back(0);
                keys.push_back(ScanCodes[pick(static_cast<int>(std::size(ScanCodes)))]);
            } else {
                keys.push_back(128 + pick(128));  // accented letters and the rest of the upper half
            }
            break;
        default: {
            int c = 1 + pick(31);  // control bytes, but no line feed (a key file cannot type it)
            // The draw covers 1 to 31, so a 13 may put an Enter in the middle of a line, and Esc
            // comes up twice as often as its neighbours because it also stands in for 10.
            keys.push_back(c == 10 ? 27 : c);
        }
        }
    }

    std::mt19937 rng_;
};

// Thrown from inside the running game, by the key source or by the machine, and caught in
// playOne(). It does not derive from std::exception, so a handler for that type would not stop it
// on the way.
struct Failure {
    std::string what;
};

class SoakKeys;

// The headless machine, watching the virtual time spent between key reads.
class SoakMachine : public platform::Machine {
public:
    // The base class takes over the key source, so whoever still needs the source must keep a
    // plain pointer to it before handing it in.
    SoakMachine(std::unique_ptr<platform::KeySource> keys) : Machine(std::move(keys), false) {}
    // Virtual time at the last key given. SoakKeys::next() writes it and serveEvents() measures
    // from it.
    long long lastKeyMs = 0;

protected:
    // The bound is strict: a gap of exactly 20000 ms passes and 20001 ms throws. This catches a
    // game that lets virtual time run on without asking for a key; one that spends no time at all
    // is left to the watchdog thread.
    void serveEvents() override {
        if (totalDelayMs() - lastKeyMs > KeyBoundMs)
            throw Failure{"no key read for " + std::to_string(totalDelayMs() - lastKeyMs) + " ms of virtual time"};
    }
};

// Counts key requests over the whole run. It is atomic because the watchdog reads it from its own
// thread while the game adds to it.
std::atomic<long> progress{0};
// These totals are not reset between games, so the closing report covers the run and not the last
// game.
long long longestAnswerMs = 0;  // the most virtual time spent between two key reads
int longestAnswerRoom = 0;
// Has 64 places to match the mask applied to the room number in next().
bool roomsSeen[64] = {};

class SoakKeys : public platform::KeySource {
public:
    SoakKeys(std::uint32_t seed, long budget) : generator_(seed), budget_(budget) {}
    // Set after construction, since the machine is built from this source and cannot exist before
    // it. It must be in place before the first key is given, because next() uses it without a
    // test.
    SoakMachine* machine = nullptr;
    std::vector<int> given;              // every key given, for the replay file
    std::deque<std::string> lastLines;   // the last lines typed, for the report
    long commands = 0;

    // Checks the state before handing out a key, so a broken rule is blamed on the keys already in
    // given, and the replay file ends with the last key the game received before the check failed.
    std::optional<platform::KeyEvent> next() override {
        ++progress;
        // The mark is made before currentRoom has been checked, so the mask keeps even a wild
        // number inside the array.
        roomsSeen[currentRoom & 63] = true;
        if (std::string broken = brokenInvariant(); !broken.empty()) throw Failure{broken};
        // An empty result tells the game that the keys have run out. It comes after the invariant
        // check, so the effect of the last key is examined too.
        if (static_cast<long>(given.size()) >= budget_) return std::nullopt;
        if (pending_.empty()) pending_ = generator_.line();
        int key = pending_.front();
        pending_.pop_front();
        if (key == 13) {
            ++commands;
            // Enter has not reached the game yet, so typedLine still holds the line as the game
            // took it, with its own corrections applied. That may differ from the raw keys
            // generated.
            lastLines.push_back(typedLine.str());
            if (lastLines.size() > 12) lastLines.pop_front();
        }
        given.push_back(key);
        // The gap has to be measured before lastKeyMs moves up below; the other way round it would
        // come out as zero.
        if (machine->totalDelayMs() - machine->lastKeyMs > longestAnswerMs) {
            longestAnswerMs = machine->totalDelayMs() - machine->lastKeyMs;
            longestAnswerRoom = currentRoom;
        }
        machine->lastKeyMs = machine->totalDelayMs();
        return platform::KeyEvent{key, {}};
    }

private:
    KeyGenerator generator_;
    long budget_;
    std::deque<int> pending_;
};

// The keys as a key file, for a replay through the binary.
std::string keyFileText(const std::vector<int>& keys) {
    // Stands in the same order as ScanCodes, one name for each code.
    static const char* const names[] = {"UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP", "PGDN", "INS", "DEL",
                                        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
    std::string text, line;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        int k = keys[i];
        if (k == 13) {
            text += line + "\n";
            line.clear();
        } else if (k == 0 && i + 1 < keys.size()) {
            // Steps over the scan code as well, so that 0 and 72 become {UP}; left in place, the
            // 72 would be written again as the letter H.
            int scan = keys[++i];
            for (std::size_t n = 0; n < std::size(ScanCodes); ++n)
                if (ScanCodes[n] == scan) line += std::string("{") + names[n] + "}";
        } else if (k == 8) {
            line += "{BS}";
        } else if (k == '{') {
            // A brace opens a key name in the file, so a typed one is doubled.
            line += "{{";
        } else if (k == '\\') {
            line += "{\\}";
        } else if (k == '#' && line.empty()) {
            // Needs the escape at the start of a line alone, where it would begin a comment: "#A"
            // is written "{#}A", while "A#" stays as it is.
            line += "{#}";
        } else if (k >= 128) {
            // The game's codes are bytes of code page 437 and the file is UTF-8, so 130 is written
            // as é.
            line += platform::cp437ToUtf8(static_cast<unsigned char>(k));
        } else {
            line += static_cast<char>(k);
        }
    }
    // Keys left without an Enter are closed by a backslash, which keeps the end of the file line
    // from typing one: "VOIR COU" becomes "VOIR COU\".
    return text + line + (line.empty() ? "" : "\\\n");
}

// An empty failure means the game passed; outcome is a word for the printed report and decides
// nothing.
struct GameResult {
    long keys = 0, commands = 0;
    std::string outcome;
    std::string failure;
};

GameResult playOne(std::uint32_t seed, const StartState& start, long budget, const std::string& outFolder, bool keep) {
    auto source = std::make_unique<SoakKeys>(seed, budget);
    // Taken before the source is moved away. It stays valid while the machine lives, which is
    // until this function returns, so the keys can still be read once the game is over.
    SoakKeys* keys = source.get();
    SoakMachine machine(std::move(source));
    keys->machine = &machine;
    platform::setMachine(&machine);
    platform::setDataFolder(pictureFolder());
    // The same seed drives the game's own random numbers, and the replay command passes it on,
    // because the keys alone would not repeat the game.
    platform::seedRandom(seed);
    // The state is global and outlives a game, so what the previous seed left must be cleared
    // before a start state is loaded.
    resetGameState();
    typedLine.clear();
    hintText.clear();
    exitLetters.clear();
    GameResult r;
    try {
        if (*start.json) {
            // A start state that will not load counts as a failure of this seed, so a mistake in
            // the table shows up in the report.
            std::string error = loadGameStateJson(start.json);
            if (!error.empty()) throw Failure{"start state: " + error};
        }
        playGame(*start.json != '\0');
        r.outcome = gameWon ? "won" : "over";
    } catch (const GameExit& e) {
        r.outcome = "exit " + std::to_string(e.status);
        // Leaving with status 99 is accepted as an ordinary end; any other status is a failure,
        // zero included.
        if (e.status != 99) r.failure = "the game stopped with status " + std::to_string(e.status) + ": " + e.message;
    } catch (const Failure& f) {
        r.outcome = "failed";
        r.failure = f.what;
    }
    // The machine is a local object, so the global pointer to it is dropped before it is
    // destroyed.
    platform::setMachine(nullptr);
    r.keys = static_cast<long>(keys->given.size());
    r.commands = keys->commands;
    std::string base = outFolder + "/seed-" + std::to_string(seed);
    if (keep || !r.failure.empty()) {
        // The temporary stream closes at the end of the statement, so the file is complete by the
        // time the report names it.
        std::ofstream(base + ".keys", std::ios::binary) << keyFileText(keys->given);
        if (*start.json) std::ofstream(base + ".json", std::ios::binary) << start.json;
    }
    if (!r.failure.empty()) {
        // currentRoom still holds the room of the failure, since nothing resets the state before
        // the next game.
        std::string report = "room " + std::to_string(currentRoom) + "; last lines:";
        for (const std::string& l : keys->lastLines) report += " [" + l + "]";
        report += "\n    replay: borivel --headless --seed " + std::to_string(seed) + " --keys " + base + ".keys" +
                  (*start.json ? " --start-state " + base + ".json" : std::string()) + " --data <pictures>";
        r.failure += "\n    " + report;
    }
    return r;
}

// Unset and empty both give the fallback. Text that starts with no number reads as 0, and "5k"
// reads as 5.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

}  // namespace

// Plays consecutive seeds until the key total is reached, gathering failures along the way and
// handing them to the test framework at the end, so that one bad game does not hide the next.
TEST(Soak, RandomKeysKeepTheInvariants) {
    const long totalKeys = envNumber("BORIVEL_SOAK_KEYS", 200000);
    const std::uint32_t firstSeed = static_cast<std::uint32_t>(envNumber("BORIVEL_SOAK_SEED", 1));
    const char* out = std::getenv("BORIVEL_SOAK_OUT");
    std::string outFolder = out && *out ? out : freshFolder("soak");
    std::filesystem::create_directories(outFolder);
    const bool verbose = envNumber("BORIVEL_SOAK_VERBOSE", 0) != 0;
    const bool keep = envNumber("BORIVEL_SOAK_KEEP", 0) != 0;  // replay files for every game

    // A game that stops reading keys without spending virtual time is hung.
    std::atomic<bool> done{false};
    // Shared with the watchdog so that a hang can be reported with the seed that caused it.
    std::atomic<std::uint32_t> currentSeed{firstSeed};
    std::thread watchdog([&] {
        // Starts at a value the counter cannot have, so the first look does not count as standing
        // still.
        long seen = -1;
        int still = 0;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            long now = progress.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            // One look every 100 ms makes ten a second, so the limit is passed at the 301st look
            // in a row without a new key, a little over 30 s.
            if (still > HangSeconds * 10) {
                std::fprintf(stderr, "SOAK HANG: seed %u has read no key for %d s\n", currentSeed.load(), HangSeconds);
                // The game's thread is stuck inside the game and cannot be stopped from here, so
                // the whole process is ended, without the closing report.
                std::abort();
            }
        }
    });

    long keys = 0, commands = 0, games = 0;
    std::vector<long> keysPerStart(std::size(Starts), 0);
    std::vector<std::string> failures;
    // The seed moves on even when a game gave few keys or none, so the next round tries a
    // different game from the next start.
    for (std::uint32_t seed = firstSeed; keys < totalKeys; ++seed) {
        currentSeed = seed;
        std::size_t which = seed % std::size(Starts);
        // The last game gets what is left: after 66 full games, 198000 of 200000 keys are spent
        // and the 67th may use 2000.
        long budget = std::min(KeysPerGame, totalKeys - keys);
        GameResult r = playOne(seed, Starts[which], budget, outFolder, keep);
        keys += r.keys;
        commands += r.commands;
        keysPerStart[which] += r.keys;
        ++games;
        if (verbose || !r.failure.empty())
            std::printf("seed %u from %s: %ld keys, %ld lines, %s%s\n", seed, Starts[which].name, r.keys, r.commands,
                        r.outcome.c_str(), r.failure.empty() ? "" : (": FAILURE " + r.failure).c_str());
        if (!r.failure.empty()) failures.push_back("seed " + std::to_string(seed) + ": " + r.failure);
        if (failures.size() >= 20) break;  // enough to go on
    }
    // Must come before the join, or the watchdog would go on looping. The join in turn must come
    // before the variables it captured by reference go away.
    done = true;
    watchdog.join();

    std::printf("soak: %ld keys, %ld lines (Enter), %ld games, seeds %u to %u, %zu failure(s)\n", keys, commands, games,
                firstSeed, firstSeed + static_cast<std::uint32_t>(games) - 1, failures.size());
    std::string rooms;
    int roomCount = 0;
    for (int room = 0; room < 64; ++room)
        if (roomsSeen[room]) {
            rooms += ' ';
            rooms += std::to_string(room);
            ++roomCount;
        }
    std::printf("  %d rooms reached:%s\n", roomCount, rooms.c_str());
    std::printf("  longest answer: %lld ms of virtual time (room %d), bound %lld ms\n", longestAnswerMs, longestAnswerRoom,
                KeyBoundMs);
    std::printf("  %zu commands of the rooms among the lines typed\n", commandsOfTheRooms().size());
    for (std::size_t i = 0; i < std::size(Starts); ++i) std::printf("  from %-9s %ld keys\n", Starts[i].name, keysPerStart[i]);
    if (!failures.empty()) std::printf("  replay files in %s\n", outFolder.c_str());
    // This reports without ending the test, so all the gathered failures are listed, 20 at the
    // most.
    for (const std::string& f : failures) ADD_FAILURE() << f;
}
