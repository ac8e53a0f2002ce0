#include "screen/picture.h"

#include <string>

#include "platform/files.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"

void showPicture(std::string_view prefix, std::string_view name, int x, int y) {
    std::string fileName = std::string(prefix) + std::string(name) + ".cds";
    platform::FileRead file = platform::readFileNoCase(fileName);
    if (file.status != 0) {
        static const char* const reasons[] = {"", "", "file not found", "path not found", "", "access denied"};
        std::string reason = !file.reason.empty() ? file.reason
                             : file.status < 6 && reasons[file.status][0] ? reasons[file.status] : "cannot be read whole";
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
