#include "core/transcript.h"

#include <cstdio>

#include "platform/keyfile.h"
#include "platform/machine.h"

namespace transcript {

namespace {
std::FILE* file = nullptr;
}

bool open(const std::string& path) {
    file = std::fopen(path.c_str(), "w");
    return file != nullptr;
}

bool enabled() { return file != nullptr; }

void line(std::string_view text) {
    platform::machine().gameEvent(text);
    if (!file) return;
    std::string out = platform::cp437ToUtf8(std::string(text));
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), file);
    std::fflush(file);
}

void note(std::string_view text) { platform::machine().gameNote(text); }

void close() {
    if (file) std::fclose(file);
    file = nullptr;
}

}  // namespace transcript
