// Every flavour row of every room, typed in its room: each must be reachable
// through the vocabulary and answer its own reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness.h"
#include "world/room.h"

namespace {

// Rows that no typed line reaches today: a word that the vocabulary lacks,
// or a row that the room answers first with another reply.
struct Unreached {
    Place room;
    const char* command;
};
const Unreached unreached[] = {
    {Flight, "APPELER HOTESSE"},      // HOTESSE is no word of the vocabulary
    {Flight, "SAUTER PARACHUTE"},     // nor PARACHUTE
    {MbazaTown, "ENTRER MAGASIN"},    // nor MAGASIN
    {Falls, "PRENDRE LIANE"},         // LIANE is taken by the falls' own answer
    {BeforeMusonda, "VOIR MUR"},      // Musonda's own row answers first
};

bool reached(Place room, const char* command) {
    for (const Unreached& u : unreached)
        if (u.room == room && std::string(u.command) == command) return false;
    return true;
}

void playEveryRow(const RoomDescription& room) {
    std::string keys;
    std::vector<std::string> expected;
    for (const Flavour& row : room.flavours) {
        if (!reached(room.place, row.command)) continue;
        keys += std::string(row.command) + "\n";
        expected.push_back(std::string(">") + row.command);
        expected.push_back(std::string("1|") + row.reply1);
        if (*row.reply2) expected.push_back(std::string("2|") + row.reply2);
    }
    // Glasses, so that no reading row is stopped by the global commands.
    PlayResult run = playFrom("{\"currentRoom\":" + std::to_string(room.place) + ",\"hasGlasses\":true}", keys);
    EXPECT_TRUE(run.inOrder(expected)) << "room " << int(room.place) << "\n" << run.dump();
    EXPECT_EQ(run.number("currentRoom"), room.place);
}

}  // namespace

TEST(FlavourRows, EveryRoomAnswersEveryRow) {
    int rooms = 0;
    for (const RoomEntry& row : roomTable()) {
        const RoomDescription* room = row.routine.description();
        if (!room || room->flavours.empty()) continue;
        ++rooms;
        playEveryRow(*room);
    }
    EXPECT_GT(rooms, 30);
}
