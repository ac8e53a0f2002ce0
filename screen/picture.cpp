#include "screen/picture.h"

#include <string>

#include "platform/files.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/state.h"
#include "core/transcript.h"

int blockWidth(const std::vector<std::uint8_t>& block) {
    return block.size() < 4 ? 0 : (block[0] | (block[1] << 8)) + 1;
}

int blockHeight(const std::vector<std::uint8_t>& block) {
    return block.size() < 4 ? 0 : (block[2] | (block[3] << 8)) + 1;
}

namespace {
std::size_t neededBytes(int width, int height) {
    return 4 + static_cast<std::size_t>(height) * ((width + 3) / 4);
}
}  // namespace

PictureError expandPicture(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& block) {
    block.clear();
    if (file.empty()) return {100, "the file is empty"};
    if (file.size() > PictureBufferSize)
        return {100, "the file has " + std::to_string(file.size()) + " bytes, more than 16500"};
    if (file.size() % 2 != 0) return {100, "the file has an odd length (" + std::to_string(file.size()) + " bytes)"};
    for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
        std::size_t count = file[i];
        if (block.size() + count > PictureBufferSize) return {100, "the picture expands past 16500 bytes"};
        block.insert(block.end(), count, file[i + 1]);
    }
    if (block.size() < 4) return {100, "the picture holds no header"};
    std::size_t needed = neededBytes(blockWidth(block), blockHeight(block));
    if (block.size() < needed)
        return {100, "the header asks for " + std::to_string(blockWidth(block)) + "x" +
                         std::to_string(blockHeight(block)) + " (" + std::to_string(needed) +
                         " bytes) but the picture holds " + std::to_string(block.size())};
    return {};
}

std::vector<std::uint8_t> compressPicture(const std::vector<std::uint8_t>& block) {
    std::vector<std::uint8_t> file;
    std::size_t i = 0;
    while (i < block.size()) {
        std::uint8_t value = block[i];
        std::size_t run = 1;
        while (i + run < block.size() && block[i + run] == value && run < 255) ++run;
        file.push_back(static_cast<std::uint8_t>(run));
        file.push_back(value);
        i += run;
    }
    return file;
}

std::vector<std::uint8_t> packBlock(int width, int height, const std::vector<std::uint8_t>& pixels) {
    int rowBytes = (width + 3) / 4;
    std::vector<std::uint8_t> block(neededBytes(width, height), 0);
    block[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    block[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    block[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    block[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto v = static_cast<std::uint8_t>(pixels[static_cast<std::size_t>(y) * width + x] & 3);
            block[4 + static_cast<std::size_t>(y) * rowBytes + x / 4] |= static_cast<std::uint8_t>(v << (6 - 2 * (x % 4)));
        }
    return block;
}

std::vector<std::uint8_t> unpackBlock(const std::vector<std::uint8_t>& block) {
    int width = blockWidth(block), height = blockHeight(block);
    int rowBytes = (width + 3) / 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::size_t at = 4 + static_cast<std::size_t>(y) * rowBytes + x / 4;
            if (at < block.size())
                pixels[static_cast<std::size_t>(y) * width + x] = (block[at] >> (6 - 2 * (x % 4))) & 3;
        }
    return pixels;
}

void showPicture(std::string_view prefix, std::string_view name, int x, int y) {
    std::string fileName = std::string(prefix) + std::string(name) + ".cds";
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
    transcript::line("P|" + std::string(name) + "|" + std::to_string(x) + "," + std::to_string(y));
    platform::screen().putImage(x, y, block.data(), size);
    // A picture over the message area (a title, a closing picture) hides it.
    if (y + height > MessageAreaTop) messageAreaShown = false;
}

void showPicture(std::string_view name, int x, int y) { showPicture("", name, x, y); }
