// The files of one run: the checks before the game (no output on an input
// or on another output, every output writable), the inputs read within their
// limits, and what every exit leaves behind.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/png_io.h"
#include "shell/options.h"

// What an input may hold at most. A key file of this size types for days;
// a state file takes a few kilobytes.
constexpr std::size_t KeyFileLimit = 16u << 20;
constexpr std::size_t StartStateLimit = 64u << 10;

// The first folder that holds the first title picture; searched lists those tried.
std::string findDataFolder(std::string& searched);
// The screen as it is now.
platform::IndexedImage screenImage();

// A failure found before the game runs: status 64, one line naming the cause.
[[noreturn]] void usageFailure(const std::string& message);

// A command line refused before the game starts: status 64, one line, and
// no file written at all, since its paths cannot be trusted.
[[noreturn]] void refuseCommandLine(Options& options, const std::string& message);
// Refuses (status 64) an output (the {SHOT} files of the key file included)
// that is the same file as an input or as another output, and a key file or
// start state that is a slot the game writes, before anything is opened;
// then nothing is written.
void refuseSharedFiles(Options& options, const std::string& saveFolder, const std::vector<std::string>& shots);
// Opens the transcript and checks the other outputs; one that fails is
// dropped before the failure, so that the exit does not try it again.
void checkOutputs(Options& options, const std::vector<std::string>& shots);
// An input read whole within its limit; a failure is a usage error, and a
// stop asked for meanwhile ends the game as a closed window does.
std::string readInput(const char* what, const std::string& path, std::size_t limit);
// The transcript's END line, the state file and the screenshot. A file that
// cannot be written says so in one line, and a run that had not failed then
// fails with 64. transcriptTried: the checks opened (or refused) it already.
void writeExitFiles(const Options& options, bool transcriptTried, const std::string& reason, long long delayMs,
                    int& status);
