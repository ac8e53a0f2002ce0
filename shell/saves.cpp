#include "shell/saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "core/game_menu.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/resume.h"
#include "core/state.h"
#include "core/transcript.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/picture.h"
#include "world/help.h"
#include "world/room.h"

namespace saves {

namespace {

using K = SaveRefusal::Kind;

// Enough to walk back through a long stretch of play; each point is the
// state and one packed screen, some twenty kilobytes.
constexpr std::size_t HistoryDepth = 128;

std::string saveFolder;
// One undo point per prompt reached, the newest last.
std::deque<Snapshot> history;
// True from the moment a prompt's point is taken until its line is entered.
bool atPrompt = false;
std::optional<Snapshot> pending;
// What the message line says once the pending snapshot is back.
std::string pendingReply;
// Set at the first failed automatic save and not cleared again: a full disk gives one line, not
// one per prompt, though each prompt still tries to write.
bool autosaveWarned = false;

bool placeExists(int room) { return static_cast<bool>(roomRoutine(room)); }

// The part of the world a room belongs to, for the slot list.
std::string placeName(int room) { return help::regionOf(room); }

// bytes is set only on success. Missing has a kind of its own because offerResume passes over it
// in silence and slotLine shows it as LIBRE.
std::optional<SaveRefusal> readBytes(const std::string& path, std::string& bytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return refusal(K::Missing, path);
        return refusal(K::Unreadable, path + ": " + std::strerror(errno));
    }
    // Opening a folder for reading can succeed on Linux, so the open alone would not catch it.
    if (S_ISDIR(info.st_mode)) return refusal(K::Unreadable, path + ": a folder");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in || in.bad()) return refusal(K::Unreadable, path);
    bytes = ss.str();
    return std::nullopt;
}

