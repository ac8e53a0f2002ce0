// Draws the game's icon from its pixel source (packaging/icon.txt):
//
//   icongen SOURCE --png SIZE OUT.png   the icon as a SIZE x SIZE PNG
//   icongen SOURCE --svg OUT.svg        the icon as a scalable picture
//
// The source is a square of characters, one a pixel: '.' black, 'c' cyan,
// 'm' magenta, 'w' white; lines starting with '#' are comments. A PNG's size
// must be a whole multiple of the source's, so the pixels stay sharp.
// Every failure is status 1 with one line on standard error.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/palette.h"
#include "platform/png_io.h"

namespace {

struct Failure {
    std::string message;
};

int colourOf(char c) {
    switch (c) {
        case '.': return 0;
        case 'c': return 1;
        case 'm': return 2;
        case 'w': return 3;
        default: return -1;
    }
}

platform::IndexedImage readSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure{path + ": cannot be read"};
    platform::IndexedImage image;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (image.width == 0) image.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != image.width)
            throw Failure{path + ":" + std::to_string(lineNumber) + ": a row of " + std::to_string(line.size()) +
                          " pixels where the first had " + std::to_string(image.width)};
        for (char c : line) {
            int colour = colourOf(c);
            if (colour < 0)
                throw Failure{path + ":" + std::to_string(lineNumber) + ": '" + std::string(1, c) +
                              "' is none of . c m w"};
            image.pixels.push_back(static_cast<std::uint8_t>(colour));
        }
        ++image.height;
    }
    if (image.width == 0 || image.width != image.height)
        throw Failure{path + ": the icon must be a square of pixels, not " + std::to_string(image.width) + "x" +
                      std::to_string(image.height)};
    return image;
}

platform::IndexedImage scaled(const platform::IndexedImage& source, int size) {
    if (size <= 0 || size % source.width != 0)
        throw Failure{"--png " + std::to_string(size) + ": not a whole multiple of the source's " +
                      std::to_string(source.width) + " pixels"};
    const int factor = size / source.width;
    platform::IndexedImage image{size, size, {}};
    image.pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(source.pixels[static_cast<std::size_t>(y / factor) * source.width + x / factor]);
    return image;
}

std::string hexColour(int index) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (std::uint8_t channel : platform::PaletteRgb[index]) {
        out += digits[channel >> 4];
        out += digits[channel & 15];
    }
    return out;
}

// One rectangle per run of a colour along a row: small, and exact at any scale.
std::string svgOf(const platform::IndexedImage& image) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width << "\" height=\"" << image.height
        << "\" viewBox=\"0 0 " << image.width << ' ' << image.height << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width;) {
            int end = x;
            while (end < image.width && row[end] == row[x]) ++end;
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
                << hexColour(row[x]) << "\"/>\n";
            x = end;
        }
    }
    out << "</svg>\n";
    return out.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw Failure{path + ": cannot be written"};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 2 ? argv[2] : "";
        if (!((mode == "--png" && argc == 5) || (mode == "--svg" && argc == 4)))
            throw Failure{"usage: icongen SOURCE --png SIZE OUT.png | icongen SOURCE --svg OUT.svg"};
        const platform::IndexedImage source = readSource(argv[1]);
        if (mode == "--svg") {
            writeText(argv[3], svgOf(source));
        } else {
            int size = 0;
            try {
                size = std::stoi(argv[3]);
            } catch (const std::exception&) {
                throw Failure{std::string("--png takes a size in pixels, not '") + argv[3] + "'"};
            }
            std::string error = platform::writePng(argv[4], scaled(source, size));
            if (!error.empty()) throw Failure{error};
        }
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "icongen: " << failure.message << "\n";
        return 1;
    }
}
