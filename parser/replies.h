// The stock answers, and the random numbers the rooms draw.
#pragma once

struct Command;

void replyEmptyLine();
void replyNoWords();
// The verb's own answer to a command that no room took.
void replyUnknown(const Command& command);
int randomBetween(int low, int high);
