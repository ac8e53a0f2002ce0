#include "core/transcript.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/game_exit.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"

namespace transcript {

namespace {
std::FILE* file = nullptr;
std::string filePath;
}

bool open(const std::string& path) {
    filePath = path;
    int fd = platform::openInPlace(path, O_CREAT | O_TRUNC);
    file = fd < 0 ? nullptr : fdopen(fd, "w");
    if (!file && fd >= 0) ::close(fd);
    return file != nullptr;
}

bool enabled() { return file != nullptr; }

void event(const platform::GameEvent& e) {
    platform::machine().tell(e);
    if (!file || !e.kept) return;
    std::string out = platform::cp437ToUtf8(platform::transcriptLine(e));
    out += '\n';
    // A transcript that can no longer be written (a full disk) ends the
    // game: a run that goes on would be taken for a complete one.
    if (std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fflush(file) != 0) {
        int error = errno;
        std::fclose(file);
        file = nullptr;
        throw GameExit{64, "error 64", "borivel: cannot write the transcript '" + filePath + "': " + std::strerror(error)};
    }
}

bool close() {
    bool ok = !file || std::fclose(file) == 0;
    file = nullptr;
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
void bar(int x1, int y1, int x2, int y2) { event({.kind = K::Bar, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .kept = false}); }
void exits(std::string_view letters) { event({.kind = K::Exits, .text = letters, .kept = false}); }
void keyWait(std::string_view kind) { event({.kind = K::KeyWait, .text = kind, .kept = false}); }
void screenAside() { event({.kind = K::ScreenAside, .kept = false}); }
void screenBack() { event({.kind = K::ScreenBack, .kept = false}); }
void menu(std::string_view what) { event({.kind = K::Menu, .text = what}); }
void room(int number) { event({.kind = K::Room, .number = number}); }
void typed(std::string_view line) { event({.kind = K::Typed, .text = line}); }
void console(std::string_view text) { event({.kind = K::Console, .text = text}); }
void consoleTyped(std::string_view line) { event({.kind = K::ConsoleTyped, .text = line}); }
void end(std::string_view reason, long long delayMs) {
    event({.kind = K::End, .text = reason, .number = static_cast<int>(delayMs)});
}

}  // namespace transcript
