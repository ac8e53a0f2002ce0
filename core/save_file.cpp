#include "core/save_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "core/state.h"
#include "platform/surface.h"

namespace {

constexpr std::string_view Magic = "BORIVEL SAVE ";
// "check " and eight hexadecimal digits and the line end close every file.
constexpr std::size_t CheckLineSize = 15;
constexpr std::size_t MaxStateSize = 1 << 16;
// A game draws a few hundred numbers; far more can only be a damaged file,
// and would keep the generator busy for ever.
constexpr std::uint64_t MaxDraws = 100'000'000;

// The counters that index the game's tables, with the values the game can
// give them; anything else in a file is refused.
struct CounterRange {
    const char* name;
    int (*value)();
    int low, high;
};
const CounterRange counterRanges[] = {
    {"objectCount", [] { return int(objectCount); }, 0, 99},
    {"tokenCount", [] { return int(tokenCount); }, 0, 2},
    {"bookAttempts", [] { return int(bookAttempts); }, 0, 10},
    {"pocketSearched", [] { return int(pocketSearched); }, 0, 1},
    {"apologyStage", [] { return int(apologyStage); }, 0, 5},
    {"padStage", [] { return int(padStage); }, 0, 9},
    {"riddleAsked", [] { return int(riddleAsked); }, 0, 20},
};

// Reads "word VALUE\n" at pos; returns VALUE and moves pos past the line.
std::optional<std::string_view> field(std::string_view bytes, std::size_t& pos, std::string_view word) {
    if (bytes.substr(pos, word.size() + 1) != std::string(word) + " ") return std::nullopt;
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos || end - pos > 80) return std::nullopt;
    std::string_view value = bytes.substr(pos + word.size() + 1, end - pos - word.size() - 1);
    pos = end + 1;
    return value;
}

template <typename T>
bool number(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The name of the first line of the written state that the variables do not
// give back as it was, or "".
std::string unchangedOnReading(std::string_view written, const std::string& readBack) {
    auto entry = [](std::string_view line) {
        if (!line.empty() && line.back() == ',') line.remove_suffix(1);
        return line;
    };
    std::vector<std::string_view> known;
    for (std::size_t at = 0; at < readBack.size();) {
        std::size_t end = readBack.find('\n', at);
        known.push_back(entry(std::string_view(readBack).substr(at, end - at)));
        at = end + 1;
    }
    for (std::size_t at = 0; at < written.size();) {
        std::size_t end = std::min(written.find('\n', at), written.size());
        std::string_view line = entry(written.substr(at, end - at));
        if (std::find(known.begin(), known.end(), line) == known.end())
            return "\"" + std::string(line.substr(0, 40)) + "\" does not read back";
        at = end + 1;
    }
    return "";
}

}  // namespace

// A file from an older version, which lacks the newer variables, loads onto
// these values.
void resetToStart() {
#define BORIVEL_START(kind, name, value, resets) name = value;
    GAME_STATE_VARIABLES(BORIVEL_START)
#undef BORIVEL_START
    hintText.clear();
    exitLetters.clear();
}

SaveRefusal refusal(SaveRefusal::Kind kind, std::string detail) {
    static const char* const replies[] = {
        "CETTE SAUVEGARDE N'EXISTE PAS...",
        "SAUVEGARDE ILLISIBLE, DESOLE...",
        "CE N'EST PAS UNE SAUVEGARDE DU JEU...",
        "SAUVEGARDE D'UNE VERSION PLUS RECENTE...",
        "SAUVEGARDE INCOMPLETE, DESOLE...",
        "SAUVEGARDE ABIMEE, DESOLE...",
        "SAUVEGARDE INCOHERENTE, DESOLE...",
        "PAS DE DOSSIER DE SAUVEGARDE...",
        "IMPOSSIBLE D'ECRIRE LA SAUVEGARDE...",
    };
    static const char* const details[] = {
        "no such save", "cannot be read", "not a save file of this game", "made by a newer version",
        "truncated", "corrupted (checksum)", "values out of range", "no save folder", "cannot be written",
    };
    std::string text = details[kind];
    if (!detail.empty()) text += ": " + detail;
    return {kind, replies[kind], text};
}

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

Snapshot takeSnapshot() {
    Snapshot s;
    s.state = gameStateJson();
    s.screen = platform::screen().getImage(0, 0, platform::ScreenWidth - 1, platform::ScreenHeight - 1);
    s.random = platform::randomState();
    s.room = currentRoom;
    return s;
}

void applySnapshot(const Snapshot& snapshot) {
    resetToStart();
    loadGameStateJson(snapshot.state);
    platform::screen().putImage(0, 0, snapshot.screen.data(), snapshot.screen.size());
    platform::setRandomState(snapshot.random);
}

