/*
 * Runs the game binary as a child process and turns the files it leaves into values a test can
 * check. play() writes the keys and any start state into a new folder, builds the argument list,
 * spawns the game, waits for its end and only then reads the transcript, the state file and both
 * output streams into a PlayResult. The queries of PlayResult work on those strings alone.
 * pictureFolder() supplies the default data folder, and eventOf() stands apart: it parses one
 * transcript line into an event.
 */
#include "harness.h"

#include "platform/png_io.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "screen/picture.h"

// Handed on by play(), so the game runs with the test process's own environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so play() needs no special case for a run that
// wrote no transcript or state.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Made on the first call and then kept; the process id in the name keeps test processes running
// side by side apart.
std::string baseFolder() {
    static std::string base = [] {
        std::string b = (fs::temp_directory_path() / ("borivel-tests-" + std::to_string(getpid()))).string();
        fs::create_directories(b);
        return b;
    }();
    return base;
}

}  // namespace

// One counter serves all names: a first "play" folder ends in -0 and a "pictures" folder made next
// in -1. The removal clears what an earlier process with the same id may have left.
std::string freshFolder(const std::string& name) {
    static std::atomic<int> counter{0};
    std::string path = baseFolder() + "/" + name + "-" + std::to_string(counter++);
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// Filled once per process and shared by the runs after that, so a test must not change what is in
// it.
const std::string& pictureFolder() {
    static std::string folder = [] {
        std::string dir = freshFolder("pictures");
        std::set<std::string> have;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(BORIVEL_PICTURES_DIR, ec)) {
            std::string name = entry.path().filename().string();
            std::string lower = name;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The link keeps the file's own spelling, while the set holds the lower-case one, so
            // that a picture is found whatever case the sources use.
            fs::create_symlink(entry.path(), dir + "/" + name, ec);
            have.insert(lower);
        }
        // Every picture name the game's sources mention.
        for (const char* sub : {"shell", "screen", "parser", "world"}) {
            for (const auto& entry : fs::recursive_directory_iterator(std::string(BORIVEL_SOURCE_DIR) + "/" + sub, ec)) {
                if (!entry.is_regular_file()) continue;
                std::string text = readText(entry.path().string());
                for (const std::string& name : quotedPictureNames(text)) {
                    std::string lower = name;
                    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    if (have.insert(lower + ".cds").second) {
                        std::vector<std::uint8_t> file = compressPicture(packBlock(1, 1, {0}));
                        std::ofstream out(dir + "/" + lower + ".cds", std::ios::binary);
                        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
                    }
                }
            }
        }
        return dir;
    }();
    return folder;
}

std::vector<std::string> quotedPictureNames(const std::string& text) {
    std::vector<std::string> names;
    // A match spans seven characters, quote to quote, so the bound keeps text[i + 6] inside the
    // text. The test for 0 is needed because strchr also finds the terminator of its list.
    for (std::size_t i = 0; i + 6 < text.size(); ++i) {
        if (text[i] != '"' || text[i + 6] != '"' || !std::strchr("cpiCPI", text[i + 1]) || text[i + 1] == 0) continue;
        bool digits = true;
        for (int k = 2; k <= 5; ++k) digits = digits && std::isdigit(static_cast<unsigned char>(text[i + k]));
        if (digits) names.push_back(text.substr(i + 1, 5));
    }
    return names;
}

std::string titleKeys(bool extraPictures, bool clicks) {
    // Five answers, each one key and a backslash before the newline; by default the keys are x, x,
    // x, x, N.
    return std::string("x\\\n") + (extraPictures ? "A" : "x") + "\\\nx\\\nx\\\n" + (clicks ? "O" : "N") + "\\\n";
}

PlayResult play(const std::string& keys, const PlayOptions& options) {
    PlayResult r;
    r.folder = freshFolder("play");
    std::string keyFile = r.folder + "/keys.txt";
    writeText(keyFile, keys);
    std::vector<std::string> args = {BORIVEL_BINARY, "--data", options.data.empty() ? pictureFolder() : options.data,
                                     "--transcript", r.folder + "/transcript.txt",
                                     "--state", r.folder + "/state.json"};
    // Both inserts go just behind the program name, which must stay first because argv[0] is the
    // path spawned.
    if (!options.keysAsInput) args.insert(args.begin() + 1, {"--keys", keyFile});
    if (options.headless) args.insert(args.begin() + 1, "--headless");
    if (options.seed) {
        args.push_back("--seed");
        args.push_back(std::to_string(*options.seed));
    }
    if (!options.startState.empty()) {
        writeText(r.folder + "/start.json", options.startState);
        args.push_back("--start-state");
        args.push_back(r.folder + "/start.json");
    }
    if (options.screenshot) {
        r.screenshotPath = r.folder + "/screen.png";
        args.push_back("--screenshot");
        args.push_back(r.screenshotPath);
    }
    for (const std::string& a : options.args) args.push_back(a);

    // argv points into the strings of args, so args must not grow or change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string out = r.folder + "/stdout.txt", err = r.folder + "/stderr.txt";
    // Without keysAsInput the game reads an empty input, and so cannot wait on the terminal of the
    // tests.
    posix_spawn_file_actions_addopen(&actions, 0, options.keysAsInput ? keyFile.c_str() : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A game killed by a signal gives 128 plus its number, 134 for signal 6. If the spawn
        // itself fails, status keeps its -1.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);

    std::istringstream transcript(readText(r.folder + "/transcript.txt"));
    for (std::string line; std::getline(transcript, line);) r.lines.push_back(line);
    r.state = readText(r.folder + "/state.json");
    r.errors = readText(err);
    r.output = readText(out);
    return r;
}

bool PlayResult::saw(std::string_view line) const { return count(line) > 0; }

int PlayResult::count(std::string_view line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
}

// The first @ROOM line switches counting on for good, and is itself counted if it is the line
// asked for.
int PlayResult::countInPlay(std::string_view line) const {
    int n = 0;
    bool playing = false;
    for (const std::string& l : lines) {
        playing |= l.rfind("@ROOM", 0) == 0;
        n += playing && l == line;
    }
    return n;
}

::testing::AssertionResult PlayResult::inOrder(const std::vector<std::string>& expected) const {
    // at is the next line still expected. Each transcript line meets at most one expectation, so a
    // line listed twice must come twice; an empty list succeeds.
    std::size_t at = 0;
    for (const std::string& l : lines)
        if (at < expected.size() && l == expected[at]) ++at;
    if (at == expected.size()) return ::testing::AssertionSuccess();
    auto missing = ::testing::AssertionFailure() << "no line \"" << expected[at] << "\"";
    if (at > 0) missing << " after \"" << expected[at - 1] << "\"";
    return missing;
}

std::string PlayResult::firstWith(std::string_view prefix) const {
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) return l;
    return {};
}

