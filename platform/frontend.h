// The seam between the game and the machines it runs on. A front end (the
// window, the headless run, the text terminal, the browser page) is a
// Machine of its own and one row of the table in platform/frontends.cpp;
// the entry chooses a row from the command line and nothing above platform/
// knows which one runs.
#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/keyfile.h"
#include "platform/machine.h"

namespace platform {

// What a front end made of one command-line argument offered to it.
enum class OptionResult { NotMine, Taken, Bad };

struct FrontEndRequest {
    std::unique_ptr<KeySource> keys;  // a key file, or null: the front end's own input
    bool realClock = false;
    std::vector<std::string> args;    // the front end's own options, as given
    bool english = false;             // the game is in English: so are the front end's own words
};

struct FrontEnd {
    // The switch that chooses it ("--headless"), or null for the default.
    const char* option;
    const char* name;
    // Its line in --help, beside the switch.
    const char* summary;
    // With the real clock unless --clock says otherwise.
    bool realClockByDefault;
    // Without --keys, the keys come from standard input as a key file.
    bool keysFromStandardInput;
    // Reads one of its own options at args[i] (i left on the last argument
    // used); may be null. Bad sets error to a message for the player.
    OptionResult (*parseOption)(const std::vector<std::string>& args, std::size_t& i, std::string& error);
    // Its lines of --help, or "".
    const char* help;
    // The machine, or null with error set (for the window: no display).
    std::unique_ptr<Machine> (*make)(FrontEndRequest& request, std::string& error);
};

// Every front end of this build, the default one (if any) first.
std::span<const FrontEnd> frontEnds();
// The front end chosen by a switch, the default one for null; null when the
// build has none of that kind.
const FrontEnd* findFrontEnd(const char* option);

}  // namespace platform
