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

void line(std::string_view text) {
    platform::machine().gameEvent(text);
    if (!file) return;
    std::string out = platform::cp437ToUtf8(std::string(text));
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

void note(std::string_view text) { platform::machine().gameNote(text); }

bool close() {
    bool ok = !file || std::fclose(file) == 0;
    file = nullptr;
    return ok;
}

}  // namespace transcript
