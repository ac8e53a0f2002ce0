// The pictures where the code draws them: every overlay and icon is cut from
// its scene at the very place the game puts it, and no two objects that the
// player can hold at once damage each other's icon on the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "screen/inventory.h"
#include "screen/picture.h"

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using Place = std::pair<int, int>;

// A picture name in quotes at text[at]: a letter c, p or i and four digits.
bool quotedNameAt(const std::string& text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '"' || text[at + 6] != '"') return false;
    if (!std::strchr("cpiCPI", text[at + 1])) return false;
    return std::all_of(text.begin() + static_cast<long>(at) + 2, text.begin() + static_cast<long>(at) + 6,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Reads ", X, Y" after a quoted name (or the picture area's own corner,
// ", PictureX, PictureY"); false when the place is not given there.
bool placeAfter(const std::string& text, std::size_t at, Place& place) {
    const std::string rest = text.substr(at, 30);
    if (rest.rfind(", PictureX, PictureY", 0) == 0) {
        place = {PictureX, PictureY};
        return true;
    }
    std::istringstream words(rest);
    char comma1 = 0, comma2 = 0;
    return static_cast<bool>(words >> comma1 >> place.first >> comma2 >> place.second) && comma1 == ',' &&
           comma2 == ',';
}

// Every place where the game's code draws each picture: the calls of
// showPicture with a place in numbers (a choice of two names included), the
// rows of the tables that pair a picture with its place (the item table, the
// phials), and the rooms' backgrounds, drawn in the picture area.
std::map<std::string, std::set<Place>> placesInCode() {
    std::map<std::string, std::set<Place>> places;
    for (const char* dir : {"shell", "screen", "parser", "world"}) {
        fs::path root = fs::path(BORIVEL_SOURCE_DIR) / dir;
        if (!fs::is_directory(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".cpp") continue;
            const std::string text = readText(e.path());
            std::vector<std::string> pending;  // the first choice of "a ? b : c", X, Y
            for (std::size_t at = 0; at < text.size(); ++at) {
                if (!quotedNameAt(text, at)) continue;
                pending.push_back(lower(text.substr(at + 1, 5)));
                Place place;
                const std::size_t next = text.find_first_not_of(" \t\n", at + 7);
                if (placeAfter(text, at + 7, place))
                    for (const std::string& name : pending) places[name].insert(place);
                else if (text.compare(at >= 14 ? at - 14 : 0, 13, ".background =") == 0)
                    places[pending.back()].insert({PictureX, PictureY});  // a room's own picture
                if (next == std::string::npos || text[next] != ':') pending.clear();
                at += 6;
            }
        }
    }
    return places;
}

// The crop of each source and the other places it declares with "also".
std::map<std::string, std::set<Place>> placesInSources() {
    std::map<std::string, std::set<Place>> places;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / "art")) {
        if (e.path().extension() != ".pic") continue;
        std::istringstream lines(readText(e.path()));
        std::string line, word;
        std::set<Place> at;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            int x = 0, y = 0;
            if ((words >> word) && (word == "crop" || word == "also") && (words >> x >> y)) at.insert({x, y});
        }
        places[lower(e.path().stem().string())] = at;
    }
    return places;
}

struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    int at(int col, int row) const { return pixels[static_cast<std::size_t>(row) * width + col]; }
};

Icon loadIcon(const std::string& name) {
    Icon icon;
    const std::string text = readText(fs::path(BORIVEL_PICTURES_DIR) / (name + ".cds"));
    const std::vector<std::uint8_t> file(text.begin(), text.end());
    std::vector<std::uint8_t> block;
    if (expandPicture(file, block).status != 0) return icon;
    icon.width = blockWidth(block);
    icon.height = blockHeight(block);
    icon.pixels = unpackBlock(block);
    return icon;
}

