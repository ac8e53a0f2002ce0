#include "platform/text/text_machine.h"

#include <unistd.h>

#include <iostream>

#include "platform/keyfile.h"
#include "platform/words/descriptions.h"

namespace platform {

namespace {

const char* const ColourOf[] = {"", "\033[36m", "\033[35m", "\033[1m"};  // plain, picture, object, prompt

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The front end's own lines, in French and in English.
struct Lines {
    const char* exits;
    const char* directions[4];  // N, S, E, O
    const char* noExit;
    const char* objectLost;
    const char* object;
    const char* saved;   // followed by the slot and a full stop
    const char* loaded;  // followed by the slot and a full stop
    const char* undone;
    const char* resumed;
    const char* whatNow;
    const char* yesNo;
    const char* enter;
    const char* choice;
    const char* key;
};

constexpr Lines french = {"Sorties : ", {"nord", "sud", "est", "ouest"}, "aucune", "Objet perdu : ", "Objet : ",
                          "Partie sauvée dans la case ", "Partie chargée : ", "Dernière commande annulée.",
                          "Partie reprise.", "Et maintenant ? ", "(O/N) ", "(Entrée) ", "(Votre choix) ",
                          "(Une touche) "};
constexpr Lines english = {"Exits: ", {"north", "south", "east", "west"}, "none", "Object lost: ", "Object: ",
                           "Game saved in slot ", "Game loaded: ", "Last command undone.", "Game resumed.",
                           "What now ? ", "(Y/N) ", "(Enter) ", "(Your choice) ", "(A key) "};

std::string exitsLine(const Lines& lines, std::string_view letters) {
    std::string line = lines.exits;
    bool first = true;
    for (char c : letters) {
        const int at = c == 'N' ? 0 : c == 'S' ? 1 : c == 'E' ? 2 : c == 'O' ? 3 : -1;
        if (at < 0) continue;
        if (!first) line += ", ";
        line += lines.directions[at];
        first = false;
    }
    return first ? line + lines.noExit : line;
}

}  // namespace

TextMachine::TextMachine(std::unique_ptr<KeySource> keys, std::istream& in, std::ostream& out, Settings settings)
    : Machine(std::move(keys), settings.realClock), in_(in), out_(out), settings_(settings) {}

namespace {
const Lines& linesOf(bool inEnglish) { return inEnglish ? english : french; }
// A picture's words in the game's language (French when it has no English).
const char* wordsOf(const PictureWords& p, bool inEnglish) { return inEnglish && *p.english ? p.english : p.words; }
}  // namespace

// Colour codes only when asked for, and the settings give them only to a
// terminal; a prompt stays on its line, for the answer to follow it.
void TextMachine::write(std::string_view utf8, Tone tone, bool endLine) {
    if (midLine_) out_ << '\n';
    const char* colour = settings_.colour ? ColourOf[static_cast<int>(tone)] : "";
    out_ << colour << utf8 << (*colour ? "\033[0m" : "") << (endLine ? "\n" : "") << std::flush;
    midLine_ = !endLine;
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
        say(exitsLine(linesOf(settings_.english), exits_));
    }
    exitsToldInRoom_ = true;
}

// What the pictures say, as they come: an object on the panel once, the
// picture area's pictures when new or when a room starts, and an object
// that a bar took away; in the game's language.
void TextMachine::hearPicture(const GameEvent& e) {
    const PictureWords* words = findPictureWords(e.text);
    if (!words || !*words->words) return;
    const Lines& lines = linesOf(settings_.english);
    const char* said = wordsOf(*words, settings_.english);
    const bool inPanel = e.x + words->width - 1 < 73;
    if (e.kind == GameEvent::Kind::Covered) {
        if (e.underBar && inPanel) say(std::string(lines.objectLost) + said, Tone::Object);
    } else if (inPanel) {
        if (!e.again) say(std::string(lines.object) + said, Tone::Object);
    } else if (!e.again || entering_) {
        say(said, Tone::Picture);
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
        break;
    case K::Menu:
        // The menu closes on the screen without a word; here it says what it did.
        {
            const Lines& lines = linesOf(settings_.english);
            if (e.text.starts_with("saved ")) say(lines.saved + std::string(e.text.substr(6)) + ".");
            else if (e.text.starts_with("loaded ")) say(lines.loaded + std::string(e.text.substr(7)) + ".");
            else if (e.text == "undone") say(lines.undone);
            else if (e.text == "resumed") say(lines.resumed);
        }
        break;
    case K::Console:
        if (!console_.empty() && !blank(console_)) say(cp437ToUtf8(console_));
        console_ = e.text;
        break;
    default: break;
    }
}

void TextMachine::setTextMode(bool on) {
    Machine::setTextMode(on);
    console_.clear();  // the console's last prompt goes with it
}

// Each kind of read has its prompt; the compass comes first if it is due.
void TextMachine::promptForRead() {
    sayExitsIfDue();
    const Lines& lines = linesOf(settings_.english);
    if (read_ == Read::Console) {
        prompt(cp437ToUtf8(console_));
        console_.clear();
    } else if (read_ == Read::Line) {
        prompt(lines.whatNow);
    } else if (sinceRead_.find("(O/N)") != std::string::npos || sinceRead_.find(" O ou N") != std::string::npos ||
               sinceRead_.find("(Y/N)") != std::string::npos || sinceRead_.find(" Y or N") != std::string::npos) {
        prompt(lines.yesNo);  // a question said so, whichever way its key is read
    } else {
        prompt(read_ == Read::Wait ? lines.enter : read_ == Read::Answer ? lines.choice : lines.key);
    }
    sinceRead_.clear();
}

// One line of input answers one read: the editor and the console take it
// whole and then Enter, any other read its first key (Enter for an empty
// line); a line that begins with * is Escape, the menu's key.
void TextMachine::takeLine() {
    promptForRead();
    std::string line;
    if (!std::getline(in_, line)) {
        if (midLine_) out_ << '\n' << std::flush;
        midLine_ = false;
        throw WindowClosed{};
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A terminal echoes what is typed; any other input is echoed here.
    if (settings_.echo) out_ << line << '\n' << std::flush;
    midLine_ = false;
    std::string bytes = utf8ToCp437(line);
    if (!bytes.empty() && bytes[0] == '*') {
        typed_.push_back(27);
    } else if (read_ != Read::Line && read_ != Read::Console) {
        typed_.push_back(bytes.empty() ? 13 : static_cast<std::uint8_t>(bytes[0]));
    } else {
        typed_.insert(typed_.end(), bytes.begin(), bytes.end());
        typed_.push_back(13);
    }
}

int TextMachine::waitKeyboardKey() {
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
    settings.english = request.english;
    return std::make_unique<TextMachine>(std::move(request.keys), std::cin, std::cout, settings);
}

}  // namespace platform
