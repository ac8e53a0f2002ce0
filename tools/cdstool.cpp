// The picture tool: PNG to picture file and back, and a picture's sizes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png_io.h"
#include "screen/picture.h"

namespace {

int usage() {
    std::cerr << "usage: cdstool encode IN.png OUT.cds | decode IN.cds OUT.png | info FILE.cds\n";
    return 64;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Reads and expands a picture file; prints the reason and returns false when it breaks the format.
bool load(const std::string& path, std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& block) {
    if (!readFile(path, file)) {
        std::cerr << "cdstool: cannot read " << path << "\n";
        return false;
    }
    PictureError error = expandPicture(file, block);
    if (error.status != 0) {
        std::cerr << "cdstool: " << path << ": " << error.message << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    if (command == "info" && argc == 3) {
        std::vector<std::uint8_t> file, block;
        if (!load(argv[2], file, block)) return 1;
        std::cout << blockWidth(block) << "x" << blockHeight(block) << " file=" << file.size()
                  << " expanded=" << block.size() << "\n";
        return 0;
    }
    if (command == "decode" && argc == 4) {
        std::vector<std::uint8_t> file, block;
        if (!load(argv[2], file, block)) return 1;
        platform::IndexedImage image{blockWidth(block), blockHeight(block), unpackBlock(block)};
        std::string error = platform::writePng(argv[3], image);
        if (!error.empty()) {
            std::cerr << "cdstool: " << error << "\n";
            return 1;
        }
        return 0;
    }
    if (command == "encode" && argc == 4) {
        platform::IndexedImage image;
        std::string error = platform::readPng(argv[2], image);
        if (!error.empty()) {
            std::cerr << "cdstool: " << error << "\n";
            return 1;
        }
        if (image.width < 1 || image.width > 65536 || image.height < 1 || image.height > 65536) {
            std::cerr << "cdstool: " << argv[2] << ": a picture of " << image.width << "x" << image.height << " is too large\n";
            return 1;
        }
        std::vector<std::uint8_t> block = packBlock(image.width, image.height, image.pixels);
        std::vector<std::uint8_t> file = compressPicture(block);
        std::vector<std::uint8_t> check;
        PictureError limits = expandPicture(file, check);
        if (block.size() > PictureBufferSize || limits.status != 0) {
            std::cerr << "cdstool: " << argv[2] << ": the picture breaks the format's limits ("
                      << file.size() << " bytes in the file, " << block.size() << " expanded; at most "
                      << PictureBufferSize << " each)\n";
            return 1;
        }
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::cerr << "cdstool: cannot write " << argv[3] << "\n";
            return 1;
        }
        return 0;
    }
    return usage();
}
