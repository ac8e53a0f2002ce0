// Picture files: run-length records (count, byte) that expand into an image
// block, and showPicture, which reads, expands and puts one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t PictureBufferSize = 16500;

struct PictureError {
    int status = 0;  // the exit status: 2, 3, 5 or 100 (0: no error)
    std::string message;
};

// Expands a file's records into an image block. Refuses (status 100) a file
// that is empty, of odd length, over the buffer, expanding past it, or
// holding fewer bytes than its header's width and height need.
PictureError expandPicture(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& block);
// The canonical file of an image block: runs of at most 255, no zero counts.
std::vector<std::uint8_t> compressPicture(const std::vector<std::uint8_t>& block);
// Width and height read from a block's header.
int blockWidth(const std::vector<std::uint8_t>& block);
int blockHeight(const std::vector<std::uint8_t>& block);
// The block of a width x height picture given as one byte a pixel (0 to 3).
std::vector<std::uint8_t> packBlock(int width, int height, const std::vector<std::uint8_t>& pixels);
std::vector<std::uint8_t> unpackBlock(const std::vector<std::uint8_t>& block);

// The corner of the picture area, where every room's background goes.
constexpr int PictureX = 75;
constexpr int PictureY = 2;

// Reads prefix + name + ".cds" (any letter case) and puts it at (x, y).
// A file that cannot be read ends the game with its status.
void showPicture(std::string_view prefix, std::string_view name, int x, int y);
// The same from the picture folder itself.
void showPicture(std::string_view name, int x, int y);
