// The game in a terminal: no window and no sound, the replies and the words
// of the pictures as plain lines on standard output, the player's lines read
// from standard input. What is said follows the game's events; what is typed
// is handed to the game as a line to the editor or as one key, as the game
// asks for it.
#pragma once
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace platform {

class TextMachine final : public Machine {
public:
    struct Settings {
        bool realClock = false;
        bool colour = false;  // colour codes (only worth it on a terminal)
        bool echo = false;    // write each line read after its prompt (input not a terminal)
        bool english = false; // the front end's own lines and the pictures' words in English
    };
    TextMachine(std::unique_ptr<KeySource> keys, std::istream& in, std::ostream& out, Settings settings);

    void setTextMode(bool on) override;
    void languageChosen(bool english) override { settings_.english = english; }

protected:
    void gameEvent(const GameEvent& event) override;
    int waitKeyboardKey() override;

private:
    enum class Read { Wait, Answer, Key, Line, Console };
    enum class Tone { Plain, Picture, Object, Prompt };
    void write(std::string_view utf8, Tone tone, bool endLine);
    void say(std::string_view utf8, Tone tone = Tone::Plain);
    void sayExitsIfDue();
    void prompt(std::string_view utf8);
    void promptForRead();
    void takeLine();
    void hearPicture(const GameEvent& event);
    void sayCarried();
    void sayRoom();
    bool ownLine(const std::string& line);
    void checkOutput();
    void echo(const std::string& cp437);

    // The longest line kept: far more than any read takes.
    static constexpr std::size_t LineBytesKept = 4096;

    std::istream& in_;
    std::ostream& out_;
    Settings settings_;
    Read read_ = Read::Key;
    std::deque<std::uint8_t> typed_;  // the bytes of the last line read, not yet taken
    bool entering_ = false;           // a room started and has not asked for a key yet
    bool roomStarted_ = false;
    std::string exits_, exitsSaid_;
    bool exitsDue_ = false;
    bool exitsToldInRoom_ = false;
    std::vector<std::string> console_;  // the console's writes since its last line read
    std::string sinceRead_;           // everything said since the last key read: does it ask O/N?
    bool midLine_ = false;            // a prompt waits on the output's last line
    std::vector<std::string> iconless_;  // objects carried that the panel does not draw
    bool retell_ = false;             // the screen came back whole: say it at the next prompt
    bool lost_ = false;               // the output has gone: nothing more is written
};

OptionResult parseTextFrontEndOption(const std::vector<std::string>& args, std::size_t& i, std::string& error);
extern const char* const TextOptionsHelp;
std::unique_ptr<Machine> makeTextFrontEnd(FrontEndRequest& request, std::string& error);

}  // namespace platform
