// The rooms of this region, by number.
#include "world/regions.h"

RoomRoutine mbazaRoom(int number) {
    switch (number) {
    default: return nullptr;
    }
}
