// The drawing language of the picture sources: a 320x200 canvas of the four
// colours, drawn in screen coordinates, and the crop that becomes the file.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace picgen {

struct Result {
    int x = 0, y = 0, width = 0, height = 0;  // the crop: where the game puts it
    std::vector<std::uint8_t> pixels;         // width x height, colour 0 to 3
    std::map<std::string, std::string> header; // shows, where, ... of the top file
    std::vector<std::string> files;            // every source read, includes too
};

// Draws the source (and what it includes); an empty string on success,
// otherwise "file:line: reason".
std::string drawSource(const std::string& path, Result& result);
// The canonical picture file of the crop; refuses one past the format's limits.
std::string writePicture(const std::string& path, const Result& result);
std::string writePreview(const std::string& path, const Result& result);
std::string writeDepfile(const std::string& path, const std::string& target, const Result& result);

}  // namespace picgen