std::string encodeSave(const Snapshot& s) {
    std::string out;
    out += std::string(Magic) + std::to_string(SaveFormatVersion) + "\n";
    out += "game " BORIVEL_VERSION "\n";
    out += "saved " + std::to_string(s.savedAt) + "\n";
    out += "random " + std::to_string(s.random.seed) + " " + std::to_string(s.random.draws) + "\n";
    out += "state " + std::to_string(s.state.size()) + "\n" + s.state;
    out += "screen " + std::to_string(s.screen.size()) + "\n";
    out.append(s.screen.begin(), s.screen.end());
    char check[CheckLineSize + 1];
    std::snprintf(check, sizeof check, "check %08x\n", crc32(out));
    return out + check;
}

std::optional<SaveRefusal> decodeSave(std::string_view bytes, Snapshot& out, bool (*placeExists)(int)) {
    using K = SaveRefusal::Kind;
    std::size_t pos = 0;
    // The name and the version first: a file of another kind or of a newer
    // format is named as such, whatever its checksum.
    if (bytes.substr(0, Magic.size()) != Magic) return refusal(K::OtherFormat);
    pos = Magic.size();
    std::size_t lineEnd = bytes.find('\n', pos);
    if (lineEnd == std::string_view::npos) return refusal(K::Truncated);
    int version = 0;
    if (!number(bytes.substr(pos, lineEnd - pos), version) || version < 1) return refusal(K::OtherFormat);
    if (version > SaveFormatVersion) return refusal(K::Newer, "format " + std::to_string(version));
    pos = lineEnd + 1;

    if (bytes.size() < pos + CheckLineSize) return refusal(K::Truncated);
    std::string_view body = bytes.substr(0, bytes.size() - CheckLineSize);
    std::string_view check = bytes.substr(body.size());
    std::uint32_t stored = 0;
    auto [end, error] = std::from_chars(check.data() + 6, check.data() + 14, stored, 16);
    if (check.substr(0, 6) != "check " || check.back() != '\n' || error != std::errc() || end != check.data() + 14)
        return refusal(K::Truncated);
    if (stored != crc32(body)) return refusal(K::Corrupt);

    Snapshot s;
    auto game = field(body, pos, "game");
    auto saved = field(body, pos, "saved");
    auto random = field(body, pos, "random");
    if (!game || !saved || !random || !number(*saved, s.savedAt)) return refusal(K::OtherFormat, "header");
    std::size_t space = random->find(' ');
    if (space == std::string_view::npos || !number(random->substr(0, space), s.random.seed) ||
        !number(random->substr(space + 1), s.random.draws))
        return refusal(K::OtherFormat, "random");
    if (s.random.draws > MaxDraws) return refusal(K::OutOfRange, "random draws");

    std::size_t size = 0;
    auto stateSize = field(body, pos, "state");
    if (!stateSize || !number(*stateSize, size)) return refusal(K::OtherFormat, "state");
    if (size > MaxStateSize || size > body.size() - pos) return refusal(K::OutOfRange, "state size");
    s.state.assign(body.substr(pos, size));
    pos += size;
    auto screenSize = field(body, pos, "screen");
    const std::size_t screenBytes = platform::Surface::imageSize(0, 0, platform::ScreenWidth - 1, platform::ScreenHeight - 1);
    if (!screenSize || !number(*screenSize, size)) return refusal(K::OtherFormat, "screen");
    if (size != screenBytes || body.size() - pos != size) return refusal(K::OutOfRange, "screen size");
    s.screen.assign(body.begin() + static_cast<long>(pos), body.end());
    const std::uint8_t* block = s.screen.data();
    if ((block[0] | block[1] << 8) != platform::ScreenWidth - 1 || (block[2] | block[3] << 8) != platform::ScreenHeight - 1)
        return refusal(K::OutOfRange, "screen size");

    // The state is tried on the real variables and the game's own state put
    // back whatever the outcome.
    const std::string kept = gameStateJson();
    resetToStart();
    std::string problem = loadGameStateJson(s.state);
    // Every line of the file must come back unchanged from the variables:
    // the reader of state files cuts long strings and rounds numbers, and a
    // save that only loads that way is refused.
    if (problem.empty()) problem = unchangedOnReading(s.state, gameStateJson());
    if (problem.empty()) {
        if (!placeExists(currentRoom)) problem = "room " + std::to_string(currentRoom) + " has no routine";
        for (const CounterRange& c : counterRanges)
            if (problem.empty() && (c.value() < c.low || c.value() > c.high)) problem = c.name;
    }
    s.room = currentRoom;
    resetToStart();
    loadGameStateJson(kept);
    if (!problem.empty()) return refusal(K::OutOfRange, problem);
    out = std::move(s);
    return std::nullopt;
}
