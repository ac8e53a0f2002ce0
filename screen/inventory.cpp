#include "screen/inventory.h"

#include "core/state.h"
#include "core/transcript.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "screen/picture.h"

namespace {

// A phial taken stays on the panel until it breaks or the hut is left.
template <Bool* taken, Bool* broken>
bool phialShown() { return *taken && !*broken && !phialsGone; }

// In the order of a game that takes them one by one, so that the icons that
// overlap cover each other as they do in play. Each icon is taken away by
// the bar of its own size.
const ItemIcon Icons[] = {
    {Knife, "i0701", 55, 130, {55, 130, 69, 151}, &hasKnife},
    {Glasses, "i0702", 4, 96, {4, 96, 21, 104}, &hasGlasses},
    {Matches, "i0801", 3, 144, {3, 144, 14, 150}, &hasMatches},
    {Letter, "i0802", 4, 106, {4, 106, 20, 126}, &hasLetter},
    // The annex comes out of the envelope: it is not one more object.
    {AnnexIcon, "i0803", 3, 104, {3, 104, 20, 126}, &hasAnnex, nullptr, false},
    {Candle, "i1201", 18, 130, {18, 130, 30, 149}, &hasCandle},
    {Passport, "i1303", 31, 127, {31, 127, 51, 150}, &hasPassport},
    {Funnel, "i2301", 32, 78, {32, 78, 53, 94}, &hasFunnel},
    {Jacket, "i2302", 3, 40, {3, 40, 42, 71}, &hasJacket},
    {Permit, "i2307", 55, 53, {55, 53, 71, 75}, &hasPermit},
    {Rope, "I2303", 55, 105, {55, 105, 68, 126}, &hasRope},
    {Talisman, "i2304", 52, 75, {52, 75, 70, 101}, &hasTalisman},
    {Pipe, "i2305", 20, 85, {20, 85, 32, 93}, &hasPipe},
    // One bottle, whose icon says what it holds.
    {EmptyBottle, "i2001", 3, 72, {3, 72, 16, 93}, &hasBottle,
     [] { return hasBottle && !bottleHoldsAlcohol && !bottleHoldsMilk; }},
    {BottleOfAlcohol, "i2306", 3, 72, {3, 72, 16, 93}, &hasBottle, [] { return hasBottle && bottleHoldsAlcohol; }},
    {BottleOfMilk, "i2002", 3, 72, {3, 72, 16, 93}, &hasBottle, [] { return hasBottle && bottleHoldsMilk; }},
    {Plan, "i2502", 3, 28, {3, 28, 23, 40}, &hasPlan},
    {Map, "i2501", 46, 37, {46, 37, 69, 52}, &hasMap},
    {WateringCan, "i1901", 23, 95, {23, 95, 48, 111}, &hasWateringCan},
    {Money, "i1501", 23, 114, {23, 114, 49, 126}, &hasMoney},
    {FirstToken, "i1301", 3, 125, {3, 125, 16, 133}, nullptr, [] { return tokenCount >= 1; }},
    {SecondToken, "i1301", 3, 134, {3, 134, 16, 142}, nullptr, [] { return tokenCount >= 2; }},
    {Ticket, "i3201", 19, 73, {19, 73, 35, 85}, &hasTicket},
    // The phial's icon goes with its acid, though the phial stays.
    {AcidPhial, "i6202", 50, 3, {50, 3, 60, 20}, &hasAcidPhial, [] { return hasAcidPhial && acidInPhial; }},
    {TreasureCoins, "i6201", 27, 28, {27, 28, 43, 37}, &hasTreasure},
    {TreasureTape, "i6203", 49, 27, {49, 27, 62, 35}, &hasTreasure},
    // Musonda's four phials, taken one by one in his hut; each leaves the
    // panel when it breaks, and all four when the player leaves the hut.
    {BluePhial, "i5201", 28, 3, {28, 3, 38, 18}, &bluePhialTaken, phialShown<&bluePhialTaken, &bluePhialBroken>, false},
    {RedPhial, "i5202", 40, 3, {40, 3, 50, 18}, &redPhialTaken, phialShown<&redPhialTaken, &redPhialBroken>, false},
    {GreenPhial, "i5203", 28, 20, {28, 20, 38, 32}, &greenPhialTaken, phialShown<&greenPhialTaken, &greenPhialBroken>,
     false},
    {BlackPhial, "i5204", 40, 20, {40, 20, 50, 32}, &blackPhialTaken, phialShown<&blackPhialTaken, &blackPhialBroken>,
     false},
    {Suitcase, "i0804", 28, 3, {28, 3, 67, 26}, &hasSuitcase},
    {Pendulum, "i1502", 43, 53, {43, 53, 53, 74}, &hasPendulum, nullptr, false},
};

// The two rows of a pair share a corner (one pixel apart in the first pair), so the one shown last
// lies over the other.
const ItemEntry Overlays[] = {
    {"arrosoir", "p1910", 170, 83},      {"pasarrosoir", "P1920", 171, 83},
    {"stand_cadavre", "p3510", 76, 50},  {"stand_ouvert", "p3520", 76, 50},
    {"fente_vide", "p3430", 124, 25},    {"fente_jeton", "P3440", 124, 25},
};

}  // namespace

