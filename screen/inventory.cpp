#include "screen/inventory.h"

#include <iterator>

#include "screen/layout.h"
#include "screen/picture.h"

namespace {
// Icons of the panel, then the named overlays of the picture area.
const ItemEntry Items[] = {
    {"valise", "i0804", 28, 3},        {"allumettes", "i0801", 3, 144},
    {"lettre", "i0802", 4, 106},       {"annexe", "i0803", 3, 104},
    {"couteau", "i0701", 55, 130},     {"lunettes", "i0702", 4, 96},
    {"bougie", "i1201", 18, 130},      {"jeton1", "i1301", 3, 125},
    {"jeton2", "i1301", 3, 134},       {"passeport", "i1303", 31, 127},
    {"iarrosoir", "i1901", 23, 95},    {"billet", "i1501", 23, 114},
    {"corde", "I2303", 55, 105},       {"bouteille_vide", "i2001", 3, 72},
    {"bouteille_alcool", "i2306", 3, 72}, {"bouteille_lait", "i2002", 3, 72},
    {"pipe", "i2305", 20, 85},         {"talisman", "i2304", 52, 75},
    {"entonnoir", "i2301", 32, 78},    {"veste", "i2302", 3, 40},
    {"permis", "i2307", 55, 53},       {"ticket", "i3201", 19, 73},
    {"carte", "i2501", 46, 37},        {"plan", "i2502", 3, 28},
    {"arrosoir", "p1910", 170, 83},    {"pasarrosoir", "P1920", 171, 83},
    {"stand_cadavre", "p3510", 76, 50}, {"stand_ouvert", "p3520", 76, 50},
    {"0", "p3430", 124, 25},           {"5", "P3440", 124, 25},
};
}  // namespace

const ItemEntry* itemTable(int& count) {
    count = static_cast<int>(std::size(Items));
    return Items;
}

void showItem(std::string_view name) {
    for (const ItemEntry& item : Items)
        if (name == item.name) {
            showPicture(item.picture, item.x, item.y);
            return;
        }
}

void eraseIcon(int x1, int y1, int x2, int y2) { fillSolid(x1, y1, x2, y2, LightMagenta); }
