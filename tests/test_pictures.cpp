// The built pictures against the code that shows them: every name the game
// passes to showPicture or showItem has a file, each file keeps the format's
// limits, and each picture fits where the game puts it.
#include <gtest/gtest.h>

#include "harness.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screen/inventory.h"
#include "screen/picture.h"

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Built pictures by lower-case name.
const std::map<std::string, fs::path>& builtPictures() {
    static const std::map<std::string, fs::path> found = [] {
        std::map<std::string, fs::path> m;
        if (fs::is_directory(BORIVEL_PICTURES_DIR))
            for (const auto& e : fs::directory_iterator(BORIVEL_PICTURES_DIR)) {
                std::string name = lower(e.path().filename().string());
                if (name.size() > 4 && name.ends_with(".cds")) m[name.substr(0, name.size() - 4)] = e.path();
            }
        return m;
    }();
    return found;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// The decoded picture, or a failed assertion.
::testing::AssertionResult decode(const std::string& name, Picture& out) {
    auto it = builtPictures().find(name);
    if (it == builtPictures().end()) return ::testing::AssertionFailure() << name << " is not built";
    std::vector<std::uint8_t> block;
    PictureError error = expandPicture(readFile(it->second), block);
    if (error.status != 0) return ::testing::AssertionFailure() << name << ": " << error.message;
    out.width = blockWidth(block);
    out.height = blockHeight(block);
    out.pixels = unpackBlock(block);
    return ::testing::AssertionSuccess();
}

// Every picture name quoted in the game's code, with one file where it is.
std::map<std::string, std::string> namesInCode() {
    std::map<std::string, std::string> names;
    for (const char* dir : {"shell", "screen", "parser", "world"}) {
        fs::path root = fs::path(BORIVEL_SOURCE_DIR) / dir;
        if (!fs::is_directory(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            for (const std::string& name : quotedPictureNames(s))
                names.emplace(lower(name), fs::relative(e.path(), BORIVEL_SOURCE_DIR).string());
        }
    }
    for (const ItemIcon& i : itemIcons()) names.emplace(lower(i.picture), "the item table");
    for (const ItemEntry& i : overlayTable()) names.emplace(lower(i.picture), "the item table");
    return names;
}

// The places that the picture sources declare (their crop), by name.
struct Rect {
    int x1, y1, x2, y2;
};
struct Beneath {
    Rect rect;
    int colour;
};
struct Declared {
    int x = 0, y = 0;
    std::string on;
    std::vector<Rect> erase;       // "erase X1 Y1 X2 Y2": bars that take an icon away
    std::vector<Beneath> beneath;  // "beneath X1 Y1 X2 Y2 C": a colour the game paints over
    std::vector<Beneath> plates;   // "plate X1 Y1 X2 Y2 C": a frame round text on ground C
};
std::map<std::string, Declared> declaredPlaces() {
    std::map<std::string, Declared> places;
    fs::path art = fs::path(BORIVEL_SOURCE_DIR) / "art";
    if (!fs::is_directory(art)) return places;
    for (const auto& e : fs::recursive_directory_iterator(art)) {
        if (e.path().extension() != ".pic") continue;
        std::ifstream in(e.path());
        std::string line;
        Declared d;
        bool cropped = false;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            Rect r{};
            int colour = 0;
            if (word == "crop") cropped = static_cast<bool>(words >> d.x >> d.y);
            else if (word == "on") words >> d.on;
            else if (word == "erase" && words >> r.x1 >> r.y1 >> r.x2 >> r.y2) d.erase.push_back(r);
            else if (word == "beneath" && words >> r.x1 >> r.y1 >> r.x2 >> r.y2 >> colour) d.beneath.push_back({r, colour});
            else if (word == "plate" && words >> r.x1 >> r.y1 >> r.x2 >> r.y2 >> colour) d.plates.push_back({r, colour});
        }
        if (cropped) places[lower(e.path().stem().string())] = d;
    }
    return places;
}

}  // namespace

