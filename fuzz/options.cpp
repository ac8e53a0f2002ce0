// The game's command line and its files: any options, naming any of a set of
// files (the key file, the start state, a folder, a device, a link, a
// picture, each output twice...). Whatever the options, the run ends with a
// known status and a line on standard error for a failure, and no input is
// ever changed by an output.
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
        std::atexit([] { std::error_code ignored; fs::remove_all(removeAtExit, ignored); });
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
    std::string keys = parts.size() > 1 ? parts[1] : "", start = parts.size() > 2 ? parts[2] : "{}";
    writeFile(d + "/keys.txt", keys);
    writeFile(d + "/start.json", start);
    std::error_code ec;
    fs::remove(d + "/out-a", ec);
    fs::remove(d + "/out-b", ec);
    const std::string picture = fuzz::slurp(d + "/pictures/c0100.cds");

    std::vector<std::string> args{"--headless", "--seed", "1"};
    bool data_ = false, keysGiven = false;
    int count = 0;
    for (const std::string& line : split(parts[0], "\n")) {
        if (++count > 16) break;
        // These print and leave the process; a path of the fuzzer's own
        // could write anywhere on the machine: only the files above are named.
        if (line == "--help" || line == "--version" || line.find('/') != std::string::npos) continue;
        std::string arg = line.size() == 2 && line[0] == '%' && !token(line[1]).empty() ? token(line[1]) : line;
        data_ = data_ || arg == "--data";
        keysGiven = keysGiven || arg == "--keys";
        args.push_back(arg);
    }
    if (!data_) args.insert(args.end(), {"--data", d + "/pictures"});
    // A file is an input only when the run reads it (the last of an option
    // given twice counts).
    std::string dataFolder, keysPath, startPath;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data") dataFolder = args[i + 1];
        if (args[i] == "--keys") keysPath = args[i + 1];
        if (args[i] == "--start-state") startPath = args[i + 1];
    }
    auto reads = [](const std::string& given, const std::string& file) {
        std::error_code same;
        return !given.empty() && fs::equivalent(given, file, same);
    };
    bool picturesRead = reads(dataFolder, d + "/pictures");
    bool keysRead = reads(keysPath, d + "/keys.txt"), startRead = reads(startPath, d + "/start.json");
    if (!keysGiven) args.insert(args.end(), {"--keys", d + "/keys.txt"});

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
    return 0;
}
