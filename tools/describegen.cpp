// Gathers the words of every picture into a table compiled into the game:
//     describegen OUT.inc SOURCE...
// Each SOURCE is a picture source (art/<region>/<name>.pic), whose crop line
// gives the picture's place and size, or a region's descriptions.txt, whose
// lines are a picture's name, a blank and its words; a line that begins with
// a blank goes on the line before it, and # starts a comment line.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// One picture, joined from two sources that may come in either order: the crop line fills the
// numbers, the descriptions fill the words.
struct Picture {
    // A width of 0 is taken in main to mean that no picture source was read for this name.
    int x = 0, y = 0, width = 0, height = 0;
    std::string words;
    // File and line of the words, for messages; empty as long as the picture has none.
    std::string wordsFrom;
};

// Names are compared in lower case, so C0650.pic and a description of c0650 meet in one entry. The
// cast to unsigned char is needed because tolower is undefined for negative values.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Returns false so that a caller can report and give up in one return statement.
bool fail(const std::string& message) {
    std::cerr << "describegen: " << message << "\n";
    return false;
}

bool readSource(const std::filesystem::path& path, std::map<std::string, Picture>& pictures) {
    std::ifstream in(path);
    if (!in) return fail("cannot read " + path.string());
    std::string line;
    if (path.extension() == ".pic") {
        Picture& p = pictures[lower(path.stem().string())];
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string first;
            // The first crop line with four numbers ends the reading; the drawing commands are of
            // no interest here.
            if (words >> first && first == "crop" && words >> p.x >> p.y >> p.width >> p.height) return true;
        }
        return fail(path.string() + ": no crop line");
    }
    // Points at the words that a continued line extends. It stays valid while names are added,
    // because a std::map does not move its entries.
    std::string* last = nullptr;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = path.string() + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines leave last alone, so a continued line may follow a comment.
        if (trim(line).empty() || line[0] == '#') continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (!last) return fail(where + ": a continued line with nothing before it");
            // "c1 a lake" followed by "   at dusk" gives "a lake at dusk", whatever the
            // indentation.
            last->append(1, ' ').append(trim(line));
            continue;
        }
        std::size_t blank = line.find_first_of(" \t");
        if (blank == std::string::npos) return fail(where + ": a picture name without words");
        std::string name = lower(line.substr(0, blank));
        Picture& p = pictures[name];
        if (!p.wordsFrom.empty()) return fail(where + ": " + name + " already has words at " + p.wordsFrom);
        p.wordsFrom = where;
        p.words = trim(line.substr(blank));
        last = &p.words;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: describegen OUT.inc SOURCE...\n";
        return 1;
    }
    // The map sorts by name, so the table does not depend on the order of the arguments.
    std::map<std::string, Picture> pictures;
    for (int i = 2; i < argc; ++i)
        if (!readSource(argv[i], pictures)) return 1;
    std::ostringstream out;
    out << "// Made by describegen from the picture sources and their descriptions.\n";
    for (const auto& [name, p] : pictures) {
        // Checked after all sources are read, since words may come before their picture.
        if (p.width == 0 && !p.wordsFrom.empty()) {
            std::cerr << "describegen: " << p.wordsFrom << ": no picture " << name << "\n";
            return 1;
        }
        // The words go into a raw string literal that ends at these three characters.
        if (p.words.find(")~\"") != std::string::npos) {
            std::cerr << "describegen: " << p.wordsFrom << ": the words hold )~\"\n";
            return 1;
        }
        out << "{\"" << name << "\", " << p.x << ", " << p.y << ", " << p.width << ", " << p.height << ", R\"~("
            << p.words << ")~\"},\n";
    }
    // The output is opened after all checks, so a rejected source leaves the old table as it was.
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    if (!(file << out.str())) {
        std::cerr << "describegen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