// Kept apart from the format checks: until every region has drawn its
// pictures this test lists the ones still missing.
TEST(Pictures, EveryNameTheCodeShowsHasAPicture) {
    std::vector<std::string> missing;
    // The game shows 169 pictures; the scan must find them all in the code.
    EXPECT_EQ(namesInCode().size(), 169u);
    for (const auto& [name, where] : namesInCode())
        if (!builtPictures().count(name)) missing.push_back(name + " (named in " + where + ")");
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures have no file in " << BORIVEL_PICTURES_DIR << ":"
                                 << list;
}

TEST(Pictures, EveryFileKeepsTheFormatLimits) {
    ASSERT_FALSE(builtPictures().empty()) << "no pictures in " << BORIVEL_PICTURES_DIR;
    for (const auto& [name, path] : builtPictures()) {
        std::vector<std::uint8_t> file = readFile(path);
        EXPECT_LE(file.size(), PictureBufferSize) << name;
        EXPECT_EQ(file.size() % 2, 0u) << name << " has an odd length";
        std::vector<std::uint8_t> block;
        PictureError error = expandPicture(file, block);
        ASSERT_EQ(error.status, 0) << name << ": " << error.message;
        EXPECT_LE(block.size(), PictureBufferSize) << name;
        EXPECT_EQ(compressPicture(block), file) << name << " is not in the canonical encoding";
    }
}

TEST(Pictures, CompletePicturesHaveTheSizeOfTheirPlace) {
    // Drawn at (75, 2): exactly the picture area.
    const std::set<std::string> roomSized = {
        "c0150", "c0160", "c0170", "c0200", "c0300", "c0700", "c0800", "c0900", "c1000", "c1100",
        "c1200", "c1300", "c1400", "c1500", "c1550", "c1600", "c1700", "c1800", "c1900", "c2000",
        "c2100", "c2200", "c2300", "c2400", "c2500", "c2800", "c2900", "c3000", "c3100", "c3200",
        "c3300", "c3400", "c3500", "c3600", "c3650", "c3700", "c3800", "c3900", "c4000", "c4100",
        "c4200", "c4210", "c4300", "c4400", "c4500", "c4600", "c4700", "c4800", "c4900", "c5000",
        "c5001", "c5100", "c5200", "c5300", "c5400", "c5500", "c5600", "c5700", "c5800", "c5900",
        "c6000", "c6200"};
    const std::set<std::string> fullScreen = {"c0100", "c0110", "c0120", "c0130", "c0140", "c0600", "c0650"};
    for (const auto& [built, path] : builtPictures()) {
        if (built[0] != 'c') continue;
        Picture p;
        ASSERT_TRUE(decode(built, p));
        // A picture in English (c0900e) takes the place of its French one.
        const std::string name = built.size() == 6 && built.back() == 'e' ? built.substr(0, 5) : built;
        std::string size = std::to_string(p.width) + "x" + std::to_string(p.height);
        if (roomSized.count(name)) EXPECT_EQ(size, "243x149") << name;
        else if (fullScreen.count(name)) EXPECT_EQ(size, "320x200") << name;
        else if (name == "c2600" || name == "c2700")
            EXPECT_TRUE(size == "243x149" || size == "243x150") << name << " is " << size;
        else if (name == "c0400") {
            // Put at (1, 1), above message line 1.
            EXPECT_LE(p.width, 319) << name;
            EXPECT_LE(p.height, 176) << name;
        } else ADD_FAILURE() << name << ": a complete picture that the game never puts";
    }
}

