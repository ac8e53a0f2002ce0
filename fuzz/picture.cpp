// Any bytes as a picture file, put anywhere on the screen: the loader either
// refuses the file with status 100 or draws exactly inside the block's place.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "screen/picture.h"
#include "core/game_exit.h"
#include "core/keys.h"

namespace {

const std::string& folder() {
    static std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / ("borivel-fuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d);
        platform::setDataFolder(d);
        static const std::string removeAtExit = d;
        std::atexit([] { std::error_code ignored; std::filesystem::remove_all(removeAtExit, ignored); });
        return d;
    }();
    return dir;
}

}  // namespace

// Input: x and y as signed 16-bit little-endian numbers, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    int x = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    int y = static_cast<std::int16_t>(data[2] | (data[3] << 8));
    std::vector<std::uint8_t> file(data + 4, data + size);

    std::vector<std::uint8_t> block;
    PictureError error = expandPicture(file, block);
    int width = 0, height = 0;
    if (error.status == 0) {
        width = blockWidth(block);
        height = blockHeight(block);
        FUZZ_CHECK(block.size() <= PictureBufferSize, "an accepted picture expands past the buffer");
        FUZZ_CHECK(block.size() >= 4 + static_cast<std::size_t>(height) * ((width + 3) / 4),
                   "an accepted picture holds fewer bytes than its header needs");
        FUZZ_CHECK(file.size() <= PictureBufferSize && file.size() % 2 == 0, "an accepted file breaks the limits");
        std::vector<std::uint8_t> canonical = compressPicture(block), again;
        if (canonical.size() <= PictureBufferSize) {
            FUZZ_CHECK(expandPicture(canonical, again).status == 0 && again == block,
                       "the canonical file does not give the same block back");
        }
    } else {
        FUZZ_CHECK(error.status == 100 && !error.message.empty(), "a refused picture without status 100 and a reason");
    }

    {
        std::ofstream out(folder() + "/fuzz.cds", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    // A background of colour 1, so that a block's colour 0 out of place shows.
    platform::Surface& screen = platform::screen();
    static const bool painted = [&] {
        screen.setFill(platform::FillStyle::Solid, 1);
        screen.bar(0, 0, platform::ScreenWidth - 1, platform::ScreenHeight - 1);
        return true;
    }();
    (void)painted;
    int status = 0;
    try {
        showPicture("", "fuzz", x, y);
    } catch (const GameExit& exit) {
        status = exit.status;
        FUZZ_CHECK(exit.message.find("fuzz.cds") != std::string::npos, "the message does not name the file");
    }
    FUZZ_CHECK(status == error.status, "showPicture and expandPicture disagree");

    // Nothing changes outside the block's rectangle; nothing at all when the
    // block would pass the right edge or has a negative corner.
    bool drawn = status == 0 && x >= 0 && y >= 0 && x + width - 1 <= platform::ScreenWidth - 1;
    int right = std::min(x + width, platform::ScreenWidth), bottom = std::min(y + height, platform::ScreenHeight);
    for (int py = 0; py < platform::ScreenHeight; ++py) {
        const std::uint8_t* row = screen.pixels() + static_cast<std::size_t>(py) * platform::ScreenWidth;
        bool rowDrawn = drawn && py >= y && py < bottom;
        for (int px = 0; px < platform::ScreenWidth; ++px)
            if (!(rowDrawn && px >= x && px < right)) FUZZ_CHECK(row[px] == 1, "a pixel outside the block changed");
    }
    // Paint the block's place back for the next run.
    if (drawn) {
        screen.setFill(platform::FillStyle::Solid, 1);
        screen.bar(x, y, right - 1, bottom - 1);
    }
    return 0;
}
