// The game's command line and its files: any options, naming any of a set of
// files (the key file, the start state, a folder, a device, a link, a
// picture, each output twice, other names of them through /proc/self/cwd,
// a new file under /dev/shm...), and {SHOT FILE} in the key file naming
// them too. Whatever the options, the run ends with a known status and a
// line on standard error for a failure, no input is ever changed by an
// output, and a command line refused before the game starts writes nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "run_capture.h"
#include "shell/options.h"

int borivelMain(int argc, char** argv);

namespace fs = std::filesystem;

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        std::string d = (fs::temp_directory_path() / ("borivel-fuzz-options-" + std::to_string(getpid()))).string();
        fs::create_directories(d + "/dir");
        fs::create_directories(d + "/pictures");
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(BORIVEL_PICTURES_DIR, ec))
            fs::copy(entry.path(), d + "/pictures", fs::copy_options::skip_existing, ec);
        FUZZ_CHECK(fs::exists(d + "/pictures/c0100.cds"), "the pictures are not built in " BORIVEL_PICTURES_DIR);
        std::ofstream(d + "/keys.txt");
        fs::create_symlink(d + "/keys.txt", d + "/link-keys", ec);
        fs::create_symlink(d + "/out-a", d + "/link-out-a", ec);
        static const std::string removeAtExit = d;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removeAtExit, ignored);
            fs::remove_all("/dev/shm/borivel-fuzz-options-" + std::to_string(getpid()), ignored);
        });
        // No key comes from the terminal, and a file named by a relative
        // path is made here, not where the fuzzer was started.
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        close(null);
        FUZZ_CHECK(chdir(d.c_str()) == 0, "cannot enter " + d);
        return d;
    }();
    return dir;
}

// A new output under /dev/shm: made there as anywhere.
const std::string& shmFile() {
    static const std::string path = "/dev/shm/borivel-fuzz-options-" + std::to_string(getpid());
    return path;
}

// The file a %-token names.
std::string token(char c) {
    const std::string& d = folder();
    switch (c) {
    case '0': return d + "/keys.txt";
    case '1': return d + "/start.json";
    case '2': return d + "/out-a";
    case '3': return d + "/out-b";
    case '4': return d + "/dir";
    case '5': return "/dev/full";
    case '6': return "/dev/null";
    case '7': return d + "/link-keys";
    case '8': return d + "/pictures";
    case '9': return d + "/pictures/c0100.cds";
    case 'a': return d + "/missing/x";
    case 'b': return d + "/./keys.txt";
    case 'c': return d + "/link-out-a";
    case 'd': return "/dev/zero";
    // Other names of the same files, which only their device and inode tell.
    case 'e': return "/proc/self/cwd/keys.txt";
    case 'f': return "/proc/self/cwd/pictures/c0100.cds";
    case 'g': return "/proc/" + std::to_string(getpid()) + "/cwd/start.json";
    case 'h': return "/proc/self/cwd/link-out-a";
    case 'i': return shmFile();
    default: return "";
    }
}

std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(by, at)) != std::string::npos; at = next + by.size())
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

