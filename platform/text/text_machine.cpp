#include "platform/text/text_machine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/stop.h"

namespace platform {

namespace {

const char* const ColourOf[] = {"", "\033[36m", "\033[35m", "\033[1m"};  // plain, picture, object, prompt

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string exitsLine(std::string_view letters) {
    std::string line = "Sorties : ";
    bool first = true;
    for (char c : letters) {
        const char* word = c == 'N' ? "nord" : c == 'S' ? "sud" : c == 'E' ? "est" : c == 'O' ? "ouest" : nullptr;
        if (!word) continue;
        if (!first) line += ", ";
        line += word;
        first = false;
    }
    return first ? line + "aucune" : line;
}

}  // namespace

TextMachine::TextMachine(std::unique_ptr<KeySource> keys, std::istream& in, std::ostream& out, Settings settings)
    : Machine(std::move(keys), settings.realClock), in_(in), out_(out), settings_(settings) {}

// Colour codes only when asked for, and the settings give them only to a
// terminal; a prompt stays on its line, for the answer to follow it.
void TextMachine::write(std::string_view utf8, Tone tone, bool endLine) {
    if (lost_) return;
    if (midLine_) out_ << '\n';
    const char* colour = settings_.colour ? ColourOf[static_cast<int>(tone)] : "";
    out_ << colour << utf8 << (*colour ? "\033[0m" : "") << (endLine ? "\n" : "") << std::flush;
    midLine_ = !endLine;
    checkOutput();
}

// The player reads nothing more once the output has gone (a full disk, a
// closed output, a pipe whose reader left): the game ends, and says so.
void TextMachine::checkOutput() {
    if (out_ || lost_) return;
    int error = errno;
    lost_ = true;
    throw OutputLost{std::string("borivel: cannot write the standard output: ") +
                     (error == 0 ? "write failed" : std::strerror(error))};
}

// A terminal echoes what is typed; any other input is echoed here, as the
// game took it: the editor's line, or the one key read, never a control
// character that the player's terminal would obey.
void TextMachine::echo(const std::string& cp437) {
    if (!settings_.echo || lost_) return;
    std::string shown;
    for (unsigned char c : cp437)
        if (c >= 32 && c != 127) shown += cp437ToUtf8(c);
    out_ << shown << '\n' << std::flush;
    midLine_ = false;
    checkOutput();
}

void TextMachine::say(std::string_view utf8, Tone tone) {
    write(utf8, tone, true);
    sinceRead_ += utf8;
    sinceRead_ += '\n';
}

void TextMachine::prompt(std::string_view utf8) { write(utf8, Tone::Prompt, false); }

// The compass is told once the room's pictures are, before its first words.
void TextMachine::sayExitsIfDue() {
    if (!exitsDue_) return;
    exitsDue_ = false;
    if (!exitsToldInRoom_ || exits_ != exitsSaid_) {
        exitsSaid_ = exits_;
        say(exitsLine(exits_));
    }
    exitsToldInRoom_ = true;
}

void TextMachine::hearPicture(std::string_view event) {
    Scene::Change change = scene_.hear(event);
    if (change.wiped)
        for (const ShownPicture& p : change.gone)
            if (p.inPanel() && *p.picture->words) say(std::string("Objet perdu : ") + p.picture->words, Tone::Object);
    for (const ShownPicture& p : change.added) {
        if (!*p.picture->words) continue;
        if (p.inPanel()) {
            if (!change.again) say(std::string("Objet : ") + p.picture->words, Tone::Object);
        } else if (!change.again || entering_) {
            say(p.picture->words, Tone::Picture);
        }
    }
}

void TextMachine::gameEvent(std::string_view event) {
    std::string_view rest = event.size() >= 2 ? event.substr(2) : std::string_view();
    if (event.starts_with("K|")) {
        read_ = rest == "line"      ? Read::Line
                : rest == "console" ? Read::Console
                : rest == "answer"  ? Read::Answer
                : rest == "wait"    ? Read::Wait
                                    : Read::Key;
        entering_ = false;
    } else if (event.starts_with("X|")) {
        exits_ = rest;
        exitsDue_ = roomStarted_;  // the bare layout's compass is no room's
    } else if (event.starts_with("@ROOM")) {
        entering_ = roomStarted_ = true;
        exitsToldInRoom_ = false;  // every room tells its exits once
    } else if (event.starts_with("P|") || event.starts_with("F|") || event == "S|" || event == "B|") {
        hearPicture(event);
    } else if (event.starts_with("1|") || event.starts_with("2|") || event.starts_with("T|")) {
        sayExitsIfDue();
        std::string_view text = rest;
        if (event[0] == 'T') {
            std::size_t bar = text.find('|');
            text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        }
        if (!blank(text)) say(cp437ToUtf8(std::string(text)));
    } else if (event.starts_with("M|")) {
        scene_.hear(event);
        // The menu closes on the screen without a word; here it says what it did.
        if (rest.starts_with("saved ")) say("Partie sauvée dans la case " + std::string(rest.substr(6)) + ".");
        else if (rest.starts_with("loaded ")) say("Partie chargée : " + std::string(rest.substr(7)) + ".");
        else if (rest == "undone") say("Dernière commande annulée.");
        else if (rest == "resumed") say("Partie reprise.");
    } else if (event.starts_with(">") || event.starts_with("C>")) {
        echo(std::string(event.substr(event[0] == '>' ? 1 : 2)));
    } else if (event.starts_with("C|")) {
        if (!console_.empty() && !blank(console_)) say(cp437ToUtf8(console_));
        console_ = rest;
    }
}

void TextMachine::setTextMode(bool on) {
    Machine::setTextMode(on);
    console_.clear();  // the console's last prompt goes with it
}

// Each kind of read has its prompt; the compass comes first if it is due.
void TextMachine::promptForRead() {
    sayExitsIfDue();
    if (read_ == Read::Console) {
        prompt(cp437ToUtf8(console_));
        console_.clear();
    } else if (read_ == Read::Line) {
        prompt("Et maintenant ? ");
    } else if (sinceRead_.find("(O/N)") != std::string::npos || sinceRead_.find(" O ou N") != std::string::npos) {
        prompt("(O/N) ");  // a question said so, whichever way its key is read
    } else {
        prompt(read_ == Read::Wait ? "(Entrée) " : read_ == Read::Answer ? "(Votre choix) " : "(Une touche) ");
    }
    sinceRead_.clear();
}

// One line of input answers one read: the editor and the console take it
// whole and then Enter, any other read its first key (Enter for an empty
// line); a line that begins with * is Escape, the menu's key. A line is
// read within a bound, and only what the reader takes is kept: the rest of
// a longer line is read and dropped.
void TextMachine::takeLine() {
    promptForRead();
    std::string line;
    bool any = false;
    for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') break;
        if (line.size() < LineBytesKept) line += static_cast<char>(c);
    }
    if (!any || stopRequested()) {
        if (midLine_ && !lost_) out_ << '\n' << std::flush;
        midLine_ = false;
        throw WindowClosed{};
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string bytes = utf8ToCp437(line);
    if (!bytes.empty() && bytes[0] == '*') {
        typed_.push_back(27);
        echo("*");
    } else if (read_ != Read::Line && read_ != Read::Console) {
        std::uint8_t key = bytes.empty() ? 13 : static_cast<std::uint8_t>(bytes[0]);
        typed_.push_back(key);
        echo(std::string(1, static_cast<char>(key)));
    } else {
        // The editor keeps 40 characters, the DOS prompt 255: what comes
        // after would only ring the bell. Its echo comes when Enter ends it.
        bytes.resize(std::min<std::size_t>(bytes.size(), read_ == Read::Line ? 40 : 255));
        typed_.insert(typed_.end(), bytes.begin(), bytes.end());
        typed_.push_back(13);
    }
}

int TextMachine::waitKeyboardKey() {
    // A stop asked for by a signal ends the game as a closed window does,
    // however many lines are waiting.
    if (stopRequested()) throw WindowClosed{};
    if (typed_.empty()) takeLine();
    std::uint8_t key = typed_.front();
    typed_.pop_front();
    return key;
}

const char* const TextOptionsHelp =
    "  --color              text: colour the pictures' words and the prompts on a terminal\n";

OptionResult parseTextFrontEndOption(const std::vector<std::string>& args, std::size_t& i, std::string& /*error*/) {
    return args[i] == "--color" ? OptionResult::Taken : OptionResult::NotMine;
}

std::unique_ptr<Machine> makeTextFrontEnd(FrontEndRequest& request, std::string& /*error*/) {
    TextMachine::Settings settings;
    settings.realClock = request.realClock;
    for (const std::string& a : request.args)
        if (a == "--color") settings.colour = isatty(STDOUT_FILENO) != 0;
    settings.echo = isatty(STDIN_FILENO) == 0;
    // Standard input read where a signal can end the wait.
    static DescriptorInput standardInput(STDIN_FILENO);
    static std::istream in(&standardInput);
    return std::make_unique<TextMachine>(std::move(request.keys), in, std::cout, settings);
}

}  // namespace platform
