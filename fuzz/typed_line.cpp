// Any line the editor can produce (up to 40 of its 47 characters), in any
// room and state: clean-up, words, movement check and the commands that work
// everywhere. The line comes out clean, the words are the line's own, and the
// command is made of canonical words.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "parser/cleanup.h"
#include "parser/vocabulary.h"
#include "parser/words.h"
#include "world/everywhere.h"
#include "screen/picture.h"
#include "platform/files.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/state.h"

namespace {

// The editor's characters after the upper-case fold.
const std::string Accepted = " !\"',-./0123456789:;?ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::set<std::string> canonicalWords(WordKind type, int entries) {
    std::set<std::string> words;
    for (int i = 1; i <= entries; ++i)
        if (const char* const* synonyms = vocabularyEntry(type, i, nullptr)) words.insert(synonyms[0]);
    return words;
}

// The words as the splitter must see them: every character that is not a
// word character ends one.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words(1);
    for (unsigned char c : line) {
        if (isWordCharacter(c))
            words.back() += static_cast<char>(c);
        else
            words.emplace_back();
    }
    return words;
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// The built pictures (scripts/fuzz builds them), and a stand-in for every
// picture that the parser and the panel name and that is not drawn yet, so that the map, the plan and
// the icons are really put.
std::string pictureFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / ("borivel-fuzz-pictures-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    static const std::string removeAtExit = folder;
    std::atexit([] { std::error_code ignored; std::filesystem::remove_all(removeAtExit, ignored); });
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(BORIVEL_PICTURES_DIR, ec))
        std::filesystem::copy(entry.path(), folder, std::filesystem::copy_options::skip_existing, ec);
    FUZZ_CHECK(std::filesystem::exists(folder + "/c0100.cds"), "the pictures are not built in " BORIVEL_PICTURES_DIR);
    std::vector<std::uint8_t> standIn = compressPicture(packBlock(243, 150, std::vector<std::uint8_t>(243 * 150, 2)));
    for (const char* source : {"parser/globals.cpp", "screen/inventory.cpp"}) {
        std::ifstream in(std::string(BORIVEL_SOURCE_DIR) + "/" + source, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::size_t at = text.find('"'); at != std::string::npos && at + 6 < text.size(); at = text.find('"', at + 1)) {
            std::string name = text.substr(at + 1, 5);
            bool picture = text[at + 6] == '"' && std::string("cpiCPI").find(name[0]) != std::string::npos &&
                           std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!picture) continue;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::string path = folder + "/" + name + ".cds";
            if (std::filesystem::exists(path)) continue;
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(standIn.data()), static_cast<std::streamsize>(standIn.size()));
        }
    }
    return folder;
}

int bottleContents() { return bottleHoldsAlcohol + bottleHoldsMilk + bottleEmpty; }

}  // namespace

// Input: room, previous room, exits (4 bits), 17 bytes of Boolean state (one
// bit a variable, in the order of the state list), then the line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string> nouns = canonicalWords(WordKind::Noun, NounEntries);
    static const std::set<std::string> verbs = canonicalWords(WordKind::Verb, VerbEntries);
    static const bool once = [] {
        platform::setDataFolder(pictureFolder());
        return true;
    }();
    (void)once;
    constexpr std::size_t StateBytes = 3 + 17;
    if (size < StateBytes) return 0;

    resetGameState();
    currentRoom = data[0] % 63;
    previousRoom = data[1] % 63;
    exitLetters = "";
    for (int i = 0; i < 4; ++i)
        if (data[2] & (1 << i)) exitLetters.push_back("NSEO"[i]);
    std::size_t bit = 0;
    auto nextBit = [&] {
        bool on = (data[3 + bit / 8] >> (bit % 8)) & 1;
        ++bit;
        return on;
    };