struct Rect {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// An object on the panel: its icon, where it is drawn, and every bar of
// colour 2 with which the game takes it away. Icons of one object (the
// bottle by what it holds, the envelope and its annex, the treasure's two
// pieces, the pendulum black then scratched) share its name.
struct Carried {
    std::string object;
    std::string icon;
    int x, y;
    std::vector<Rect> erased;
};

std::string objectOf(const ItemIcon& i) {
    switch (i.item) {
    case EmptyBottle: case BottleOfAlcohol: case BottleOfMilk: return "bouteille";
    case Letter: case AnnexIcon: return "lettre";
    case TreasureCoins: case TreasureTape: return "tresor";
    case Pendulum: return "balancier";
    case Suitcase: return "valise";
    case AcidPhial: return "acide";
    case BluePhial: return "fiole_bleue";
    case RedPhial: return "fiole_rouge";
    case GreenPhial: return "fiole_verte";
    case BlackPhial: return "fiole_noire";
    case Rope: return "corde";
    default: return lower(i.picture);
    }
}

const std::vector<Carried>& carriedObjects() {
    static const std::vector<Carried> objects = [] {
        std::vector<Carried> all;
        for (const ItemIcon& i : itemIcons()) {
            const Box& e = i.erase;
            all.push_back({objectOf(i), lower(i.picture), i.x, i.y, {{e.x1, e.y1, e.x2, e.y2}}});
            // The scratched pendulum is drawn over the black one, at its place.
            if (i.item == Pendulum) all.push_back({"balancier", "i1503", i.x, i.y, all.back().erased});
        }
        return all;
    }();
    return objects;
}

// The bar that takes the four phials away together when the player leaves the hut.
struct Sweep {
    Rect bar;
    std::set<std::string> objects;
};
const std::vector<Sweep> sweeps = {
    {{28, 3, 50, 32}, {"fiole_bleue", "fiole_rouge", "fiole_verte", "fiole_noire"}},
};

// Objects that no game holds at once, and why.
bool neverTogether(const std::string& a, const std::string& b) {
    static const std::set<std::string> hut = {"fiole_bleue", "fiole_rouge", "fiole_verte", "fiole_noire"};
    static const std::set<std::string> beyondCustoms = {"fiole_bleue", "fiole_rouge", "fiole_verte",
                                                        "fiole_noire", "acide", "tresor"};
    auto pair = [&](auto inFirst, auto inSecond) { return (inFirst(a) && inSecond(b)) || (inFirst(b) && inSecond(a)); };
    auto is = [](const char* name) { return [name](const std::string& s) { return s == name; }; };
    auto in = [](const std::set<std::string>& set) { return [&set](const std::string& s) { return set.count(s) > 0; }; };
    // The suitcase never passes customs, and all these are found beyond it.
    if (pair(is("valise"), in(beyondCustoms))) return true;
    // The phials stay in the hut, and the way on to the volcano needs the
    // blue philtre drunk there, after which they are gone for good: the
    // acid, the treasure and the pendulum (whose key the sorcerer frees
    // later) are never held with one.
    static const std::set<std::string> later = {"acide", "tresor", "balancier"};
    return pair(in(hut), in(later));
}

}  // namespace

// An overlay cut from its scene anywhere but where the game puts it shows
// the scene shifted: its edges break the lines of the background.
TEST(ArtPlaces, EveryPictureIsCutWhereTheCodeDrawsIt) {
    const auto declared = placesInSources();
    const auto drawn = placesInCode();
    // Every overlay and icon that the code names is found with its place.
    for (const char* dir : {"shell", "screen", "parser", "world"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(BORIVEL_SOURCE_DIR) / dir))
            if (e.path().extension() == ".cpp")
                for (const std::string& name : quotedPictureNames(readText(e.path())))
                    if (std::tolower(static_cast<unsigned char>(name[0])) != 'c') {
                        EXPECT_TRUE(drawn.count(lower(name))) << name << " (" << e.path().filename().string()
                                                              << "): the scan finds no place where it is drawn";
                    }
    for (const auto& [name, places] : drawn) {
        auto it = declared.find(name);
        if (it == declared.end()) continue;  // reported by the test of names
        for (const Place& p : places)
            EXPECT_TRUE(it->second.count(p)) << name << " is drawn at (" << p.first << ", " << p.second
                                             << ") but its source is not cut there";
    }
}

