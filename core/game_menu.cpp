/*
 * Repeats the key wait after each Esc while openGameMenu is set.
 */
#include "core/game_menu.h"

#include "core/keys.h"

void waitKeyOrMenu() {
    while (waitKeyByte() == 27 && openGameMenu) openGameMenu(MenuFrom::EndScreen);
}
