// The rooms of this region, by number.
#include "world/regions.h"
#include "world/town/town.h"

RoomRoutine townRoom(int number) {
    switch (number) {
    case 23: return room23;
    case 38: return room38;
    case 55: return room55;
    case 58: return room58;
    default: return nullptr;
    }
}

std::span<const Flavour> townFlavours(int room) {
    switch (room) {
    case 38: return avenueFlavours();
    case 58: return auntFlavours();
    default: return {};
    }
}
