// The pictures of the interior and the volcano, put on the screen as the game
// puts them: whatever goes away leaves no trace of itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "screen/inventory.h"
#include "screen/layout.h"
#include "screen/picture.h"

namespace {

struct Put {
    const char* name;
    int x, y;
};

std::vector<std::uint8_t> screenAfter(const std::vector<Put>& pictures) {
    platform::setDataFolder(pictureFolder());
    fillSolid(0, 0, 319, 199, LightMagenta);
    for (const Put& p : pictures) showPicture(p.name, p.x, p.y);
    const std::uint8_t* all = platform::screen().pixels();
    return std::vector<std::uint8_t>(all, all + 320 * 200);
}

}  // namespace

// An overlay that takes something away covers all of it.
TEST(InteriorPictures, WhatLeavesTheSceneLeavesNoTrace) {
    struct Case {
        Put background, shown, removal;
        bool removalIsTheScene;  // the removal shows the scene as it was
    } cases[] = {
        {{"c4700", 75, 2}, {"p4710", 101, 58}, {"p4720", 106, 60}, true},   // the fed gorilla
        {{"c5600", 75, 2}, {"p5610", 234, 60}, {"p5620", 235, 60}, true},   // the bird flies ahead
        {{"c4900", 75, 2}, {"p4910", 99, 81}, {"p4920", 99, 81}, true},     // the pirogue crosses
        {{"c6200", 75, 2}, {"p6210", 76, 40}, {"p6220", 76, 40}, true},     // the acid is taken
        {{"c5300", 75, 2}, {"p5310", 140, 13}, {"p5320", 140, 8}, false},   // the rock tips
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> gone = screenAfter({c.background, c.shown, c.removal});
        std::vector<std::uint8_t> expected =
            c.removalIsTheScene ? screenAfter({c.background}) : screenAfter({c.background, c.removal});
        EXPECT_EQ(std::mismatch(gone.begin(), gone.end(), expected.begin()).first - gone.begin(), 320 * 200)
            << c.shown.name << " shows through " << c.removal.name;
    }
}

// The bars that take the icons off the panel cover every pixel of them.
TEST(InteriorPictures, IconsGoWithTheirBars) {
    struct Case {
        Put icon;
        int x1, y1, x2, y2;
    } cases[] = {
        {{"i5201", 28, 3}, 28, 3, 38, 18},   {{"i5202", 40, 3}, 40, 3, 50, 18},
        {{"i5203", 28, 20}, 28, 20, 38, 32}, {{"i5204", 40, 20}, 40, 20, 50, 32},
        {{"i5201", 28, 3}, 28, 3, 50, 32},   {{"i5204", 40, 20}, 28, 3, 50, 32},  // leaving the hut
        {{"i6202", 50, 3}, 50, 3, 60, 20},   {{"i6202", 50, 3}, 50, 3, 60, 23},   // poured, broken
    };
    const std::vector<std::uint8_t> panel = screenAfter({});
    for (const Case& c : cases) {
        screenAfter({c.icon});
        erasePanelArea({c.x1, c.y1, c.x2, c.y2});
        const std::uint8_t* now = platform::screen().pixels();
        EXPECT_TRUE(std::equal(panel.begin(), panel.end(), now)) << c.icon.name << " leaves a trace";
    }
}
