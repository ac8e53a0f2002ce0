/*
 * Follows the pictures on the screen, oldest first, by applying each game event to a list and
 * returning what changed. hear is the way in: it passes a known picture to put and a bar to wipe,
 * and both drop the pictures that the new rectangle mostly covers. A screen put aside pushes a
 * copy of the list on a stack, and its return pops it. describe joins the words of what is left.
 */
#include "platform/words/scene.h"

#include <algorithm>

namespace platform {

namespace {

long area(int x1, int y1, int x2, int y2) {
    // Corners are inclusive: 3 to 5 is 3 wide. Rectangles that do not meet give crossed corners,
    // which must count 0, since two negative sides would multiply to a positive area.
    return x2 < x1 || y2 < y1 ? 0 : static_cast<long>(x2 - x1 + 1) * (y2 - y1 + 1);
}

// A picture is gone once at least half of it lies under something newer.
bool mostlyUnder(const ShownPicture& p, int x1, int y1, int x2, int y2) {
    long covered = area(std::max(p.x, x1), std::max(p.y, y1), std::min(p.right(), x2), std::min(p.bottom(), y2));
    // Doubling avoids rounding: of 15 pixels, 8 covered take the picture away (16 >= 15), 7 do
    // not.
    return 2 * covered >= area(p.x, p.y, p.right(), p.bottom());
}

}  // namespace

Scene::Change Scene::hear(const GameEvent& event) {
    using K = GameEvent::Kind;
    // A game loaded, undone or resumed comes back from the pixels of its
    // save, without the names of its pictures: better no words than wrong ones.
    if (event.screenRestored()) {
        shown_.clear();
        kept_.clear();
        return {};
    }
    switch (event.kind) {
    case K::ScreenAside: kept_.push_back(shown_); return {};
    case K::ScreenBack:
        if (!kept_.empty()) {
            shown_ = std::move(kept_.back());
            kept_.pop_back();
        }
        return {};
    case K::Bar: return wipe(event.x, event.y, event.x2, event.y2);
    case K::Picture:
        if (const PictureWords* picture = findPictureWords(event.text)) return put(picture, event.x, event.y);
        return {};
    default: return {};
    }
}

Scene::Change Scene::put(const PictureWords* picture, int x, int y) {
    Change change;
    ShownPicture added{picture, x, y};
    // This pass comes before the push, or the new picture would cover and remove itself. The same
    // picture at the same place is reported as again, not as gone.
    std::erase_if(shown_, [&](const ShownPicture& p) {
        if (!mostlyUnder(p, x, y, added.right(), added.bottom())) return false;
        if (p.picture == picture && p.x == x && p.y == y) change.again = true;
        else change.gone.push_back(p);
        return true;
    });
    shown_.push_back(added);
    change.added.push_back(added);
    return change;
}

Scene::Change Scene::wipe(int x1, int y1, int x2, int y2) {
    Change change;
    change.wiped = true;
    std::erase_if(shown_, [&](const ShownPicture& p) {
        if (!mostlyUnder(p, x1, y1, x2, y2)) return false;
        change.gone.push_back(p);
        return true;
    });
    return change;
}

std::string Scene::describe(bool english) const {
    std::string text;
    for (const ShownPicture& p : shown_) {
        if (p.inPanel() || !*p.picture->words) continue;
        if (!text.empty()) text += ' ';
        text += english && *p.picture->english ? p.picture->english : p.picture->words;
    }
    return text;
}

}  // namespace platform
