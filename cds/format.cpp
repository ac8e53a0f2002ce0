/*
 * Converts pictures both ways between file, block and pixels. Reading goes through expandPicture
 * and then unpackBlock; writing goes through packBlock and then compressPicture. The functions
 * share no state, and blockSize gives the length used by the limit check, the header check and
 * packBlock's allocation.
 */
#include "cds/format.h"

namespace cds {

// Each row is rounded up to whole bytes: 5x3 takes 4 + 3 * 2 = 10.
std::size_t blockSize(int width, int height) {
    return 4 + static_cast<std::size_t>(height) * ((static_cast<std::size_t>(width) + 3) / 4);
}

// The header keeps each dimension minus one in 16 bits, hence 65536; testing the ranges first
// keeps negative values out of blockSize's casts.
bool fits(int width, int height) {
    return width >= 1 && width <= 65536 && height >= 1 && height <= 65536 && blockSize(width, height) <= PictureBufferSize;
}

// A stored 0 means width 1, so a result of 0 can only mean the header is incomplete.
int blockWidth(const Bytes& block) { return block.size() < 4 ? 0 : (block[0] | (block[1] << 8)) + 1; }

int blockHeight(const Bytes& block) { return block.size() < 4 ? 0 : (block[2] | (block[3] << 8)) + 1; }

PictureError expandPicture(const Bytes& file, Bytes& block) {
    block.clear();
    if (file.empty()) return {100, "the file is empty"};
    if (file.size() > PictureBufferSize)
        return {100, "the file has " + std::to_string(file.size()) + " bytes, more than " + std::to_string(PictureBufferSize)};
    if (file.size() % 2 != 0) return {100, "the file has an odd length (" + std::to_string(file.size()) + " bytes)"};
    for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
        std::size_t count = file[i];
        // Tested before inserting, so the block never outgrows the buffer; a zero count adds
        // nothing.
        if (block.size() + count > PictureBufferSize)
            return {100, "the picture expands past " + std::to_string(PictureBufferSize) + " bytes"};
        block.insert(block.end(), count, file[i + 1]);
    }
    if (block.size() < 4) return {100, "the picture holds no header"};
    std::size_t needed = blockSize(blockWidth(block), blockHeight(block));
    // Surplus bytes are accepted and stay in the block. After a refusal here the block keeps what
    // was expanded.
    if (block.size() < needed)
        return {100, "the header asks for " + std::to_string(blockWidth(block)) + "x" +
                         std::to_string(blockHeight(block)) + " (" + std::to_string(needed) +
                         " bytes) but the picture holds " + std::to_string(block.size())};
    return {};
}

Bytes compressPicture(const Bytes& block) {
    Bytes file;
    std::size_t i = 0;
    while (i < block.size()) {
        std::uint8_t value = block[i];
        // The count must fit one byte: 300 equal bytes become runs of 255 and 45.
        std::size_t run = 1;
        while (i + run < block.size() && block[i + run] == value && run < 255) ++run;
        file.push_back(static_cast<std::uint8_t>(run));
        file.push_back(value);
        i += run;
    }
    return file;
}

// The caller must supply dimensions that pass fits and at least width * height pixels; neither is
// checked here.
Bytes packBlock(int width, int height, const Bytes& pixels) {
    std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4;
    Bytes block(blockSize(width, height), 0);
    block[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    block[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    block[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    block[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto v = static_cast<std::uint8_t>(pixels[static_cast<std::size_t>(y) * width + x] & 3);
            // Pixel x = 5 lands in the row's second byte, shifted by 4. The OR relies on the block
            // starting zeroed.
            block[4 + y * rowBytes + x / 4] |= static_cast<std::uint8_t>(v << (6 - 2 * (x % 4)));
        }
    return block;
}

Bytes unpackBlock(const Bytes& block) {
    int width = blockWidth(block), height = blockHeight(block);
    std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4;
    Bytes pixels(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::size_t at = 4 + y * rowBytes + x / 4;
            // Pixels whose byte is absent stay 0.
            if (at < block.size()) pixels[static_cast<std::size_t>(y) * width + x] = (block[at] >> (6 - 2 * (x % 4))) & 3;
        }
    return pixels;
}

}  // namespace cds