std::span<const ItemIcon> itemIcons() { return Icons; }

// Searches by item, so the table need not follow the enum's order. An item without a row would get
// the first one, the knife's icon and bar.
const ItemIcon& icon(Item item) {
    for (const ItemIcon& i : Icons)
        if (i.item == item) return i;
    return Icons[0];
}

void showIcon(Item item) {
    const ItemIcon& i = icon(item);
    showPicture(i.picture, i.x, i.y);
}

void eraseIcon(Item item) {
    const Box& b = icon(item).erase;
    eraseIcon(b.x1, b.y1, b.x2, b.y2);
}

void eraseIcon(int x1, int y1, int x2, int y2) { fillSolid(x1, y1, x2, y2, LightMagenta); }

void take(Item item) {
    const ItemIcon& i = icon(item);
    showIcon(item);
    if (!*i.flag) transcript::panelObject(i.picture, true);
    if (!*i.flag && i.counts) ++objectCount;
    *i.flag = true;
}

void drop(Item item) {
    const ItemIcon& i = icon(item);
    eraseIcon(item);
    if (*i.flag) transcript::panelObject(i.picture, false);
    if (*i.flag && i.counts) --objectCount;
    *i.flag = false;
}

void takeBothTokens() {
    showIcon(FirstToken);
    showIcon(SecondToken);
    // Adds only the tokens not yet carried: 2 when tokenCount is 0, 1 when it is 1, none when it
    // is 2. It must run before tokenCount is overwritten.
    objectCount += 2 - tokenCount;
    tokenCount = 2;
}

void drawCandleFlame(int colour) {
    // Screen positions, not offsets from the icon. The points in rows 128 and 129 lie above the
    // candle's bar, which starts at row 130, so erasing the icon does not remove them; drawing the
    // flame in LightMagenta does.
    static const int flame[7][2] = {{25, 130}, {25, 128}, {23, 129}, {27, 131}, {27, 129}, {24, 131}, {26, 132}};
    for (const auto& p : flame) platform::screen().putPixel(p[0], p[1], colour);
}

void redrawPanel() {
    // The panel's colour around the compass, inside the frame.
    fillSolid(27, 2, 72, 26, LightMagenta);
    // With the fill above, this makes an L that leaves the compass and its borders, (0, 0) to (26,
    // 26), as they are.
    fillSolid(2, 27, 72, 151, LightMagenta);
    for (const ItemIcon& i : Icons)
        if (i.held()) showPicture(i.picture, i.x, i.y);
    // Drawn last, because the candle's icon starts at row 130 and would cover the flame's lower
    // points.
    if (hasCandle && candleLit) drawCandleFlame(White);
}

void showItem(std::string_view name) {
    for (const ItemEntry& item : Overlays)
        if (name == item.name) {
            showPicture(item.picture, item.x, item.y);
            return;
        }
}

std::span<const ItemEntry> overlayTable() { return Overlays; }
