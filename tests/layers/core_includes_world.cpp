// Built with core's include folders only: a header of a layer above is not
// there, and this file must not build.
#include "core/state.h"
#include "world/room.h"

int main() { return currentRoom; }