// Finds the first "name": in the text, without parsing the JSON. A plain value ends before a comma
// or newline; a quoted one runs through its closing quote, so "A,B" stays whole, quotes included.
// An absent name gives an empty string.
std::string PlayResult::raw(const std::string& name) const {
    std::string key = "\"" + name + "\": ";
    auto at = state.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    auto end = state.find_first_of(",\n", at);
    if (state[at] == '"') end = state.find("\"", at + 1) + 1;
    return state.substr(at, end - at);
}

// An absent name gives 0, the same as a stored zero.
long PlayResult::number(const std::string& name) const { return std::strtol(raw(name).c_str(), nullptr, 10); }

std::string PlayResult::text(const std::string& name) const {
    std::string v = raw(name);
    return v.size() >= 2 ? v.substr(1, v.size() - 2) : v;
}

std::string PlayResult::dump() const {
    std::string all = "status " + std::to_string(status) + "\n";
    for (const std::string& l : lines) all += l + "\n";
    return all + errors;
}

std::string typedLines(std::initializer_list<const char*> lines) {
    std::string all;
    for (const char* line : lines) all += std::string(line) + "\n";
    return all;
}

// Both corners belong to the rectangle: 0,0 to 1,0 is two pixels. It must lie within the picture,
// as the index is not checked.
int pixelsNotOf(const std::string& png, int colour, int x1, int y1, int x2, int y2) {
    platform::IndexedImage image;
    if (!platform::readPng(png, image).empty()) return -1;
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += image.pixels[y * image.width + x] != colour;
    return n;
}

platform::GameEvent eventOf(std::string_view line) {
    using K = platform::GameEvent::Kind;
    // Reads one number into each target and returns what follows the last separator: "3,4|ABC"
    // with two targets gives 3, 4 and "ABC". A missing number makes stoi throw.
    auto numbers = [](std::string_view text, std::initializer_list<int*> out) {
        for (int* n : out) {
            std::size_t end = text.find_first_of(",|");
            *n = std::stoi(std::string(text.substr(0, end)));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        return text;
    };
    platform::GameEvent e{.kind = K::Message};
    const std::string_view rest = line.size() >= 2 ? line.substr(2) : std::string_view();
    if (line.starts_with("@ROOM ")) return {.kind = K::Room, .number = std::stoi(std::string(line.substr(6)))};
    if (line.starts_with(">")) return {.kind = K::Typed, .text = line.substr(1)};
    // Must come before the switch, where the letter C alone means console output.
    if (line.starts_with("C>")) return {.kind = K::ConsoleTyped, .text = rest};
    switch (line.empty() ? ' ' : line[0]) {
    case '1': case '2': return {.kind = K::Message, .text = rest, .number = line[0] - '0'};
    case 'T': e.kind = K::Text; e.text = numbers(rest, {&e.x, &e.y}); return e;
    // "P C0150|75,2" gives the text C0150, x 75 and y 2; the numbers start one past the bar.
    case 'P':
        e.kind = K::Picture;
        e.text = rest.substr(0, rest.find('|'));
        numbers(rest.substr(e.text.size() + 1), {&e.x, &e.y});
        return e;
    case 'F': e.kind = K::Bar; e.kept = false; numbers(rest, {&e.x, &e.y, &e.x2, &e.y2}); return e;
    case 'X': return {.kind = K::Exits, .text = rest, .kept = false};
    case 'K': return {.kind = K::KeyWait, .text = rest, .kept = false};
    case 'S': return {.kind = K::ScreenAside, .kept = false};
    case 'B': return {.kind = K::ScreenBack, .kept = false};
    // The first blank parts the word from its detail: "M saved 3" gives saved and 3, "M menu" has
    // no detail.
    case 'M': {
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) return {.kind = K::Menu, .text = rest};
        return {.kind = K::Menu, .text = rest.substr(0, blank), .detail = rest.substr(blank + 1)};
    }
    case 'C': return {.kind = K::Console, .text = rest};
    // An empty line lands here too. The failure is recorded without stopping the test, which goes
    // on with an empty Message event.
    default: ADD_FAILURE() << "no event for the line " << line; return e;
    }
}

