// What happened in the game, told to the front end as it happens: one typed
// event for each thing a player would notice. The transcript writes each
// event the file keeps as one line (transcriptLine); a front end reads the
// fields, never the line.
#pragma once
#include <string>
#include <string_view>

namespace platform {

struct GameEvent {
    enum class Kind : char {
        Message,       // text on message line `number` (1 or 2)
        Text,          // text drawn at (x, y): the riddle's board, a row of the menu's page
        Picture,       // the picture named `text` shown with its corner at (x, y), `width` x `height`
        Covered,       // the picture named `text` at (x, y) is gone, under a bar or a newer picture
        Bar,           // a solid bar from (x, y) to (x2, y2), corners included
        Exits,         // the compass shows the letters of `text` (N, S, E, O; empty for none)
        ObjectGained,  // the object whose icon is the picture `text` comes into the panel
        ObjectLost,    // ... and leaves it
        MenuPage,      // a page of the game menu, titled `text`, is drawn; its rows come as Text
        KeyWait,       // the game reads a key: `text` is line, wait, answer, key or console
        ScreenAside,   // the screen is put aside (a map, the plan, the menu over the room)
        ScreenBack,    // the screen put aside last is back as it was
        Object,        // an object carried that the panel does not draw: `text` is its words
        Menu,          // the game menu: `text` is what it did (menu, saved, loaded, undone,
                       // refused, new, resume?, resumed), `detail` the slot, the file or the reply
        Room,          // the player comes into room `number`
        Typed,         // the player typed the line `text` at the prompt
        Console,       // the fake DOS prompt writes `text`
        ConsoleTyped,  // the fake DOS prompt read the line `text`
        End,           // the run ends: `text` is the reason, `number` the delays in ms
    };
    Kind kind;
    std::string_view text = {};
    std::string_view detail = {};
    int number = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int width = 0, height = 0;
    // False for an event that the transcript file does not keep (a note).
    bool kept = true;
    // Told by the machine, which follows the pictures on the screen: a
    // picture shown where it already was, a picture that has words, a
    // picture covered by a bar rather than by another picture.
    bool again = false;
    bool described = false;
    bool underBar = false;

    bool picturesChange() const {
        return kind == Kind::Picture || kind == Kind::Bar || kind == Kind::ScreenAside || kind == Kind::ScreenBack;
    }
    // The menu came back from a save's pixels: a load, an undo, a resume.
    bool screenRestored() const {
        return kind == Kind::Menu && (text == "undone" || text == "loaded" || text == "resumed");
    }
};

// Hears the game's events beside the front end: the transcript file is one.
class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void hear(const GameEvent& event) = 0;
};
// Listeners hear every event, after the front end, whichever machine runs.
void addListener(GameListener* listener);
void removeListener(GameListener* listener);
void tellListeners(const GameEvent& event);

// The event as the transcript writes it (a note has its line too, for the
// front ends that pass lines on).
std::string transcriptLine(const GameEvent& event);

}  // namespace platform
