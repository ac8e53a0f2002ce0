// The inventory panel: every object the player can carry (Musonda's phials
// among them), its icon, where the icon goes, the bar that takes it away
// and the flag of the state that holds it, in one table; and a few named
// overlays of the picture area drawn the same way.
#pragma once
#include <span>
#include <string_view>

// The objects of the panel. Some have more than one icon (the bottle by what
// it holds, the two tokens, the treasure's coins and tape).
enum Item {
    Suitcase,
    Pendulum,
    Matches,
    Letter,
    AnnexIcon,
    Knife,
    Glasses,
    Candle,
    FirstToken,
    SecondToken,
    Passport,
    WateringCan,
    Money,
    Rope,
    EmptyBottle,
    BottleOfAlcohol,
    BottleOfMilk,
    Pipe,
    Talisman,
    Funnel,
    Jacket,
    Permit,
    Ticket,
    Map,
    Plan,
    AcidPhial,
    TreasureCoins,
    TreasureTape,
    BluePhial,
    RedPhial,
    GreenPhial,
    BlackPhial,
};

struct Box {
    int x1, y1, x2, y2;
};

struct ItemIcon {
    Item item;
    const char* picture;
    int x, y;
    // The bar of the panel's colour that takes the icon away.
    Box erase;
    // The flag of the game state that the object's coming and going sets
    // (null for the tokens, which a count holds).
    bool* flag;
    // When the panel shows the icon, where the flag alone does not say it.
    bool (*shows)() = nullptr;
    // Whether taking it makes one more among the objects carried.
    bool counts = true;

    // Whether the game state holds it (and so the panel shows it).
    bool held() const { return shows ? shows() : *flag; }
};

// Every icon, in the order in which the panel draws them from the state.
std::span<const ItemIcon> itemIcons();
const ItemIcon& icon(Item item);

// Puts an object's icon on the panel, or takes it away.
void showIcon(Item item);
void eraseIcon(Item item);
// Takes an object's icon away with a bar of the panel's colour 2.
void eraseIcon(int x1, int y1, int x2, int y2);

// The object comes into the panel: its icon, its row's flag, and one more
// among the objects carried when it counts (and was not held yet). drop is
// the reverse.
void take(Item item);
void drop(Item item);
// Both tokens in the panel: a token already carried makes one of the two.
void takeBothTokens();
// The candle's flame, seven pixels over its icon (colour 2 takes it away).
void drawCandleFlame(int colour);

// The panel drawn from the game state alone: its colour, then the icon of
// every object held (and the candle's flame when it burns).
void redrawPanel();

// The named overlays of the picture area: the watering can on its shelf,
// the photo stand, the telephone's coin slot.
void showItem(std::string_view name);

struct ItemEntry {
    const char* name;
    const char* picture;
    int x;
    int y;
};
std::span<const ItemEntry> overlayTable();