#define FUZZ_SET_BOOL(name) name = bit < 17 * 8 && nextBit();
#define FUZZ_SET_BYTE(name)
#define FUZZ_SET_INT16(name)
#define FUZZ_SET_CHAR(name)
#define FUZZ_SET_STR40(name)
#define FUZZ_SET(kind, name, value, resets) FUZZ_SET_##kind(name)
    GAME_STATE_VARIABLES(FUZZ_SET)
    gameOver = false;
    hintText = "THE HINT";
    bool oneContent = bottleContents() <= 1;

    std::string line;
    for (std::size_t i = StateBytes; i < size && line.size() < 40; ++i) {
        // Bytes the editor takes stand for themselves (small letters folded),
        // so that seeds read as text; any other byte is mapped onto the set.
        unsigned char c = data[i];
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        line += Accepted.find(static_cast<char>(c)) != std::string::npos ? static_cast<char>(c) : Accepted[c % Accepted.size()];
    }

    int roomBefore = currentRoom;
    int countBefore = objectCount;
    bool permitBefore = hasPermit, keyAndTalisman = hasSmallKey && hasTalisman;
    // Keys for the waits of the global commands: the fake DOS prompt ends at
    // the passphrase, every other wait takes any key.
    fuzz::ScopedMachine machine({}, "ZEPHUKI\r");
    typedLine = line;
    try {
        understandTypedLine();
    } catch (const GameExit& exit) {
        FUZZ_CHECK(false, "the command ended the game: " + exit.message);
    }

    // The cleaned line: no blank at either end, no two blanks in a row, and
    // every other character kept in order.
    std::string clean = typedLine.str();
    FUZZ_CHECK(clean == cleanLine(line), "typedLine is not the cleaned line");
    FUZZ_CHECK(clean.empty() || (clean.front() != ' ' && clean.back() != ' '), "blank at an end: [" + clean + "]");
    FUZZ_CHECK(clean.find("  ") == std::string::npos, "two blanks in a row: [" + clean + "]");
    FUZZ_CHECK(withoutBlanks(clean) == withoutBlanks(line), "the clean-up lost a character: [" + line + "]");

    if (!clean.empty()) {
        std::vector<std::string> words = splitWords(clean);
        const WordTable table = splitIntoWords(clean);
        FUZZ_CHECK(table.count == static_cast<int>(words.size()), "word count of [" + clean + "]");
        for (int i = 1; i <= WordTableSize; ++i) {
            std::string expected = i <= static_cast<int>(words.size()) ? words[i - 1] : "";
            FUZZ_CHECK(table.at(i) == expected, "word " + std::to_string(i) + " of [" + clean + "]");
        }
    }
    FUZZ_CHECK(verbWord.empty() || verbs.count(verbWord.str()), "not a canonical verb: " + verbWord.str());
    FUZZ_CHECK(nounWord.empty() || nouns.count(nounWord.str()), "not a canonical noun: " + nounWord.str());
    FUZZ_CHECK(commandText.size() <= 31, "command too long");
    if (!commandText.empty() && commandText != verbWord.str() + " " + nounWord.str()) {
        // Only the movement check rewrites the command: to a direction of the
        // exits, with nothing burning.
        FUZZ_CHECK(commandText.size() == 1 && exitLetters.str().find(commandText[0]) != std::string::npos,
                   "command [" + commandText.str() + "] for [" + clean + "]");
        FUZZ_CHECK(!candleLit && !deckOn && !tvOn && !globeLit, "a move with a fire hazard on");
    }
    FUZZ_CHECK(currentRoom == roomBefore || currentRoom == 55 || currentRoom == 48,
               "the parser sent the player to room " + std::to_string(currentRoom));
    // Only unpicking the lining adds an object here, and only once.
    if (objectCount != countBefore)
        FUZZ_CHECK(objectCount == countBefore + 1 && hasPermit && !permitBefore, "objectCount changed by [" + clean + "]");
    if (!keyAndTalisman) FUZZ_CHECK(!(hasSmallKey && hasTalisman), "the key came out and the talisman stayed");
    if (oneContent) FUZZ_CHECK(bottleContents() <= 1, "the bottle holds two things");
    FUZZ_CHECK(!platform::machine().textMode(), "left in text mode");
    return 0;
}
