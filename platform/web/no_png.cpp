// The page writes no picture files: its screen is the canvas, and the
// pictures it shows were built and packed by the native build.
#include "platform/png_io.h"

namespace platform {

std::string writePng(const std::string& path, const IndexedImage&) {
    return "cannot write '" + path + "': no picture files in the browser";
}

std::string readPng(const std::string& path, IndexedImage&, std::size_t) {
    return "cannot read '" + path + "': no picture files in the browser";
}

}  // namespace platform
