// What the screen shows, followed from the game's events: the pictures put
// on it and not yet covered or wiped, each with its words. It keeps which
// shown picture owns each pixel: a picture is covered once none of its
// pixels is left, or when a newer picture or a bar takes it away by name (the
// few pixels they leave of it are nobody's). The machine keeps one
// and tells its front end which pictures a new picture or a bar covers; the
// window tells the whole picture area when the player asks.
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
    int pixels = 0;  // how many of its pixels are still on the screen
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
    const std::vector<ShownPicture>& shown() const { return now_.shown; }
    // A screen is put aside (the menu's pages, a map): what is drawn now
    // covers nothing for good, since the screen comes back as it was.
    bool aside() const { return !kept_.empty(); }
    // The words of the picture area (or of the whole screen while a title
    // screen is up), the background first and then what is drawn over it.
    std::string describe(bool english = false) const;

private:
    struct Screen {
        std::vector<ShownPicture> shown;
        std::vector<int> owner;  // for each pixel, the index in `shown` + 1 of its picture (0: none)
    };
    // Gives the rectangle's pixels to the picture at `index` in shown (-1:
    // to none) and takes them from their owners' counts; put and wipe then
    // remove the pictures left without a pixel.
    void claim(int x1, int y1, int x2, int y2, int index);
    Change put(const PictureWords* picture, int x, int y, int width, int height, const PictureWords* covered);
    Change wipe(const GameEvent& bar);
    // Takes out the pictures that the test picks, keeping the owners' indexes.
    template <class Gone>
    void remove(Gone gone);
    Screen now_;
    std::vector<Screen> kept_;  // the screens put aside by S|, for B|
};

}  // namespace platform