TEST(Pictures, OverlaysAndIconsFitWhereTheGamePutsThem) {
    // Places the code uses, beside those of the item table.
    std::multimap<std::string, std::pair<int, int>> places = {
        {"p0810", {129, 89}},  {"p0820", {129, 89}},  {"p0830", {270, 97}},  {"p0840", {270, 97}},
        {"p1210", {111, 41}},  {"p1220", {113, 42}},  {"p1230", {200, 27}},  {"p1310", {212, 72}},
        {"p0825", {85, 80}},   {"p1510", {153, 3}},   {"p1520", {161, 45}},  {"p2810", {139, 33}},
        {"i1301", {257, 57}},  {"i1301", {270, 65}},  {"i1502", {43, 53}},   {"i1503", {43, 53}}};
    for (const ItemIcon& i : itemIcons()) places.emplace(lower(i.picture), std::make_pair(i.x, i.y));
    for (const ItemEntry& i : overlayTable()) places.emplace(lower(i.picture), std::make_pair(i.x, i.y));
    for (const auto& [name, declared] : declaredPlaces())
        if (name[0] != 'c' && !places.count(name)) places.emplace(name, std::make_pair(declared.x, declared.y));

    for (const auto& [name, at] : places) {
        if (!builtPictures().count(name)) continue;  // reported by the test of names
        Picture p;
        ASSERT_TRUE(decode(name, p));
        auto [x, y] = at;
        int right = x + p.width - 1, bottom = y + p.height - 1;
        EXPECT_LE(right, 319) << name << " at (" << x << ", " << y << ") is never drawn: its right edge passes x = 319";
        if (x >= 75) {
            EXPECT_LE(right, 317) << name << " at (" << x << ", " << y << ") covers the frame";
            EXPECT_LE(bottom, 150) << name << " at (" << x << ", " << y << ") covers the frame";
        } else {
            EXPECT_LE(right, 72) << name << " at (" << x << ", " << y << ") leaves the panel";
            EXPECT_LE(bottom, 151) << name << " at (" << x << ", " << y << ") leaves the panel";
        }
    }
    // A source that declares a place the code also names declares the same place.
    for (const auto& [name, declared] : declaredPlaces()) {
        auto range = places.equal_range(name);
        if (range.first == range.second || name[0] == 'c') continue;
        bool known = false;
        for (auto it = range.first; it != range.second; ++it)
            known = known || (it->second.first == declared.x && it->second.second == declared.y);
        EXPECT_TRUE(known) << name << ": its source is cut at (" << declared.x << ", " << declared.y
                           << "), a place where the game does not put it";
    }
}

