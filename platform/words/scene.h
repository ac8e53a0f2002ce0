// What the screen shows, followed from the game's events: the pictures put
// on it and not yet covered or wiped, each with its words. The machine keeps
// one and tells its front end which pictures a new picture or a bar covers;
// the window tells the whole picture area when the player asks.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_event.h"
#include "platform/words/descriptions.h"

namespace platform {

struct ShownPicture {
    const PictureWords* picture;
    int x, y;
    int right() const { return x + picture->width - 1; }
    int bottom() const { return y + picture->height - 1; }
    // An icon of the panel, left of the picture frame.
    bool inPanel() const { return right() < 73; }
};

class Scene {
public:
    // What one event changed.
    struct Change {
        std::vector<ShownPicture> added;  // the picture just put (none for a bar)
        bool again = false;               // it was already there, at that place
        std::vector<ShownPicture> gone;   // covered by the new picture or wiped by a bar
        bool wiped = false;               // gone under a bar rather than a picture
    };

    // Takes a picture, a bar, the screen put aside or back, or a load, an
    // undo or a resume of the menu (which it cannot see); any other event
    // changes nothing.
    Change hear(const GameEvent& event);

    // The pictures shown, oldest first.
    const std::vector<ShownPicture>& shown() const { return shown_; }
    // The words of the picture area (or of the whole screen while a title
    // screen is up), the background first and then what is drawn over it.
    std::string describe(bool english = false) const;

private:
    Change put(const PictureWords* picture, int x, int y);
    Change wipe(int x1, int y1, int x2, int y2);
    std::vector<ShownPicture> shown_;
    std::vector<std::vector<ShownPicture>> kept_;  // the scenes put aside by S|, for B|
};

}  // namespace platform
