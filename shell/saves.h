// Saved games, the automatic slot, undo and the game menu: what the shell
// keeps of the game between two prompts and between two runs.
#pragma once
#include <optional>
#include <string>

#include "core/save_file.h"

namespace saves {

// Thrown out of the menu to the game's main loop: the pending snapshot is
// put back and the room runs again from its prompt.
struct BackToPrompt {};
// Thrown out of the menu: a new game at the title screens.
struct StartAgain {};
// Thrown out of the menu: the game ends as QUITTER JEU ends it.
struct QuitGame {};

// The folder of the slots; empty: nothing is saved or loaded from slots.
void setFolder(const std::string& folder);
const std::string& folder();
// Takes the folder for this game, for as long as it runs: a lock, so that two
// games never write their automatic saves over each other, and the slots'
// temporary files that a killed game left are removed. InUse: another game
// holds it; NotAFolder: the path is a file. Held otherwise (a folder that
// cannot be made is told by the first save).
enum class Claim { Held, InUse, NotAFolder };
Claim claimFolder();
// The default folder of a window played from the keyboard.
std::string defaultFolder();

// Connects the menu and the prompt to the game.
void install();

// Reads a slot (0 to 9) or a file.
std::optional<SaveRefusal> readSlot(int slot, Snapshot& out);
std::optional<SaveRefusal> readFile(const std::string& path, Snapshot& out);
// The slot's file.
std::string slotPath(int slot);
// Writes a slot as a new file, flushed and renamed over the old one.
std::optional<SaveRefusal> writeSlot(int slot, Snapshot snapshot);

// Puts back the pending snapshot (after BackToPrompt) or the given one
// (a load from the command line, a resume): the room then runs from its
// prompt without its entry.
void restorePending();
void restore(const Snapshot& snapshot, bool keepHistory = false);
// A fresh game: no undo history.
void forgetHistory();

// Before the title screens: when slot 0 holds a game, asks whether to go on
// with it; true when it was restored. A slot 0 that would be refused is set
// aside with one line on standard error.
bool offerResume();

// At the end of a run: a won game clears the automatic slot.
void gameEnded(bool won);

}  // namespace saves
