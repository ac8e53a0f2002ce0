// The stock answers, and the random numbers the rooms draw.
#pragma once

void replyEmptyLine();
void replyNoWords();
void replyUnknown();
int randomBetween(int low, int high);