// Taking an object away fills a rectangle with the panel's colour 2; a pixel
// of the icon outside any of the rectangles that erase it would stay behind.
TEST(Pictures, IconsLeaveNoTraceWhenErased) {
    struct Erased {
        const char* name;
        int x, y;                 // where the icon is drawn
        std::vector<Rect> rects;  // every fill that takes it away from there
        std::string declared = "";  // or a name declared by its source
        std::string key() const { return name ? name : declared; }
    };
    const std::vector<Erased> table = {
        {"i0801", 3, 144, {{3, 144, 14, 150}}},
        {"i0802", 4, 106, {{3, 105, 20, 126}}},
        {"i0803", 3, 104, {{3, 105, 20, 126}}},  // goes with the letter
        {"i0701", 55, 130, {{55, 130, 69, 151}}},
        {"i0702", 4, 96, {{4, 96, 21, 104}}},
        {"i1201", 18, 130, {{18, 130, 30, 149}}},
        {"i1301", 3, 125, {{3, 125, 16, 133}, {3, 127, 17, 143}}},
        {"i1301", 3, 134, {{3, 134, 16, 142}, {3, 127, 17, 143}}},
        {"i1301", 257, 57, {{257, 57, 270, 65}}},
        {"i1301", 270, 65, {{270, 65, 283, 73}}},
        {"i1303", 31, 127, {{31, 127, 51, 150}}},
        {"i1901", 23, 95, {{23, 95, 48, 111}}},
        {"i1501", 23, 114, {{24, 114, 49, 127}}},
        {"i2303", 55, 105, {{55, 104, 68, 126}, {55, 105, 69, 127}}},
        {"i2001", 3, 72, {{3, 71, 16, 93}}},
        {"i2306", 3, 72, {{3, 71, 16, 93}}},
        {"i2002", 3, 72, {{3, 71, 16, 93}}},
        {"i2305", 20, 85, {{20, 85, 32, 93}}},
        {"i2304", 52, 75, {{52, 75, 70, 101}}},
        {"i2301", 32, 78, {{34, 78, 53, 94}}},
        {"i2302", 3, 40, {{3, 40, 42, 71}}},
        {"i2307", 55, 53, {{55, 53, 71, 75}}},
        {"i3201", 19, 73, {{19, 73, 35, 85}, {19, 73, 33, 85}}},
        {"i2501", 46, 37, {{47, 37, 69, 52}}},
        {"i2502", 3, 28, {{3, 28, 23, 40}}},
    };
    std::vector<Erased> all = table;
    for (const auto& [name, d] : declaredPlaces())
        if (!d.erase.empty()) all.push_back({nullptr, d.x, d.y, d.erase, name});
    for (const Erased& e : all) {
        if (!builtPictures().count(e.key())) continue;
        Picture p;
        ASSERT_TRUE(decode(e.key(), p));
        int stray = 0, firstX = -1, firstY = -1;
        for (int row = 0; row < p.height; ++row)
            for (int col = 0; col < p.width; ++col) {
                int sx = e.x + col, sy = e.y + row;
                bool erased = std::all_of(e.rects.begin(), e.rects.end(), [&](const Rect& r) {
                    return sx >= r.x1 && sx <= r.x2 && sy >= r.y1 && sy <= r.y2;
                });
                if (!erased && p.pixels[static_cast<std::size_t>(row) * p.width + col] != 2 && stray++ == 0) {
                    firstX = sx;
                    firstY = sy;
                }
            }
        EXPECT_EQ(stray, 0) << e.key() << " at (" << e.x << ", " << e.y << "): " << stray
                            << " pixels stay when it is erased, the first at (" << firstX << ", " << firstY << ")";
    }
}

// Where the game paints a fixed colour over a picture to take something away,
// the picture shows that colour beneath, so the fill reads as the thing going.
TEST(Pictures, BackgroundsShowTheColourThatTheGamePaintsOver) {
    struct Fill {
        std::string name;
        int at_x, at_y;  // where the picture is put
        Rect rect;       // screen rectangle
        int colour;
        std::string why;
    };
    std::vector<Fill> table = {
        {"c0700", 75, 2, {227, 41, 250, 57}, 0, "the TV screen, switched off"},
        {"c0700", 75, 2, {240, 78, 241, 79}, 3, "the deck's light, off"},
        {"c1200", 75, 2, {200, 28, 211, 46}, 2, "the wall behind the candle"},
        {"c1300", 75, 2, {257, 57, 270, 65}, 2, "the drawer beneath the first token"},
        {"c1300", 75, 2, {270, 65, 283, 73}, 2, "the drawer beneath the second token"},
        {"c1300", 75, 2, {214, 82, 265, 107}, 2, "the drawer beneath the passport"},
        {"c1300", 75, 2, {224, 72, 266, 81}, 2, "the drawer beneath the passport"},
    };
    for (const auto& [name, d] : declaredPlaces())
        for (const Beneath& b : d.beneath) table.push_back({name, d.x, d.y, b.rect, b.colour, "declared by its source"});
    for (const Fill& b : table) {
        if (!builtPictures().count(b.name)) continue;
        Picture p;
        ASSERT_TRUE(decode(b.name, p));
        int wrong = 0;
        for (int y = b.rect.y1; y <= b.rect.y2; ++y)
            for (int x = b.rect.x1; x <= b.rect.x2; ++x) {
                int col = x - b.at_x, row = y - b.at_y;
                ASSERT_TRUE(col >= 0 && row >= 0 && col < p.width && row < p.height) << b.name;
                wrong += p.pixels[static_cast<std::size_t>(row) * p.width + col] != b.colour;
            }
        EXPECT_EQ(wrong, 0) << b.name << ": " << b.why << " should be colour " << b.colour;
    }
}

