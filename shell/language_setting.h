// The language that the window keeps for its next start:
// $XDG_CONFIG_HOME/borivel/language (~/.config/borivel/language when unset)
// holds "fr" or "en".
#pragma once
#include <string>
#include <string_view>

namespace languageSetting {

// "fr", "en", or "" when none was chosen (or the file says something else).
std::string read();
// Keeps the choice; a setting that cannot be written is only not kept.
void write(std::string_view language);
// The file, or "" when there is no home to keep it in.
std::string file();

}  // namespace languageSetting