// The folder and its parents, created with the player's own permissions.
bool makeFolder(const std::string& path) {
    // Each prefix that ends before a slash is made in turn: "/a/b" gives "/a", then "/a/b".
    // Starting at 1 keeps a leading slash from giving an empty name.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // mkdir also answers EEXIST when a plain file has the name, so this test decides whether a
    // folder is there.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A new file beside the old one, flushed to the disk, then renamed over it:
// whenever the game is stopped, the slot holds the old save or the new one.
std::optional<SaveRefusal> writeWhole(const std::string& path, const std::string& bytes) {
    if (!makeFolder(saveFolder)) return refusal(K::WriteFailed, saveFolder + ": " + std::strerror(errno));
    std::string why = platform::writeReplacing(path, bytes, 0600);
    if (!why.empty()) return refusal(K::WriteFailed, path + ": " + why);
    return std::nullopt;
}

void refused(const SaveRefusal& why) { transcript::menu("refused", shown(why.reply)); }

// At each prompt, before the line is read: an undo point, and the
// automatic slot.
void promptReached() {
    // Cleared first, so that a waiting riddle, which takes no undo point, does not keep the flag
    // of an earlier prompt.
    atPrompt = false;
    if (riddleWaiting()) return;
    history.push_back(takeSnapshot());
    if (history.size() > HistoryDepth) history.pop_front();
    atPrompt = true;
    if (saveFolder.empty()) return;
    if (auto why = writeSlot(0, history.back()); why && !autosaveWarned) {
        std::cerr << "borivel: the automatic save " << why->detail << "\n";
        autosaveWarned = true;
    }
}

void promptLeft() { atPrompt = false; }

// The prompt that undo goes back to: the one before this prompt, or from a
// waiting end screen the prompt of the fatal command.
std::optional<Snapshot> takeUndoTarget() {
    // At a prompt the newest point is that prompt itself: with P1, P2, P3, P3 is dropped and P2
    // returned, leaving P1. Once the line is entered, the newest point is the one before the
    // running command, so one is enough. Too short a history is left as it was.
    std::size_t needed = atPrompt ? 2 : 1;
    if (history.size() < needed) return std::nullopt;
    if (atPrompt) history.pop_back();
    Snapshot target = std::move(history.back());
    // The room's prompt takes it again when the game comes back there.
    history.pop_back();
    return target;
}

std::string slotLine(int slot) {
    std::string line = std::to_string(slot) + (slot == 0 ? " AUTO " : " ");
    Snapshot s;
    auto why = readSlot(slot, s);
    // The line is drawn as it stands: its words are put in the game's language here.
    if (why) return line + shown(why->kind == K::Missing ? "LIBRE" : "ILLISIBLE");
    std::time_t t = static_cast<std::time_t>(s.savedAt);
    std::tm local{};
    localtime_r(&t, &local);
    char when[32];
    std::strftime(when, sizeof when, "%d/%m/%y %H:%M", &local);
    return line + when + " " + shown(placeName(s.room));
}

// The slot page: a digit from first to 9, or -1 to go back to the menu.
int chooseSlot(const char* title, int first) {
    std::vector<MenuLine> lines;
    for (int slot = first; slot <= 9; ++slot) lines.push_back({slotLine(slot), White});
    lines.push_back({"ECHAP  RETOUR", LightMagenta});
    drawMenuPage(title, lines);
    int key = readKeyUpper();
    // With first at 1, the key 0 gives -1 as Escape does, which keeps the player from saving over
    // the automatic slot.
    return key >= '0' + first && key <= '9' ? key - '0' : -1;
}

void drawMainPage() {
    drawMenuPage("MENU DU JEU", {
                                    {"S  SAUVER LA PARTIE", White},
                                    {"C  CHARGER UNE PARTIE", White},
                                    {"A  ANNULER LA COMMANDE", White},
                                    {"N  NOUVELLE PARTIE", White},
                                    {"Q  QUITTER LE JEU", White},
                                    {"I  INDICES", White},
                                    {"", White},
                                    {"ECHAP  RETOUR AU JEU", LightMagenta},
                                });
}

// How many nudges of each puzzle the player has asked for.
std::map<const help::Puzzle*, int> nudgesShown;

// The hint page: the puzzle the player is at, and its nudges so far, one
// more each time I is pressed. True when the player goes back to the game.
bool hintPage() {
    const help::Puzzle* puzzle = help::offered();
    for (;;) {
        std::vector<MenuLine> lines;
        if (!puzzle) {
            lines.push_back({"PLUS RIEN A TROUVER : BRAVO !", White});
        } else {
            int& shown = nudgesShown[puzzle];
            shown = std::min(shown + 1, 3);
            // A puzzle of another part of the world says where it is.
            const help::Words words = help::wordsOf(*puzzle);
            std::string title = words.title;
            if (puzzle->region != help::regionOf(currentRoom)) title = ::shown(puzzle->region) + " : " + title;
            bool first = true;
            for (const std::string& line : wrapWords(title, 37)) {
                lines.push_back({line, LightCyan, title, !first});
                first = false;
            }
            const std::string nudges[] = {words.nudge, words.plainer, help::commandNudge(*puzzle)};
            // Cut to the page's width; heard whole, one nudge a line.
            for (int n = 0; n < shown; ++n) {
                bool first = true;
                for (const std::string& line : wrapWords(nudges[n], 34)) {
                    std::string number = std::to_string(n + 1) + ". ";
                    lines.push_back({(first ? number : "   ") + line, White, number + nudges[n], !first});
                    first = false;
                }
            }
        }
        std::string footer = puzzle && nudgesShown[puzzle] < 3 ? "I  INDICE SUIVANT   " : "";
        // The footer's two parts find their English apart.
        drawScreenPage("INDICES", lines, ::shown(footer) + ::shown("ENTREE  RETOUR AU JEU"));
        int key = readKeyUpper();
        if (key == 13 || key == 27) return true;
        if (key != 'I' || !puzzle) return false;
    }
}

enum class Outcome { Back, Restore, NewGame, Quit };

void gameMenu(MenuFrom /*from*/) {
    transcript::menu("menu");
    Outcome outcome = Outcome::Back;
    std::string reply;
    {
        MenuCover cover;
        for (bool open = true; open;) {
            drawMainPage();
            switch (menuKeyMeaning(readKeyUpper())) {
            case 27: open = false; break;
            case 'S': {
                int slot = chooseSlot("SAUVER DANS QUEL NUMERO ?", 1);
                if (slot < 0) break;
                open = false;
                std::optional<SaveRefusal> why = refusal(K::WriteFailed, "no prompt yet");
                if (!history.empty()) why = writeSlot(slot, history.back());
                if (why) {
                    refused(*why);
                    reply = why->reply;
                } else {
                    transcript::menu("saved", std::to_string(slot));
                    reply = filledIn("PARTIE SAUVEE AU NUMERO #...", std::to_string(slot));
                }
                break;
            }
            case 'C': {
                int slot = chooseSlot("CHARGER QUEL NUMERO ?", 0);
                if (slot < 0) break;
                open = false;
                Snapshot loaded;
                if (auto why = readSlot(slot, loaded)) {
                    refused(*why);
                    reply = why->reply;
                    break;
                }
                transcript::menu("loaded", std::to_string(slot));
                history.clear();
                pending = std::move(loaded);
                pendingReply = filledIn("PARTIE DU NUMERO # CHARGEE...", std::to_string(slot));
                outcome = Outcome::Restore;
                break;
            }
            case 'A':
                open = false;
                if ((pending = takeUndoTarget())) {
                    transcript::menu("undone");
                    pendingReply = "DERNIERE COMMANDE ANNULEE...";
                    outcome = Outcome::Restore;
                } else {
                    reply = "RIEN A ANNULER...";
                    transcript::menu("refused", ::shown(reply));
                }
                break;
            case 'N':
                drawMenuPage("NOUVELLE PARTIE ?", {{"O  OUI, TOUT RECOMMENCER", White},
                                                   {"AUTRE TOUCHE  NON", LightMagenta}});
                if (menuKeyMeaning(readKeyUpper()) == 'O') {
                    transcript::menu("new");
                    outcome = Outcome::NewGame;
                    open = false;
                }
                break;
            case 'Q': outcome = Outcome::Quit; open = false; break;
            case 'I': {
                // The page covers the whole screen: its words need the room.
                MenuCover page(MenuCover::WholeScreen);
                open = !hintPage();
                break;
            }
            default: platform::machine().bell(); break;
            }
        }
    }
    switch (outcome) {
    case Outcome::Back:
        if (!reply.empty()) printLine(1, reply);
        return;
    case Outcome::Restore: throw BackToPrompt{};
    case Outcome::NewGame: throw StartAgain{};
    case Outcome::Quit:
        if (extraPictures) {
            showPicture("C0150", 75, 2);
            waitKey();
        }
        throw QuitGame{};
    }
}

}  // namespace

