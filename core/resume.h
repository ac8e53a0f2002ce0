// Coming back to a prompt that was left (an undo, a load, a resumed game):
// the state and the screen are already restored, so the room must not run
// its entry again (no picture drawn, no greeting, no flag or hint reset);
// its loop simply reads the next command.
#pragma once

// Set by the save layer before it runs the room again; the room protocol
// skips the room's entry when it is set, and clears it.
inline bool resumeAtPrompt = false;
