// The movement check and the stock answers.
#pragma once

void movementCheck();
void replyEmptyLine();
void replyNoWords();
void replyUnknown();
int randomBetween(int low, int high);
