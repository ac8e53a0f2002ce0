#include "screen/picture.h"

#include <cctype>
#include <string>

#include "platform/files.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/state.h"
#include "core/transcript.h"

namespace {

// The pictures with words that the player must read (the letters, the plan,
// the title screens, the signs a command names) have an English version of
// their own, drawn from the same pieces: its name ends in "e".
constexpr std::string_view englishPictures[] = {
    "c0100", "c0110", "c0120", "c0130", "c0140", "c0400", "c0600", "c0650", "c0900", "c1000",
    "c1100", "p0825", "c2100", "c2600", "c2700", "c3500", "c3650", "c4210",
};

}  // namespace

std::string englishPictureName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view english : englishPictures)
        if (lower == english) return lower + "e";
    return std::string(name);
}

void showPicture(std::string_view prefix, std::string_view frenchName, int x, int y) {
    const std::string name = inEnglish() ? englishPictureName(frenchName) : std::string(frenchName);
    std::string fileName = std::string(prefix) + name + ".cds";
    platform::FileRead file = platform::readFileNoCase(fileName);
    if (file.status != 0) {
        static const char* const reasons[] = {"", "", "file not found", "path not found", "", "access denied"};
        std::string reason = file.status < 6 && reasons[file.status][0] ? reasons[file.status] : "cannot be read whole";
        throw GameExit{file.status, "error " + std::to_string(file.status),
                       "Runtime error " + std::to_string(file.status) + ": " + file.path + ": " + reason};
    }
    std::vector<std::uint8_t> block;
    PictureError error = expandPicture(file.bytes, block);
    if (error.status != 0)
        throw GameExit{error.status, "error " + std::to_string(error.status),
                       "Runtime error " + std::to_string(error.status) + ": " + file.path + ": " + error.message};
    int width = blockWidth(block), height = blockHeight(block);
    // The block put is the adapter's own size for the picture, cut from the
    // expanded data; what lies beyond the rows is never read.
    std::size_t size = platform::Surface::imageSize(0, 0, width - 1, height - 1);
    block.resize(std::max(size, block.size()), 0);
    transcript::picture(name, x, y, width, height);
    platform::screen().putImage(x, y, block.data(), size);
    // A picture over the message area (a title, a closing picture) hides it.
    if (y + height > MessageAreaTop) messageAreaShown = false;
}

void showPicture(std::string_view name, int x, int y) { showPicture("", name, x, y); }
