/*
 * Turns the command line into one Options in a single pass. Each argument is looked up first in
 * the game's own table, then offered to the front ends in turn, and whoever takes it also moves
 * the index past its values. A bad argument does not stop the pass: its message goes into the
 * usage field, which the run reports later. The help text is built from the same table and front
 * ends, so a new row shows up there by itself.
 */
#include "shell/options.h"

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <iostream>

#include "platform/frontend.h"

namespace {

const char* const Usage =
    "Usage: borivel [options]\n"
    "A graphical text adventure in French, or in English with --lang en.\n"
    "With no options: the full game in a window.\n"
    "\n";

const char* const Settings =
    "\nSettings: BORIVEL_PASSPHRASE, the word that ends the fake DOS prompt;\n"
    "BORIVEL_VERBOSE, the sound and display libraries' own messages on standard error.\n";

// One option of the game (the front ends' own come from their table).
struct OptionRow {
    const char* name;
    // Null also tells the parser to leave the next argument alone.
    const char* value;  // the value's name in --help, or null for a switch
    const char* help;
    // Stores the value; returns a usage error, or "".
    std::string (*apply)(Options& o, const std::string& value);
    // An empty value is a choice (no saving), not a file without a name.
    bool emptyAllowed = false;
};

// A refused word leaves the field as it was, here and in the two functions below.
std::string takeClock(Options& o, const std::string& v) {
    if (v != "real" && v != "virtual") return "--clock takes real or virtual, not '" + v + "'";
    o.clock = v;
    return "";
}

std::string takeSeed(Options& o, const std::string& s) {
    char* end = nullptr;
    // strtoull stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. A number too big for it comes back as the largest value, which fails the range
    // test. The minus is tested apart because strtoull accepts one and wraps the result.
    unsigned long long n = std::strtoull(s.c_str(), &end, 10);
    if (s.empty() || *end || s[0] == '-' || n > 0xFFFFFFFFull)
        return "--seed takes a number from 0 to 4294967295, not '" + s + "'";
    o.seed = static_cast<std::uint32_t>(n);
    // Tells --seed 0 from no seed at all, where the clock is used.
    o.seedGiven = true;
    return "";
}

std::string takeLanguage(Options& o, const std::string& v) {
    if (v != "fr" && v != "en") return "--lang takes fr or en, not '" + v + "'";
    o.lang = v;
    return "";
}

const OptionRow optionRows[] = {
    {"--lang", "fr|en", "the game in French (the default) or in English", takeLanguage},
    {"--data", "DIR", "the folder of the picture files (.cds)",
     [](Options& o, const std::string& v) { o.data = v; return std::string(); }},
    {"--clock", "real|virtual", "delays in real time or only counted", takeClock},
    {"--keys", "FILE", "take the keys from FILE ('-' = standard input)",
     [](Options& o, const std::string& v) { o.keys = v; o.keysGiven = true; return std::string(); }},
    {"--transcript", "FILE", "write every event of the game to FILE",
     [](Options& o, const std::string& v) { o.transcript = v; return std::string(); }},
    {"--screenshot", "FILE", "at exit, write the screen to FILE as PNG",
     [](Options& o, const std::string& v) { o.screenshot = v; return std::string(); }},
    {"--state", "FILE", "at exit, write the game state to FILE as JSON",
     [](Options& o, const std::string& v) { o.state = v; return std::string(); }},
    {"--start-state", "FILE", "testing aid: start from the variables in FILE, titles skipped",
     [](Options& o, const std::string& v) { o.startState = v; return std::string(); }},
    {"--seed", "N", "seed the random numbers with N", takeSeed},
    {"--saves", "DIR", "the folder of the saved games",
     [](Options& o, const std::string& v) { o.saves = v; o.savesGiven = true; return std::string(); }, true},
    {"--load", "N|FILE", "start from save slot N (0 to 9) or a save file",
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--load takes a slot from 0 to 9 or a file");
         o.load = v;
         return std::string();
     }},
    {"--no-marker", nullptr, "no marker while the game waits for a key",
     [](Options& o, const std::string&) { o.noMarker = true; return std::string(); }},
};

void printHelp() {
    std::cout << Usage;
    auto row = [](std::string left, const char* help) {
        // Pads the left column to 21 characters, with at least one space before the help: "--clock
        // real|virtual" has 20 and gets one, "--keys FILE" has 11 and gets ten.
        left.resize(std::max<std::size_t>(left.size() + 1, 21), ' ');
        std::cout << "  " << left << help << "\n";
    };
    for (const platform::FrontEnd& f : platform::frontEnds())
        if (f.option) row(f.option, f.summary);
    for (const OptionRow& r : optionRows) row(std::string(r.name) + (r.value ? std::string(" ") + r.value : ""), r.help);
    row("--help, --version", "");
    for (const platform::FrontEnd& f : platform::frontEnds()) std::cout << f.help;
    std::cout << Settings;
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    Options o;
    // Later errors may only follow from the first, so the first message stays.
    auto usageError = [&](const std::string& message) {
        if (o.usage.empty()) o.usage = message;
    };
    const std::vector<std::string> args(argv, argv + argc);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            printHelp();
            std::exit(0);
        }
        if (a == "--version") {
            std::cout << "borivel " BORIVEL_VERSION "\n";
            std::exit(0);
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : optionRows)
            if (a == r.name) row = &r;
        // The value is taken whatever it looks like: in "--keys --seed 5" the key file is
        // "--seed", and 5 is then read as an option.
        if (row) {
            if (!row->value) {
                usageError(row->apply(o, ""));
            } else if (i + 1 >= args.size()) {
                usageError("option " + a + " needs a value");
            } else if (args[i + 1].empty() && !row->emptyAllowed) {
                // An empty name would be taken for no file at all.
                usageError("option " + a + " needs a value, not an empty one");
                // Steps over the empty value, which would otherwise be read as an option itself.
                ++i;
            } else {
                usageError(row->apply(o, args[++i]));
            }
            continue;
        }
        bool taken = false;
        for (const platform::FrontEnd& f : platform::frontEnds()) {
            if (f.option && a == f.option) {
                o.frontEnd = f.option;
                taken = true;
                break;
            }
            if (!f.parseOption) continue;
            // The front end moves this copy to the last argument it used; after NotMine it is
            // dropped, and the next front end starts again from i.
            std::size_t at = i;
            std::string error;
            platform::OptionResult result = f.parseOption(args, at, error);
            if (result == platform::OptionResult::NotMine) continue;
            if (result == platform::OptionResult::Bad) {
                usageError(error);
                // Held to the last argument, in case the front end went past the end looking for a
                // value.
                i = std::min(at, args.size() - 1);
            } else {
                auto& kept = o.frontEndArgs[f.name];
                // The end of the range is exclusive, hence the + 1: with i at 3 and at at 4,
                // arguments 3 and 4 are kept and the loop goes on with 5.
                kept.insert(kept.end(), args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(at) + 1);
                i = at;
            }
            taken = true;
            break;
        }
        if (!taken) usageError("unknown option '" + a + "'");
    }
    return o;
}
