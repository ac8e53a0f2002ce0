/*
 * Turns four-colour pictures into PNG data and back through libpng, reporting failure as text.
 * Writing builds the whole PNG in memory before the disk is touched. Reading bounds the file, then
 * the picture's dimensions, and only then decodes, accepting exact palette colours and never a
 * nearest match.
 */
#include "platform/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace platform {

namespace {
// libpng calls this with one piece of output after another; the io pointer is the string given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}
// A string has nothing to flush, but a null pointer there would make libpng fall back on its own
// flush, which expects a FILE.
void flushNothing(png_structp) {}
}  // namespace

std::string encodePng(const IndexedImage& image, std::string& bytes) {
    bytes.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return "out of memory";
    png_infop info = png_create_info_struct(png);
    // An error in any later libpng call jumps back to this setjmp, which then returns nonzero.
    // bytes may hold part of a PNG by then, so use it only after an empty result.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "the PNG could not be made";
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[4];
    for (int i = 0; i < 4; ++i) palette[i] = {PaletteRgb[i][0], PaletteRgb[i][1], PaletteRgb[i][2]};
    png_set_PLTE(png, info, palette, 4);
    png_write_info(png, info);
    // A pixel's value is its index in the palette, so rows go out unconverted; pixels must hold
    // width times height bytes.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * image.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

std::string writePng(const std::string& path, const IndexedImage& image) {
    std::string bytes;
    std::string error = encodePng(image, bytes);
    if (error.empty()) error = writeReplacing(path, bytes);
    return error.empty() ? "" : "cannot write " + path + ": " + error;
}

std::string readPng(const std::string& path, IndexedImage& image, std::size_t maxPixels) {
    // Read within a limit first: a device or a huge file is refused before
    // the decoder sees it.
    std::string bytes;
    // Eight bytes are one RGBA pixel at 16 bits a channel, and the rest leaves room for the file's
    // other data. The default limit of 1048576 pixels allows 8454144 bytes.
    std::string error = readBounded(path, maxPixels * 8 + 65536, bytes, Kind::RegularOnly);
    if (!error.empty()) return "cannot read " + path + ": " + error;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()))
        return std::string("cannot read ") + path + ": " + img.message;
    // The header's size is checked before anything that size is made.
    if (static_cast<std::size_t>(img.width) * img.height > maxPixels) {
        std::string size = std::to_string(img.width) + "x" + std::to_string(img.height);
        // png_image_finish_read, which would release the decoder's memory, is not reached on this
        // path.
        png_image_free(&img);
        return path + ": a picture of " + size + " is too large";
    }
    // A file of 16 bits a channel is read at 16 bits, where each of the four
    // colours is exact (0x55 is 0x5555); 8 bits would pass it through a
    // gamma curve.
    const bool deep = (img.format & PNG_FORMAT_FLAG_LINEAR) != 0;
    img.format = deep ? PNG_FORMAT_LINEAR_RGB_ALPHA : PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr))
        return std::string("cannot read ") + path + ": " + img.message;
    image.width = static_cast<int>(img.width);
    image.height = static_cast<int>(img.height);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    // 257 stretches 8 bits to 16 exactly: 0xFF times 257 is 65535.
    const unsigned scale = deep ? 257 : 1, opaque = deep ? 65535 : 255;
    // image already has its new size here, so after an error on some pixel it is left partly
    // filled.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        unsigned p[4];
        for (int k = 0; k < 4; ++k) {
            if (deep) {
                std::uint16_t v;
                // The buffer is made of bytes; copying reads a 16-bit sample without alignment or
                // aliasing trouble.
                std::memcpy(&v, &rgba[(i * 4 + k) * 2], 2);
                p[k] = v;
            } else {
                p[k] = rgba[i * 4 + k];
            }
        }
        int found = -1;
        for (int c = 0; c < 4; ++c)
            if (p[0] == PaletteRgb[c][0] * scale && p[1] == PaletteRgb[c][1] * scale && p[2] == PaletteRgb[c][2] * scale)
                found = c;
        if (p[3] != opaque || found < 0) {
            char where[64];
            // In a picture 320 wide, index 645 is reported as pixel (5, 2): column first, both
            // counted from 0.
            std::snprintf(where, sizeof where, "pixel (%zu, %zu)", i % image.width, i / image.width);
            return path + ": " + where + " is not opaque or not one of the four colours";
        }
        image.pixels[i] = static_cast<std::uint8_t>(found);
    }
    return {};
}

}  // namespace platform
