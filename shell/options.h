// The command line: one table of options, read into one struct.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Options {
    std::string data;
    const char* frontEnd = nullptr;  // the switch that chose it, null for the default
    std::string clock;               // "", "real" or "virtual"
    std::string keys;
    bool keysGiven = false;
    std::string transcript;
    std::string screenshot;
    std::string state;
    std::string startState;
    std::string saves;               // the save folder; see savesGiven
    bool savesGiven = false;
    std::string load;                // a slot digit or a save file, or ""
    bool noMarker = false;  // no marker while a key is awaited
    std::string lang;       // "", "fr" or "en": "" is French, and the window may ask
    bool seedGiven = false;
    std::uint32_t seed = 0;
    // Each front end's own options, as given, by the front end's name.
    std::map<std::string, std::vector<std::string>> frontEndArgs;
    std::string usage;  // the first usage error, reported once the outputs are known
};

// Reads the whole command line; --help and --version print and exit 0.
// Options are read to the end even after a bad one, so that the run can
// still leave its transcript, state file and screenshot.
Options parseOptions(int argc, char** argv);
