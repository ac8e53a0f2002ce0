// The rooms of this region, by number.
#include "world/regions.h"

RoomRoutine asylumRoom(int number) {
    switch (number) {
    default: return nullptr;
    }
}
