// The rules that hold in every room: how a typed line becomes a command
// for the room, the insult that brings the tribunal, the move refused by
// a closed way or a flame left burning, and the commands that mean the
// same everywhere (Q among them opens the fake DOS prompt).
#pragma once
#include "core/state.h"
#include "parser/command.h"

// The command read of every room: the prompt, the line, and everything that
// the line does before the room hears it. The room answers what is left.
Command readCommand();
// The same for a line already in typedLine.
void understandTypedLine();

// The small key has no icon on the panel: the front ends that tell the
// panel in words hear of it by a note of its own.
void noteSmallKey();

// The candle lit or blown out; true when that answered the command.
bool candleOn();
bool candleOff();

// The psychiatrist's riddle waits for its answer: Esc keeps its bell there,
// and this prompt is no place to come back to.
bool riddleWaiting();

// Where a game starts, and a start state that names no room.
constexpr Place FirstRoom = LivingRoom;
