// Every flavour row of the home and the town, typed in its room: each must
// be reachable through the vocabulary and answer its own reply.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"
#include "world/home/home.h"
#include "world/town/town.h"

namespace {

void playEveryRow(int room, std::span<const Flavour> rows) {
    ASSERT_FALSE(rows.empty()) << room;
    std::string keys;
    std::vector<std::string> expected;
    for (const Flavour& row : rows) {
        keys += std::string(row.command) + "\n";
        expected.push_back(std::string(">") + row.command);
        expected.push_back(std::string("1|") + row.reply1);
        if (*row.reply2) expected.push_back(std::string("2|") + row.reply2);
    }
    // Glasses, so that no reading row is stopped by the global commands.
    PlayOptions options;
    options.startState = "{\"currentRoom\":" + std::to_string(room) + ",\"hasGlasses\":true}";
    PlayResult run = play(keys, options);
    EXPECT_TRUE(run.inOrder(expected)) << "room " << room << "\n" << run.dump();
    EXPECT_EQ(run.number("currentRoom"), room);
}

TEST(FlavourRows, HomeRoomsAnswerEveryRow) {
    for (int room : {44, 54, 18, 3, 29, 41}) playEveryRow(room, homeFlavours(room));
    EXPECT_TRUE(homeFlavours(35).empty());
}

TEST(FlavourRows, TownRoomsAnswerEveryRow) {
    for (int room : {38, 58}) playEveryRow(room, townFlavours(room));
}

}  // namespace
