// The commands that mean the same in every room, and the fake DOS prompt.
#pragma once
#include <string>

void globalCommands();
void candleOn();
void candleOff();
void fakeDosPrompt();
// The word that ends the fake DOS prompt (a setting; "ZEPHUKI" unless changed).
void setPassphrase(const std::string& word);
const std::string& passphrase();
