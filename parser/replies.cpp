/*
 * Prints the stock answers for lines that gave the rooms nothing to act on, two of them drawn at
 * random from six texts.
 */
#include "parser/replies.h"

#include "platform/random.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/state.h"

// Both ends can come up: for 1 and 6 it asks for one of six values and adds 1. A reversed range
// gives low without a draw.
int randomBetween(int low, int high) {
    if (high < low) return low;
    return low + platform::randomBelow(high - low + 1);
}

void replyEmptyLine() {
    static const char* const texts[] = {
        "PARLEZ PLUS FORT, JE N'ENTENDS RIEN !", "ARTICULEZ BON SANG !",
        "VOUS ETES APHONE ?",                   "VOUS AVEZ PERDU VOTRE LANGUE ?",
        "RETIREZ VOS DOIGTS DE VOTRE NEZ !",    "ALLO ! ALLO !"};
    int n = randomBetween(1, 6);
    platform::screen().moveTo(0, 177);
    printLine(1, texts[n - 1]);
}

void replyNoWords() {
    static const char* const texts[] = {"JE NE VOUS COMPRENDS PAS !", "NO COPRENDO SENOR !",
                                        "EN VOILA UN CHARABIA !",     "HEIN ?",
                                        "PARDON ?",                   "PLAIT-IL ?"};
    int n = randomBetween(1, 6);
    platform::screen().moveTo(0, 177);
    printLine(1, texts[n - 1]);
    // The parser leaves a lone blank here when it found neither verb nor noun.
    commandText.clear();
}

void replyUnknown() {
    if (verbWord.empty() && interjectionReply.empty())
        printLine(1, "JE NE CONNAIS PAS LE VERBE...");
    else
        printLine(1, verbReply);
}