// Drawing an icon paints its whole rectangle, and taking an object away fills
// its bars with colour 2: neither may touch a pixel of another object's icon
// that the player may be holding at the same time.
TEST(ArtPlaces, IconsOfObjectsHeldTogetherDoNotTouch) {
    std::map<std::string, Icon> icons;
    const auto drawn = placesInCode();
    for (const Carried& c : carriedObjects()) {
        icons[c.icon] = loadIcon(c.icon);
        ASSERT_GT(icons[c.icon].width, 1) << c.icon << " is not built";
        auto at = drawn.find(c.icon);
        EXPECT_TRUE(at != drawn.end() && at->second.count({c.x, c.y}))
            << c.object << ": the code no longer draws " << c.icon << " at (" << c.x << ", " << c.y << ")";
    }
    auto covered = [&](const Carried& b, const std::vector<Rect>& covers, int& firstX, int& firstY) {
        const Icon& ib = icons[b.icon];
        int hit = 0;
        for (int row = 0; row < ib.height; ++row)
            for (int col = 0; col < ib.width; ++col) {
                const int x = b.x + col, y = b.y + row;
                if (ib.at(col, row) == 2 ||
                    std::none_of(covers.begin(), covers.end(), [&](const Rect& r) { return r.holds(x, y); }))
                    continue;
                if (hit++ == 0) firstX = x, firstY = y;
            }
        return hit;
    };
    std::vector<std::string> damaged;
    auto report = [&](const std::string& what, const Carried& b, int hit, int x, int y) {
        damaged.push_back(what + " covers " + std::to_string(hit) + " pixels of " + b.object + " (" + b.icon +
                          "), the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    };
    for (const Carried& a : carriedObjects())
        for (const Carried& b : carriedObjects()) {
            if (a.object == b.object || neverTogether(a.object, b.object)) continue;
            const Icon& ia = icons[a.icon];
            std::vector<Rect> covers = a.erased;
            covers.push_back({a.x, a.y, a.x + ia.width - 1, a.y + ia.height - 1});
            int x = 0, y = 0;
            const int hit = covered(b, covers, x, y);
            if (hit) report(a.object + " (" + a.icon + ")", b, hit, x, y);
        }
    for (const Sweep& s : sweeps)
        for (const Carried& b : carriedObjects()) {
            if (s.objects.count(b.object) ||
                std::all_of(s.objects.begin(), s.objects.end(),
                            [&](const std::string& o) { return neverTogether(o, b.object); }))
                continue;
            int x = 0, y = 0;
            if (const int hit = covered(b, {s.bar}, x, y)) report("the bar that takes " + *s.objects.begin() + " and the rest", b, hit, x, y);
        }
    std::string list;
    for (const std::string& d : damaged) list += "\n  " + d;
    EXPECT_TRUE(damaged.empty()) << list;
}

// Two icons side by side read as one object where their drawings touch:
// between the drawings of objects held together, at least one pixel of panel.
TEST(ArtPlaces, IconsOfObjectsHeldTogetherKeepAPixelOfPanelBetweenThem) {
    std::map<std::string, Icon> icons;
    for (const Carried& c : carriedObjects()) icons[c.icon] = loadIcon(c.icon);
    std::vector<std::string> close;
    for (const Carried& a : carriedObjects())
        for (const Carried& b : carriedObjects()) {
            if (a.object >= b.object || a.icon == b.icon || neverTogether(a.object, b.object)) continue;
            const Icon& ia = icons[a.icon];
            const Icon& ib = icons[b.icon];
            auto inkOfB = [&](int x, int y) {
                const int col = x - b.x, row = y - b.y;
                return col >= 0 && row >= 0 && col < ib.width && row < ib.height && ib.at(col, row) != 2;
            };
            bool found = false;
            for (int row = 0; row < ia.height && !found; ++row)
                for (int col = 0; col < ia.width && !found; ++col) {
                    if (ia.at(col, row) == 2) continue;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx)
                            if (inkOfB(a.x + col + dx, a.y + row + dy)) {
                                found = true;
                                close.push_back(a.object + " (" + a.icon + ") and " + b.object + " (" + b.icon +
                                                ") touch at (" + std::to_string(a.x + col) + ", " +
                                                std::to_string(a.y + row) + ")");
                            }
                }
        }
    std::string list;
    for (const std::string& c : close) list += "\n  " + c;
    EXPECT_TRUE(close.empty()) << list;
}

// The panel's magenta runs from x = 2 to 72 and down to y = 151, under the
// compass box (0..26, 0..26); an icon drawn within a pixel of that edge reads
// as jammed against the white frame: every icon keeps two pixels of panel
// inside the frame and below the compass.
TEST(ArtPlaces, IconsKeepTwoPixelsOfPanelInsideItsFrame) {
    std::vector<std::string> stuck;
    for (const Carried& c : carriedObjects()) {
        const Icon icon = loadIcon(c.icon);
        bool found = false;
        for (int row = 0; row < icon.height && !found; ++row)
            for (int col = 0; col < icon.width && !found; ++col) {
                if (icon.at(col, row) == 2) continue;
                const int x = c.x + col, y = c.y + row;
                if (x <= 3 || x >= 71 || y >= 150 || (x <= 28 && y <= 28) || y <= 3) {
                    found = true;
                    stuck.push_back(c.object + " (" + c.icon + ") at (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ")");
                }
            }
    }
    std::string list;
    for (const std::string& s : stuck) list += "\n  " + s;
    EXPECT_TRUE(stuck.empty()) << list;
}
