// The commands that mean the same in every room. Q among them opens the
// fake DOS prompt.
#pragma once
#include "parser/dos_prompt.h"

void globalCommands();
void candleOn();
void candleOff();
