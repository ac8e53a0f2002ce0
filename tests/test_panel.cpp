// The panel drawn from the game state alone is the panel that the game's own
// takes and drops leave on the screen: checked at every line of the winning
// game, played in this process.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_exit.h"
#include "core/state.h"
#include "harness.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "screen/inventory.h"
#include "shell/game.h"

namespace {

using platform::screen;

// The panel: inside the frame, left of the picture area.
constexpr int PanelRight = 72, PanelBottom = 151;
using Panel = std::array<std::uint8_t, (PanelRight + 1) * (PanelBottom + 1)>;

Panel panelNow() {
    Panel p{};
    for (int y = 0; y <= PanelBottom; ++y)
        for (int x = 0; x <= PanelRight; ++x) p[y * (PanelRight + 1) + x] = screen().pixel(x, y);
    return p;
}

// The pixels that two icons of different objects share: there the order of
// the takes and drops decides what shows, until the pictures are moved apart.
const std::vector<bool>& overlaps() {
    static const std::vector<bool> shared = [] {
        std::vector<int> owner((PanelRight + 1) * (PanelBottom + 1), -1);
        std::vector<bool> both(owner.size(), false);
        for (const ItemIcon& i : itemIcons())
            for (int y = i.erase.y1; y <= i.erase.y2 && y <= PanelBottom; ++y)
                for (int x = i.erase.x1; x <= i.erase.x2 && x <= PanelRight; ++x) {
                    int& o = owner[y * (PanelRight + 1) + x];
                    // The bottle's three icons are one object in one place.
                    const int object = i.item == BottleOfAlcohol || i.item == BottleOfMilk ? EmptyBottle : i.item;
                    if (o != -1 && o != object) both[y * (PanelRight + 1) + x] = true;
                    o = object;
                }
        return both;
    }();
    return shared;
}

// Redraws the panel from the state and counts the pixels, outside the
// overlaps, that come out otherwise; the screen and the drawing settings are
// then put back as they were.
int pixelsRedrawnOtherwise() {
    const Panel shown = panelNow();
    const int colour = screen().colour(), x = screen().x(), y = screen().y();
    const auto style = screen().fillStyle();
    const int fill = screen().fillColour();
    redrawPanel();
    const Panel drawn = panelNow();
    int differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != shown[i] && !overlaps()[i];
    for (int py = 0; py <= PanelBottom; ++py)
        for (int px = 0; px <= PanelRight; ++px) screen().putPixel(px, py, shown[py * (PanelRight + 1) + px]);
    screen().setColour(colour);
    screen().setFill(style, fill);
    screen().moveTo(x, y);
    return differing;
}

// The winning game's keys; before each Enter, the panel is checked.
class CheckingKeys : public platform::KeySource {
public:
    explicit CheckingKeys(std::deque<platform::KeyEvent> events) : events_(std::move(events)) {}
    std::vector<std::string> differing;  // the lines typed where the panels differ
    int lines = 0;

    std::optional<platform::KeyEvent> next() override {
        if (events_.empty()) return std::nullopt;
        platform::KeyEvent e = events_.front();
        events_.pop_front();
        // The winning room's pictures and credits cover the panel.
        if ((e.key == '\r' || e.key == '\n') && currentRoom != PendulumGold) {
            ++lines;
            if (int n = pixelsRedrawnOtherwise())
                differing.push_back(std::to_string(currentRoom) + " " + typed_ + ": " + std::to_string(n));
            typed_.clear();
        } else if (e.shotPath.empty()) {
            typed_ += static_cast<char>(e.key);
        }
        return e;
    }

private:
    std::deque<platform::KeyEvent> events_;
    std::string typed_;
};

}  // namespace

TEST(Panel, DrawnFromTheStateItIsThePanelOfTheWinningGame) {
    std::ifstream in(std::string(BORIVEL_SOURCE_DIR) + "/tests/keys/win.keys", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto events = platform::parseKeyFile(text.str(), error);
    ASSERT_TRUE(events) << error;
    auto source = std::make_unique<CheckingKeys>(std::move(*events));
    CheckingKeys* keys = source.get();
    platform::Machine machine(std::move(source), false);
    platform::setMachine(&machine);
    platform::setDataFolder(pictureFolder());
    platform::seedRandom(3);
    resetGameState();
    try {
        playGame(false);
    } catch (const GameExit&) {
    }
    platform::setMachine(nullptr);
    EXPECT_TRUE(gameWon);
    EXPECT_GT(keys->lines, 200);
    // Each line where they differ, as "room line typed: pixels".
    EXPECT_EQ(keys->differing, std::vector<std::string>{});
}
