/*
 * Keeps one process-wide list of listeners and hands each event to them in the order they were
 * added. The list holds bare pointers, so a listener must be removed before it is destroyed. The
 * text form stands apart: transcriptLine works only from the event it is given.
 */
#include "platform/game_event.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<GameListener*>& listeners() {
    static std::vector<GameListener*> all;
    return all;
}

std::string numbers(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

}  // namespace

void addListener(GameListener* listener) { listeners().push_back(listener); }

// Erases every entry equal to the pointer, so a listener added twice is gone after one call.
void removeListener(GameListener* listener) { std::erase(listeners(), listener); }

void tellListeners(const GameEvent& event) {
    // hear must not add or remove listeners, which would change the vector under this loop.
    for (GameListener* listener : listeners()) listener->hear(event);
}

std::string transcriptLine(const GameEvent& e) {
    using K = GameEvent::Kind;
    const std::string text(e.text);
    switch (e.kind) {
    case K::Message: return (e.number == 1 ? "1|" : "2|") + text;
    case K::Text: return "T|" + numbers({e.x, e.y}) + "|" + text;
    case K::Picture: return "P|" + text + "|" + numbers({e.x, e.y});
    case K::Covered: return "G|" + text + "|" + numbers({e.x, e.y});
    case K::Bar: return "F|" + numbers({e.x, e.y, e.x2, e.y2});
    case K::Exits: return "X|" + text;
    case K::ObjectGained: return "I|+" + text;
    case K::ObjectLost: return "I|-" + text;
    case K::MenuPage: return "MP|" + text;
    case K::KeyWait: return "K|" + text;
    case K::ScreenAside: return "S|";
    case K::ScreenBack: return "B|";
    case K::Object: return "O|" + text;
    // With text saved and detail 3 the line is M|saved 3; without a detail the space goes too.
    case K::Menu: return "M|" + text + (e.detail.empty() ? "" : " " + std::string(e.detail));
    case K::Room: return "@ROOM " + std::to_string(e.number);
    case K::Typed: return ">" + text;
    case K::Console: return "C|" + text;
    case K::ConsoleTyped: return "C>" + text;
    case K::End: return "END|" + text + "|" + std::to_string(e.number);
    }
    return {};
}

}  // namespace platform
