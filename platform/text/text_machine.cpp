#include "platform/text/text_machine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/stop.h"
#include "platform/words/descriptions.h"

namespace platform {

namespace {

const char* const ColourOf[] = {"", "\033[36m", "\033[35m", "\033[1m"};  // plain, picture, object, prompt

// Code page 437 text as the terminal may show it: UTF-8, and no control
// character that it would obey (escape sequences, the bell).
std::string shown(const std::string& cp437) {
    std::string out;
    for (unsigned char c : cp437)
        if (c >= 32 && c != 127) out += cp437ToUtf8(c);
    return out;
}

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
    out_ << shown(cp437) << '\n' << std::flush;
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

// What the pictures say, as they come: an object on the panel once, the
// picture area's pictures when new or when a room starts, and an object
// that a bar took away.
void TextMachine::hearPicture(const GameEvent& e) {
    if (retell_) return;  // told whole at the prompt
    const PictureWords* words = findPictureWords(e.text);
    if (!words || !*words->words) return;
    const bool inPanel = e.x + words->width - 1 < 73;
    if (e.kind == GameEvent::Kind::Covered) {
        if (e.underBar && inPanel) say(std::string("Objet perdu : ") + words->words, Tone::Object);
    } else if (inPanel) {
        if (!e.again) say(std::string("Objet : ") + words->words, Tone::Object);
    } else if (!e.again || entering_) {
        say(words->words, Tone::Picture);
    }
}

void TextMachine::gameEvent(const GameEvent& e) {
    using K = GameEvent::Kind;
    switch (e.kind) {
    case K::KeyWait:
        read_ = e.text == "line"      ? Read::Line
                : e.text == "console" ? Read::Console
                : e.text == "answer"  ? Read::Answer
                : e.text == "wait"    ? Read::Wait
                                      : Read::Key;
        entering_ = false;
        break;
    case K::Exits:
        exits_ = e.text;
        exitsDue_ = roomStarted_;  // the bare layout's compass is no room's
        break;
    case K::Room:
        entering_ = roomStarted_ = true;
        exitsToldInRoom_ = false;  // every room tells its exits once
        break;
    case K::Picture:
        if (e.described) hearPicture(e);
        break;
    case K::Covered: hearPicture(e); break;
    case K::Message:
    case K::Text:  // the riddle's board and the rows of the menu's pages
        sayExitsIfDue();
        if (!blank(e.text)) say(cp437ToUtf8(std::string(e.text)));
        // The menu names Esc, which a line cannot hold.
        if (e.text.starts_with("ECHAP ")) say("(Échap : une ligne qui commence par *.)");
        // A list of questions that the game explains by its keys (the
        // luggage search): the words say which line answers what.
        if (e.text.starts_with("N = ") && sinceRead_.find("O = ") != std::string::npos)
            say("(À chaque objet, une ligne : O pour le garder, N pour le jeter ; puis, à (Entrée), une ligne vide.)");
        break;
    case K::Object:
        iconless_.emplace_back(e.text);
        if (!retell_) say("Objet : " + iconless_.back(), Tone::Object);
        break;
    case K::Menu:
        // The menu's save, load and undo say so on the message line; a resume
        // has no line of its own.
        if (e.text == "resumed") say("Partie reprise.");
        if (e.screenRestored()) {
            retell_ = true;
            iconless_.clear();  // told again with the screen
        }
        break;
    case K::Typed:
    case K::ConsoleTyped: echo(std::string(e.text)); break;
    case K::Console: console_.emplace_back(e.text); break;
    default: break;
    }
}

void TextMachine::setTextMode(bool on) {
    Machine::setTextMode(on);
    // What the console wrote after its last line read goes with it: the
    // answer to the passphrase is never seen.
    console_.clear();
    // Back from the fake prompt: the game's screen is as it was left.
    if (!on) retell_ = true;
}

// The objects of the panel, one a line.
void TextMachine::sayCarried() {
    std::vector<std::string> carried;
    for (const ShownPicture& p : scene().shown())
        if (p.inPanel() && *p.picture->words) carried.push_back(p.picture->words);
    carried.insert(carried.end(), iconless_.begin(), iconless_.end());
    if (carried.empty()) return say("Vous ne portez rien.", Tone::Object);
    say("Vous portez :", Tone::Object);
    for (const std::string& object : carried) say("  " + object, Tone::Object);
}

// What a seeing player has before him: the picture, the exits, the panel.
void TextMachine::sayRoom() {
    std::string words = scene().describe();
    if (!words.empty()) say(words, Tone::Picture);
    exitsSaid_ = exits_;
    exitsDue_ = false;
    say(exitsLine(exits_));
    sayCarried();
}

// The front end's own lines, never a game command (the editor refuses
// both characters): + says what is carried, = says the room again.
bool TextMachine::ownLine(const std::string& line) {
    if (read_ == Read::Console || line.empty() || (line[0] != '+' && line[0] != '=')) return false;
    echo(utf8ToCp437(line));
    if (line[0] == '+') sayCarried();
    else sayRoom();
    return true;
}

// Each kind of read has its prompt; the compass comes first if it is due.
void TextMachine::promptForRead() {
    if (retell_ && read_ == Read::Line) {
        retell_ = false;
        sayRoom();
    }
    sayExitsIfDue();
    if (read_ == Read::Console) {
        // The console's writes since the last line, its prompt last.
        std::string last = console_.empty() ? std::string() : console_.back();
        if (!console_.empty()) console_.pop_back();
        for (const std::string& written : console_)
            if (!blank(written)) say(cp437ToUtf8(written));
        console_.clear();
        prompt(cp437ToUtf8(last));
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
    std::string line;
    do {
        promptForRead();
        line.clear();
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
    } while (ownLine(line));
    std::string bytes = utf8ToCp437(line);
    const bool escape = !bytes.empty() && bytes[0] == '*';
    const bool whole = !escape && (read_ == Read::Line || read_ == Read::Console);
    // A key read says at once the key it took; a typed line is echoed as the
    // editor keeps it, when Enter ends it.
    if (!whole) echo(bytes.substr(0, 1));
    // A line is never lost without a word: at a pause it only gives the rest
    // of the text, and a question takes its first letter.
    bool command = roomStarted_ && !line.empty() && !escape;
    if (command && read_ == Read::Wait)
        say("(La ligne « " + shown(bytes.substr(0, 40)) + " » n'a servi qu'à continuer : après (Entrée), une ligne vide suffit.)");
    else if (command && !whole && bytes.size() > 1)
        say("(Seule la première lettre compte ici : " + shown(bytes.substr(0, 1)) + ".)");
    if (escape) {
        typed_.push_back(27);
    } else if (!whole) {
        typed_.push_back(bytes.empty() ? 13 : static_cast<std::uint8_t>(bytes[0]));
    } else {
        // The editor keeps 40 characters, the DOS prompt 255: what comes
        // after would only ring the bell.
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
    "  --color              text: colour the pictures' words and the prompts on a terminal\n"
    "                       (in words, a line * opens the menu, + says what is carried,\n"
    "                       = says the room again)\n";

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
