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
    const char* menuEscape;     // said after the menu's line of Esc
    const char* escapeLine;     // how that line begins
    const char* luggage;        // said after the luggage search's keys
    const char* keepLine;       // the line of the key that keeps
    const char* carryNothing;
    const char* carrying;
    const char* onlyGoesOn[2];  // around the line typed at a pause
    const char* firstLetter;    // followed by the letter and ".)"
};

constexpr Lines french = {"Sorties : ", {"nord", "sud", "est", "ouest"}, "aucune", "Objet perdu : ", "Objet : ",
                          "Partie sauvée dans la case ", "Partie chargée : ", "Dernière commande annulée.",
                          "Partie reprise.", "Et maintenant ? ", "(O/N) ", "(Entrée) ", "(Votre choix) ",
                          "(Une touche) ", "(Échap : une ligne qui commence par *.)", "ECHAP ",
                          "(À chaque objet, une ligne : O pour le garder, N pour le jeter ; puis, à (Entrée), une ligne vide.)",
                          "O = ", "Vous ne portez rien.", "Vous portez :",
                          {"(La ligne « ", " » n'a servi qu'à continuer : après (Entrée), une ligne vide suffit.)"},
                          "(Seule la première lettre compte ici : "};
constexpr Lines english = {"Exits: ", {"north", "south", "east", "west"}, "none", "Object lost: ", "Object: ",
                           "Game saved in slot ", "Game loaded: ", "Last command undone.", "Game resumed.",
                           "What now ? ", "(Y/N) ", "(Enter) ", "(Your choice) ", "(A key) ",
                           "(Esc: a line that begins with *.)", "ESC ",
                           "(For each object, one line: Y to keep it, N to throw it away; then, at (Enter), an empty line.)",
                           "Y = ", "You carry nothing.", "You carry:",
                           {"(The line \"", "\" only went on with the text: after (Enter), an empty line will do.)"},
                           "(Only the first letter counts here: "};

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
        say(exitsLine(linesOf(settings_.english), exits_));
    }
    exitsToldInRoom_ = true;
}

// What the pictures say, as they come: an object on the panel once, the
// picture area's pictures when new or when a room starts, and an object
// that a bar took away; in the game's language.
void TextMachine::hearPicture(const GameEvent& e) {
    if (retell_) return;  // told whole at the prompt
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
        // The menu names Esc, which a line cannot hold.
        if (e.text.starts_with(linesOf(settings_.english).escapeLine)) say(linesOf(settings_.english).menuEscape);
        // A list of questions that the game explains by its keys (the
        // luggage search): the words say which line answers what.
        if (e.text.starts_with("N = ") && sinceRead_.find(linesOf(settings_.english).keepLine) != std::string::npos)
            say(linesOf(settings_.english).luggage);
        break;
    case K::Object:
        iconless_.emplace_back(e.text);
        if (!retell_) say(linesOf(settings_.english).object + iconless_.back(), Tone::Object);
        break;
    case K::Menu:
        // The menu's save, load and undo say so on the message line; a resume
        // has no line of its own.
        if (e.text == "resumed") say(linesOf(settings_.english).resumed);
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
        if (p.inPanel() && *p.picture->words) carried.push_back(wordsOf(*p.picture, settings_.english));
    carried.insert(carried.end(), iconless_.begin(), iconless_.end());
    const Lines& lines = linesOf(settings_.english);
    if (carried.empty()) return say(lines.carryNothing, Tone::Object);
    say(lines.carrying, Tone::Object);
    for (const std::string& object : carried) say("  " + object, Tone::Object);
}

// What a seeing player has before him: the picture, the exits, the panel.
void TextMachine::sayRoom() {
    std::string words = scene().describe(settings_.english);
    if (!words.empty()) say(words, Tone::Picture);
    exitsSaid_ = exits_;
    exitsDue_ = false;
    say(exitsLine(linesOf(settings_.english), exits_));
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
    const Lines& lines = linesOf(settings_.english);
    if (read_ == Read::Console) {
        // The console's writes since the last line, its prompt last.
        std::string last = console_.empty() ? std::string() : console_.back();
        if (!console_.empty()) console_.pop_back();
        for (const std::string& written : console_)
            if (!blank(written)) say(cp437ToUtf8(written));
        console_.clear();
        prompt(cp437ToUtf8(last));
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
        say(linesOf(settings_.english).onlyGoesOn[0] + shown(bytes.substr(0, 40)) + linesOf(settings_.english).onlyGoesOn[1]);
    else if (command && !whole && bytes.size() > 1)
        say(linesOf(settings_.english).firstLetter + shown(bytes.substr(0, 1)) + ".)");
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
    settings.english = request.english;
    // Standard input read where a signal can end the wait.
    static DescriptorInput standardInput(STDIN_FILENO);
    static std::istream in(&standardInput);
    return std::make_unique<TextMachine>(std::move(request.keys), in, std::cout, settings);
}

}  // namespace platform