// The candle's flame is seven pixels that the game sets white and then back
// to the panel's colour: on the icon they must be colour 2 already.
TEST(Pictures, TheCandleIconLeavesRoomForItsFlame) {
    if (!builtPictures().count("i1201")) GTEST_SKIP() << "no candle icon yet";
    Picture p;
    ASSERT_TRUE(decode("i1201", p));
    const int flame[][2] = {{25, 130}, {25, 128}, {23, 129}, {27, 131}, {27, 129}, {24, 131}, {26, 132}};
    for (const auto& f : flame) {
        int col = f[0] - 18, row = f[1] - 130;
        if (row < 0 || col >= p.width || row >= p.height) continue;
        EXPECT_EQ(p.pixels[static_cast<std::size_t>(row) * p.width + col], 2) << "flame pixel (" << f[0] << ", " << f[1] << ")";
    }
}

// A letter on the frame of its plate reads as part of the frame: between the
// text of every plate, sign and panel and its frame, a ring of the plate's
// own ground.
TEST(Pictures, TextsOnPlatesKeepClearOfTheirFrames) {
    int plates = 0;
    for (const auto& [name, d] : declaredPlaces())
        for (const Beneath& plate : d.plates) {
            if (!builtPictures().count(name)) continue;
            Picture p;
            ASSERT_TRUE(decode(name, p));
            ++plates;
            const Rect& r = plate.rect;
            auto at = [&](int x, int y) {
                return p.pixels[static_cast<std::size_t>(y - d.y) * p.width + static_cast<std::size_t>(x - d.x)];
            };
            ASSERT_TRUE(r.x1 + 1 >= d.x && r.y1 + 1 >= d.y && r.x2 - 1 < d.x + p.width && r.y2 - 1 < d.y + p.height)
                << name << ": a plate outside the picture";
            int off = 0, firstX = 0, firstY = 0;
            for (int y = r.y1 + 1; y <= r.y2 - 1; ++y)
                for (int x = r.x1 + 1; x <= r.x2 - 1; ++x) {
                    const bool ring = y == r.y1 + 1 || y == r.y2 - 1 || x == r.x1 + 1 || x == r.x2 - 1;
                    if (ring && at(x, y) != plate.colour && off++ == 0) firstX = x, firstY = y;
                }
            EXPECT_EQ(off, 0) << name << ": the plate (" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2
                              << ") has " << off << " pixels of its ring off its ground " << plate.colour
                              << ", the first at (" << firstX << ", " << firstY << ")";
        }
    EXPECT_GT(plates, 0) << "no source declares a plate";
}

// Recolouring the top of the title's letters must leave the stars between
// and inside them white: no lone cyan pixel in the band of the name.
TEST(Pictures, TheTitlesNameHasNoStrayCyan) {
    Picture p;
    ASSERT_TRUE(decode("c0100", p));
    auto at = [&](int x, int y) { return p.pixels[static_cast<std::size_t>(y) * p.width + x]; };
    int lone = 0, firstX = 0, firstY = 0;
    for (int y = 68; y <= 81; ++y)
        for (int x = 48; x <= 272; ++x) {
            if (at(x, y) != 1) continue;
            const bool joined = at(x - 1, y) == 1 || at(x + 1, y) == 1 || at(x, y - 1) == 1 || at(x, y + 1) == 1;
            if (!joined && lone++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(lone, 0) << lone << " lone cyan pixels in the title's name, the first at (" << firstX << ", " << firstY
                       << ")";
}
