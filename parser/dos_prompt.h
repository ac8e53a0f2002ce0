// The fake DOS prompt, which hides the game until its passphrase is typed.
#pragma once
#include <string>

void fakeDosPrompt();
// The word that ends the fake DOS prompt (a setting; "ZEPHUKI" unless changed).
void setPassphrase(const std::string& word);
const std::string& passphrase();
