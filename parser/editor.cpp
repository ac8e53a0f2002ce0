/*
 * Reads one typed line on the graphics screen, drawing each accepted character and adding it to
 * typedLine until Enter ends the loop. The character test takes no lower case, so keys are read
 * through readTypedKeyUpper. The pen position serves as the cursor: erasing and drawing both start
 * from it, and it is put back after the underscore is drawn. At the end the line is logged and the
 * prompt is drawn again.
 */
#include "parser/editor.h"

#include <string>

#include "platform/machine.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/game_exit.h"
#include "core/game_menu.h"
#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"

using platform::screen;

bool isTypedCharacter(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    switch (c) {
    case ' ': case '!': case '"': case '\'': case ',': case '-': case '.': case '/':
    case ':': case ';': case '?':
        return true;
    default:
        return false;
    }
}

void lineEditor(bool menuOpens) {
    // Counts only what this call adds, so Backspace cannot eat into text that typedLine held
    // before. With 40 counted, a further character rings the bell.
    int count = 0;
    bool started = false;
    int key = 7;
    screen().moveTo(0, 165);
    screen().setColour(White);
    while (key != 13) {
        if (started) {
            int x = screen().x(), y = screen().y();
            screen().outText("_");
            screen().moveTo(x, y);
        }
        key = readTypedKeyUpper();
        // Esc opens the game menu and leaves the line as it was, where the
        // room lets it.
        if (key == 27 && openGameMenu && menuOpens) {
            int x = screen().x(), y = screen().y();
            openGameMenu(MenuFrom::Prompt);
            screen().moveTo(x, y);
            screen().setColour(15);
            continue;
        }
        if (!started) {
            // The first key of a line clears the prompt and the last answers.
            screen().setFill(platform::FillStyle::Solid, Black);
            int x = screen().x(), y = screen().y();
            screen().bar(0, 154, 319, 199);
            screen().moveTo(x, y);
            started = true;
        }
        int x = screen().x(), y = screen().y();
        if (key == 8) {
            if (count > 0) {
                typedLine.pop_back();
                --count;
                x -= charWidth;
                // Two cells are wiped: the deleted character's and the next one, which holds the
                // underscore.
                screen().bar(x, y, x + 2 * charWidth, y + 25);
                if (count == 0) x = 0;
                screen().moveTo(x, y);
            } else {
                platform::machine().bell();
            }
        } else if (isTypedCharacter(static_cast<unsigned char>(key)) && count < 40) {
            typedLine.push_back(static_cast<char>(key));
            ++count;
            screen().bar(x, y, x + charWidth, y + 25);
            screen().moveTo(x, y);
            char c = static_cast<char>(key);
            screen().outText(std::string_view(&c, 1));
        } else if (key != 13) {
            // An Esc that opened no menu ends up here too.
            platform::machine().bell();
        }
    }
    transcript::typed(typedLine.str());
    screen().moveTo(0, 155);
    screen().setColour(White);
    screen().outText(promptText());
}
