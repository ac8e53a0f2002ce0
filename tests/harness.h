// Plays the real game headless on a key file and gives back what it wrote:
// the exit status, the transcript, the state file and the screenshot.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_exit.h"
#include "platform/game_event.h"

struct PlayOptions {
    std::string startState;        // JSON text for --start-state; empty: start at the title screens
    std::optional<unsigned> seed = 1;
    std::string data;              // picture folder; empty: the built pictures, gaps filled
    bool screenshot = false;       // write a screenshot at exit
    std::vector<std::string> args; // more options
    bool headless = true;          // false: in a window (the SDL tests, under SDL's dummy drivers)
    bool keysAsInput = false;      // the keys on standard input, without --keys (the text front end's lines)
};

struct PlayResult {
    int status = -1;
    std::vector<std::string> lines;  // the transcript
    std::string state;               // the state file's text
    std::string errors;              // standard error
    std::string output;              // standard output
    std::string screenshotPath;
    std::string folder;              // where the run's files are

    bool saw(std::string_view line) const;
    int count(std::string_view line) const;
    // The same from the first room on: not the objects that a start state
    // puts on the panel.
    int countInPlay(std::string_view line) const;
    // Whether the lines appear in this order (others may come between); a
    // failure names the first expected line that did not come.
    ::testing::AssertionResult inOrder(const std::vector<std::string>& expected) const;
    // The first line starting with prefix, or empty.
    std::string firstWith(std::string_view prefix) const;
    // Values of the state file.
    std::string raw(const std::string& name) const;
    bool flag(const std::string& name) const { return raw(name) == "true"; }
    long number(const std::string& name) const;
    std::string text(const std::string& name) const;
    std::string end() const { return lines.empty() ? std::string() : lines.back(); }
    // The transcript as one text, for failure messages.
    std::string dump() const;
};

// Keys that answer the five title screens without a line end.
std::string titleKeys(bool extraPictures = false, bool clicks = false);

PlayResult play(const std::string& keys, const PlayOptions& options = {});

// The built pictures, with a 1x1 stand-in for every picture the sources name
// that has not been drawn yet.
const std::string& pictureFolder();

// The picture names quoted in a source text: a letter c, p or i (either
// case) and four digits between double quotes.
std::vector<std::string> quotedPictureNames(const std::string& text);

// A fresh empty folder under the test's temporary area.
std::string freshFolder(const std::string& name);

// Plays the keys from a start state (JSON text for --start-state).
inline PlayResult playFrom(const std::string& startState, const std::string& keys, bool screenshot = false) {
    PlayOptions options;
    options.startState = startState;
    options.screenshot = screenshot;
    return play(keys, options);
}

// Typed lines, each followed by Enter.
std::string typedLines(std::initializer_list<const char*> lines);
// Enter pressed n times, for the waits.
inline std::string enters(int n) { return std::string(n, '\n'); }

// Pixels of a screenshot's rectangle that are not of the given colour, or
// -1 when the screenshot cannot be read.
int pixelsNotOf(const std::string& png, int colour, int x1, int y1, int x2, int y2);

// The event of a transcript line, for the tables of the front ends' tests
// (the text it names stays in the line).
platform::GameEvent eventOf(std::string_view line);
