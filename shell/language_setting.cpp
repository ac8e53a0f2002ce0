/*
 * Keeps one word in a small file below the user's configuration folder; when the environment names
 * no home, file() and read() give an empty string and write() does nothing.
 */
#include "shell/language_setting.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace languageSetting {

namespace {
std::string folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, and HOME is tried next.
    if (config && *config == '/') return std::string(config) + "/borivel";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/borivel";
    return {};
}
}  // namespace

std::string file() {
    const std::string f = folder();
    return f.empty() ? f : f + "/language";
}

std::string read() {
    const std::string path = file();
    if (path.empty()) return {};
    std::ifstream in(path);
    // A missing file leaves this empty, which ends as no choice, just as an unknown word does.
    std::string word;
    in >> word;
    return word == "fr" || word == "en" ? word : std::string();
}

void write(std::string_view language) {
    const std::string f = folder();
    if (f.empty()) return;
    // The folder and its parent, as the saves' folder is made.
    const std::size_t slash = f.rfind('/');
    if (slash != std::string::npos && slash > 0) ::mkdir(f.substr(0, slash).c_str(), 0755);
    ::mkdir(f.c_str(), 0755);
    std::ofstream out(file(), std::ios::trunc);
    out << language << "\n";
}

}  // namespace languageSetting
