// Built with core's include folders only: core's own headers and those of
// the layers below it are there.
#include "cds/format.h"
#include "core/state.h"
#include "platform/machine.h"

int main() { return currentRoom; }