void setFolder(const std::string& f) { saveFolder = f; }
const std::string& folder() { return saveFolder; }

// A relative XDG_DATA_HOME is passed over in favour of HOME. With neither, the result is empty,
// which as a folder means no slots.
std::string defaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::string(data) + "/borivel/saves";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/borivel/saves";
    return {};
}

void install() {
    openGameMenu = gameMenu;
    reachedPrompt = promptReached;
    leftPrompt = promptLeft;
}

// The snapshot comes by value, so the time stamp does not reach the history's own point. It is the
// time of writing, not of the prompt.
std::optional<SaveRefusal> writeSlot(int slot, Snapshot snapshot) {
    if (saveFolder.empty()) return refusal(K::NoFolder);
    snapshot.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    return writeWhole(slotPath(slot), encodeSave(snapshot));
}

// Checks nothing: with an empty folder, slot 3 would be "/slot3.sav" at the root, so the functions
// here test saveFolder before they use it.
std::string slotPath(int slot) { return saveFolder + "/slot" + std::to_string(slot) + ".sav"; }

std::optional<SaveRefusal> readFile(const std::string& path, Snapshot& out) {
    std::string bytes;
    if (auto why = readBytes(path, bytes)) return why;
    return decodeSave(bytes, out, placeExists);
}

std::optional<SaveRefusal> readSlot(int slot, Snapshot& out) {
    if (saveFolder.empty()) return refusal(K::NoFolder);
    return readFile(slotPath(slot), out);
}

void restore(const Snapshot& snapshot, bool keepHistory) {
    if (!keepHistory) history.clear();
    applySnapshot(snapshot);
    // Every prompt is on the game's layout.
    messageAreaShown = true;
    atPrompt = false;
    resumeAtPrompt = true;
    retellScreen();
}

void restorePending() {
    if (!pending) return;
    restore(*pending, true);
    pending.reset();
    // The menu says what it did, on the screen it came back to.
    if (!pendingReply.empty()) printLine(1, pendingReply);
    pendingReply.clear();
}

void forgetHistory() {
    history.clear();
    atPrompt = false;
}

bool offerResume() {
    if (saveFolder.empty()) return false;
    Snapshot s;
    auto why = readSlot(0, s);
    if (why && why->kind == K::Missing) return false;
    if (why) {
        std::string aside = slotPath(0) + ".refused";
        std::rename(slotPath(0).c_str(), aside.c_str());
        std::cerr << "borivel: the automatic save was set aside as '" << aside << "': " << why->detail << "\n";
        return false;
    }
    transcript::menu("resume?");
    clearScreen();
    std::string place = slotLine(0).substr(7);
    drawQuestionScreen({"UNE PARTIE EST EN COURS :", place, "", "LA REPRENDRE ? (O/N)"});
    if (menuKeyMeaning(readKeyUpper()) != 'O') {
        clearScreen();
        return false;
    }
    transcript::menu("resumed");
    restore(s);
    return true;
}

// A game that ends in another way keeps its slot, so that offerResume can bring it back.
void gameEnded(bool won) {
    if (won && !saveFolder.empty()) unlink(slotPath(0).c_str());
}

}  // namespace saves
