#include "platform/game_event.h"

namespace platform {

namespace {

std::string numbers(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

}  // namespace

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
    case K::KeyWait: return "K|" + text;
    case K::ScreenAside: return "S|";
    case K::ScreenBack: return "B|";
    case K::Menu: return "M|" + text;
    case K::Room: return "@ROOM " + std::to_string(e.number);
    case K::Typed: return ">" + text;
    case K::Console: return "C|" + text;
    case K::ConsoleTyped: return "C>" + text;
    case K::End: return "END|" + text + "|" + std::to_string(e.number);
    }
    return {};
}

}  // namespace platform
