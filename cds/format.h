// The picture file format, on its own: a file is a list of (count, byte)
// records that expand into a block; the block is a four-byte header (width-1
// and height-1, little-endian) and then the rows, four pixels a byte, the
// leftmost in the high bits. Nothing here knows the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cds {

using Bytes = std::vector<std::uint8_t>;

// Neither a file nor its expanded block may be longer than the buffer the
// game loads pictures into.
constexpr std::size_t PictureBufferSize = 16500;

struct PictureError {
    int status = 0;  // 100 for a file that breaks the limits (0: none)
    std::string message;
};

// The bytes a width x height block takes.
std::size_t blockSize(int width, int height);
// Whether a width x height picture fits the format at all.
bool fits(int width, int height);

// Expands a file's records into a block. Refuses (status 100) a file that is
// empty, of odd length, over the buffer, expanding past it, or holding fewer
// bytes than its header's width and height need.
PictureError expandPicture(const Bytes& file, Bytes& block);
// The canonical file of a block: runs of at most 255, no zero counts.
Bytes compressPicture(const Bytes& block);

int blockWidth(const Bytes& block);
int blockHeight(const Bytes& block);
// Two bits a pixel: the block of a width x height picture given as one byte
// a pixel (0 to 3), and back. Unpacking reads only the rows the block holds.
Bytes packBlock(int width, int height, const Bytes& pixels);
Bytes unpackBlock(const Bytes& block);

}  // namespace cds
