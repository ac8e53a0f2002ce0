#include "core/game_menu.h"

#include "core/keys.h"

void waitKeyOrMenu() {
    for (;;) {
        int key = readKeyByte();
        if (key != 27 || !openGameMenu) return;
        openGameMenu(MenuFrom::EndScreen);
    }
}
