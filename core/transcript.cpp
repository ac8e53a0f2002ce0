/*
 * Turns each helper call, such as room(12), into a GameEvent and sends it through event(), which
 * passes it to the front end and then to the listeners. A single TranscriptFile, reached through
 * theFile(), is one of those listeners while its file is open. open(), enabled() and close() all
 * work on that object, so there is one transcript at a time. With no file open, events still reach
 * the front end and the other listeners.
 */
#include "core/transcript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/game_exit.h"
#include "platform/keyfile.h"
#include "platform/machine.h"

namespace transcript {

namespace {

// The file: one listener of the events among the others, writing each
// event that it keeps as one line, flushed at once.
class TranscriptFile final : public platform::GameListener {
public:
    std::FILE* file = nullptr;
    std::string path;

    void hear(const platform::GameEvent& e) override {
        if (!file || !e.kept) return;
        std::string out = platform::cp437ToUtf8(platform::transcriptLine(e));
        out += '\n';
        // A transcript that can no longer be written (a full disk) ends the
        // game: a run that goes on would be taken for a complete one.
        if (std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fflush(file) != 0) {
            // Saved before fclose, which may set errno itself and hide the real cause.
            int error = errno;
            std::fclose(file);
            // Cleared before the throw, so that a later close() does not close the same file twice
            // and enabled() turns false.
            file = nullptr;
            throw GameExit{64, "error 64", "borivel: cannot write the transcript '" + path + "': " + std::strerror(error)};
        }
    }
};

// Built on first use and kept until the program ends, so the address given to addListener stays
// valid.
TranscriptFile& theFile() {
    static TranscriptFile transcript;
    return transcript;
}

}  // namespace

bool open(const std::string& path) {
    TranscriptFile& t = theFile();
    t.file = std::fopen(path.c_str(), "w");
    t.path = path;
    // Taken off before being added, so that a second open() does not register it twice and write
    // every line double. After a failed open it stays off.
    platform::removeListener(&t);
    if (t.file) platform::addListener(&t);
    return t.file != nullptr;
}

bool enabled() { return theFile().file != nullptr; }

namespace {
bool onlyNotes = false;
}

void notesOnly(bool on) { onlyNotes = on; }

void event(const platform::GameEvent& e) {
    platform::GameEvent told = e;
    // Works on the copy, since the caller's event is const. With kept cleared, hear() skips the
    // event.
    if (onlyNotes) told.kept = false;
    // The front end comes first: if the transcript listener then throws GameExit, the player's
    // side has already received this event.
    platform::machine().tell(told);
    platform::tellListeners(told);
}

bool close() {
    TranscriptFile& t = theFile();
    // fclose writes out what is still buffered, so its result counts. With no file open there is
    // nothing to lose and the answer is true.
    bool ok = !t.file || std::fclose(t.file) == 0;
    t.file = nullptr;
    platform::removeListener(&t);
    return ok;
}

using K = platform::GameEvent::Kind;

void message(int line, std::string_view text) { event({.kind = K::Message, .text = text, .number = line}); }
void textAt(int x, int y, std::string_view text, bool kept) {
    event({.kind = K::Text, .text = text, .x = x, .y = y, .kept = kept});
}
void picture(std::string_view name, int x, int y, int width, int height) {
    event({.kind = K::Picture, .text = name, .x = x, .y = y, .width = width, .height = height});
}
// Marked as not kept, so it is told to the front end and listeners but adds no transcript line.
void bar(int x1, int y1, int x2, int y2) { event({.kind = K::Bar, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .kept = false}); }
void exits(std::string_view letters) { event({.kind = K::Exits, .text = letters, .kept = false}); }
void panelObject(std::string_view icon, bool gained) {
    event({.kind = gained ? K::ObjectGained : K::ObjectLost, .text = icon, .kept = false});
}
void menuPage(std::string_view title) { event({.kind = K::MenuPage, .text = title, .kept = false}); }
void keyWait(std::string_view kind) { event({.kind = K::KeyWait, .text = kind, .kept = false}); }
void screenAside() { event({.kind = K::ScreenAside, .kept = false}); }
void screenBack() { event({.kind = K::ScreenBack, .kept = false}); }
void object(std::string_view words) { event({.kind = K::Object, .text = words, .kept = false}); }
void menu(std::string_view what, std::string_view detail) { event({.kind = K::Menu, .text = what, .detail = detail}); }
void room(int number) { event({.kind = K::Room, .number = number}); }
void typed(std::string_view line) { event({.kind = K::Typed, .text = line}); }
void console(std::string_view text) { event({.kind = K::Console, .text = text}); }
void consoleTyped(std::string_view line) { event({.kind = K::ConsoleTyped, .text = line}); }
void end(std::string_view reason, long long delayMs) {
    event({.kind = K::End, .text = reason, .number = static_cast<int>(delayMs)});
}

}  // namespace transcript