// The key file's {SHOT FILE}: a %-token names one of the files above; any
// other name with a folder in it becomes a file of the fuzzer's folder, so
// that nothing outside it is ever written.
std::string withSafeShots(std::string keys) {
    for (std::size_t at = 0; (at = keys.find("{SHOT ", at)) != std::string::npos;) {
        std::size_t from = at + 6, close = keys.find('}', from);
        if (close == std::string::npos) break;
        std::string path = keys.substr(from, close - from);
        std::string safe = path.size() == 2 && path[0] == '%' && !token(path[1]).empty() ? token(path[1])
                           : path.find('/') != std::string::npos || path.find('\n') != std::string::npos ? "shot.png"
                                                                                                         : path;
        keys.replace(from, close - from, safe);
        at = from + safe.size();
    }
    return keys;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

// Input: the options one a line, "==", the key file, "==", the start state.
// A line "%X" stands for one of the files above.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& d = folder();
    std::vector<std::string> parts = split(std::string(reinterpret_cast<const char*>(data), size), "\n==\n");
    std::string keys = withSafeShots(parts.size() > 1 ? parts[1] : ""), start = parts.size() > 2 ? parts[2] : "{}";
    writeFile(d + "/keys.txt", keys);
    writeFile(d + "/start.json", start);
    std::error_code ec;
    // An output may have become a folder (--saves names any file).
    for (const char* out : {"/out-a", "/out-b", "/shot.png"}) fs::remove_all(d + out, ec);
    fs::remove_all(shmFile(), ec);
    const std::string picture = fuzz::slurp(d + "/pictures/c0100.cds");

    std::vector<std::string> args{"--headless", "--seed", "1"};
    int count = 0;
    for (std::string line : split(parts[0], "\n")) {
        if (++count > 16) break;
        // A word of a command line ends at its first NUL, as the system passes it.
        line = line.substr(0, line.find('\0'));
        // These print and leave the process; a path of the fuzzer's own
        // could write anywhere on the machine: only the files above are named.
        if (line == "--help" || line == "--version" || line.find('/') != std::string::npos) continue;
        args.push_back(line.size() == 2 && line[0] == '%' && !token(line[1]).empty() ? token(line[1]) : line);
    }
    // Which words are option values, and so which files the run reads, is
    // what the game's own reading of its command line says.
    auto parse = [](std::vector<std::string> words) {
        words.insert(words.begin(), "borivel");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return parseOptions(static_cast<int>(words.size()), argv.data());
    };
    Options given = parse(args);
    if (given.data.empty()) args.insert(args.end(), {"--data", d + "/pictures"});
    if (!given.keysGiven) args.insert(args.end(), {"--keys", d + "/keys.txt"});
    Options read = parse(args);
    auto reads = [](const std::string& given, const std::string& file) {
        std::error_code same;
        return !given.empty() && given != "-" && fs::equivalent(given, file, same);
    };
    bool picturesRead = reads(read.data, d + "/pictures");
    bool keysRead = reads(read.keys, d + "/keys.txt"), startRead = reads(read.startState, d + "/start.json");
    const bool refused = !read.usage.empty();

    fuzz::Ran ran = fuzz::runEntry(borivelMain, "borivel", args, d);
    static const std::set<int> known = {0, 1, 2, 3, 5, 64, 98, 99, 100};
    FUZZ_CHECK(known.count(ran.status), "status " + std::to_string(ran.status) + ": " + ran.err);
    if (ran.status != 0) FUZZ_CHECK(ran.errLines() >= 1, "a failure without its line");
    FUZZ_CHECK(ran.errLines() <= 3, "standard error: " + ran.err);
    if (keysRead) FUZZ_CHECK(fuzz::slurp(d + "/keys.txt") == keys, "an output changed the key file: " + ran.err);
    if (startRead) FUZZ_CHECK(fuzz::slurp(d + "/start.json") == start, "an output changed the start state: " + ran.err);
    if (fuzz::slurp(d + "/pictures/c0100.cds") != picture) {
        FUZZ_CHECK(!picturesRead, "an output changed a picture: " + ran.err);
        fs::remove(d + "/pictures/c0100.cds", ec);
        writeFile(d + "/pictures/c0100.cds", picture);
    }
    FUZZ_CHECK(fs::is_directory(d + "/dir"), "the folder was replaced");
    if (refused) {
        for (const char* out : {"/out-a", "/out-b", "/shot.png"})
            FUZZ_CHECK(!fs::exists(d + out), std::string("a refused command line wrote ") + out + ": " + ran.err);
        FUZZ_CHECK(!fs::exists(shmFile()), "a refused command line wrote " + shmFile() + ": " + ran.err);
        FUZZ_CHECK(ran.status == 64, "a refused command line ended with " + std::to_string(ran.status));
    }
    fs::remove_all(shmFile(), ec);
    return 0;
}
