/*
 * Turns one-line events into a list of the pictures still visible, oldest first. hear picks the
 * action from the event's prefix: put for a picture, wipe for a bar, and a stack of whole lists
 * for S| and B|. put and wipe drop the pictures that are now hidden and report them in a Change,
 * while describe joins the words of those that remain.
 */
#include "platform/text/scene.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Corners are inclusive, hence the + 1; crossed corners, which an overlap of two separate
// rectangles gives, count as 0.
long area(int x1, int y1, int x2, int y2) {
    return x2 < x1 || y2 < y1 ? 0 : static_cast<long>(x2 - x1 + 1) * (y2 - y1 + 1);
}

// A picture is gone once at least half of it lies under something newer.
bool mostlyUnder(const ShownPicture& p, int x1, int y1, int x2, int y2) {
    long covered = area(std::max(p.x, x1), std::max(p.y, y1), std::min(p.right(), x2), std::min(p.bottom(), y2));
    // Doubling avoids a rounded half: of 15 pixels, 8 covered are enough (16 >= 15) and 7 are not
    // (14).
    return 2 * covered >= area(p.x, p.y, p.right(), p.bottom());
}

}  // namespace

Scene::Change Scene::hear(std::string_view event) {
    // A game loaded, undone or resumed comes back from the pixels of its
    // save, without the names of its pictures: better no words than wrong ones.
    if (event == "M|undone" || event.starts_with("M|loaded") || event == "M|resumed") {
        shown_.clear();
        kept_.clear();
        return {};
    }
    if (event == "S|") {
        kept_.push_back(shown_);
        return {};
    }
    if (event == "B|") {
        // With nothing put aside, B| leaves the list as it is.
        if (!kept_.empty()) {
            shown_ = std::move(kept_.back());
            kept_.pop_back();
        }
        return {};
    }
    if (event.size() < 2 || event[1] != '|') return {};
    std::string rest(event.substr(2));
    if (event[0] == 'F') {
        int x1, y1, x2, y2;
        if (std::sscanf(rest.c_str(), "%d,%d,%d,%d", &x1, &y1, &x2, &y2) != 4) return {};
        return wipe(x1, y1, x2, y2);
    }
    if (event[0] == 'P') {
        std::size_t bar = rest.find('|');
        int x, y;
        if (bar == std::string::npos || std::sscanf(rest.c_str() + bar + 1, "%d,%d", &x, &y) != 2) return {};
        const PictureWords* picture = findPictureWords(std::string_view(rest).substr(0, bar));
        if (!picture) return {};
        return put(picture, x, y);
    }
    return {};
}

Scene::Change Scene::put(const PictureWords* picture, int x, int y) {
    Change change;
    ShownPicture added{picture, x, y};
    std::erase_if(shown_, [&](const ShownPicture& p) {
        if (!mostlyUnder(p, x, y, added.right(), added.bottom())) return false;
        // The same picture redrawn in place sets again and stays out of gone, so it is not told as
        // lost.
        if (p.picture == picture && p.x == x && p.y == y) change.again = true;
        else change.gone.push_back(p);
        return true;
    });
    // Added only after the pass above, which would otherwise find it under itself and erase it.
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

std::string Scene::describe() const {
    std::string text;
    for (const ShownPicture& p : shown_) {
        if (p.inPanel() || !*p.picture->words) continue;
        if (!text.empty()) text += ' ';
        text += p.picture->words;
    }
    return text;
}

}  // namespace platform
