#include "platform/words/scene.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int ScreenWidth = 320, ScreenHeight = 200;

}  // namespace

Scene::Change Scene::hear(const GameEvent& event) {
    using K = GameEvent::Kind;
    // A game loaded, undone or resumed comes back from the pixels of its
    // save, without the names of its pictures: better no words than wrong ones.
    if (event.screenRestored()) {
        now_ = {};
        kept_.clear();
        return {};
    }
    switch (event.kind) {
    case K::ScreenAside: kept_.push_back(now_); return {};
    case K::ScreenBack:
        if (!kept_.empty()) {
            now_ = std::move(kept_.back());
            kept_.pop_back();
        }
        return {};
    case K::Bar: return wipe(event);
    case K::Cleared: {
        // Nothing is left, but no bar took the panel's objects away.
        Change change;
        change.gone = std::move(now_.shown);
        now_ = {};
        return change;
    }
    case K::Picture:
        if (const PictureWords* picture = findPictureWords(event.text))
            return put(picture, event.x, event.y, event.width > 0 ? event.width : picture->width,
                       event.height > 0 ? event.height : picture->height, findPictureWords(event.detail));
        return {};
    default: return {};
    }
}

void Scene::claim(int x1, int y1, int x2, int y2, int index) {
    if (now_.owner.empty()) now_.owner.assign(ScreenWidth * ScreenHeight, 0);
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1), y2 = std::min(y2, ScreenHeight - 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int& owner = now_.owner[y * ScreenWidth + x];
            if (owner) --now_.shown[owner - 1].pixels;
            owner = index + 1;
            if (index >= 0) ++now_.shown[index].pixels;
        }
}

template <class Gone>
void Scene::remove(Gone gone) {
    std::vector<int> newIndex(now_.shown.size() + 1, 0);
    std::vector<ShownPicture> kept;
    for (std::size_t i = 0; i < now_.shown.size(); ++i) {
        if (gone(now_.shown[i])) continue;
        kept.push_back(now_.shown[i]);
        newIndex[i + 1] = static_cast<int>(kept.size());
    }
    if (kept.size() == now_.shown.size()) return;
    // A picture taken away by name may still own pixels: they are nobody's.
    for (int& owner : now_.owner) owner = newIndex[owner];
    now_.shown = std::move(kept);
}

Scene::Change Scene::put(const PictureWords* picture, int x, int y, int width, int height,
                         const PictureWords* covered) {
    Change change;
    now_.shown.push_back({picture, x, y});
    const int index = static_cast<int>(now_.shown.size()) - 1;
    claim(x, y, x + width - 1, y + height - 1, index);
    const ShownPicture added = now_.shown.back();
    remove([&](const ShownPicture& p) {
        if (&p == &now_.shown[index] || (p.pixels > 0 && p.picture != covered)) return false;
        if (p.picture == picture && p.x == x && p.y == y) change.again = true;
        else change.gone.push_back(p);
        return true;
    });
    change.added.push_back(added);
    return change;
}

Scene::Change Scene::wipe(const GameEvent& bar) {
    Change change;
    change.wiped = true;
    claim(bar.x, bar.y, bar.x2, bar.y2, -1);
    remove([&](const ShownPicture& p) {
        if (p.pixels > 0 && (bar.text.empty() || findPictureWords(bar.text) != p.picture)) return false;
        change.gone.push_back(p);
        return true;
    });
    return change;
}

std::string Scene::describe(bool english) const {
    std::string text;
    for (const ShownPicture& p : now_.shown) {
        if (p.inPanel() || !*p.picture->words) continue;
        if (!text.empty()) text += ' ';
        text += english && *p.picture->english ? p.picture->english : p.picture->words;
    }
    return text;
}

}  // namespace platform
