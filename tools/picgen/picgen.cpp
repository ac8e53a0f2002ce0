// picgen: draws a picture from its text source and writes the picture file.
//
//   picgen SOURCE.pic OUT.cds [--png OUT.png] [--depfile OUT.d]
//
// The drawing happens on a 320x200 canvas in screen coordinates, so that a
// room, its overlays and the game's own fills all share one set of numbers;
// the source's crop rectangle is what the file holds. The language is
// described in art/README.md.
#include "tools/picgen/canvas.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string source, output, png, depfile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) png = argv[++i];
        else if (std::strcmp(argv[i], "--depfile") == 0 && i + 1 < argc) depfile = argv[++i];
        else if (source.empty()) source = argv[i];
        else if (output.empty()) output = argv[i];
        else {
            std::fprintf(stderr, "picgen: unexpected argument %s\n", argv[i]);
            return 64;
        }
    }
    if (source.empty() || (output.empty() && png.empty())) {
        std::fprintf(stderr, "usage: picgen SOURCE.pic OUT.cds [--png OUT.png] [--depfile OUT.d]\n");
        return 64;
    }
    picgen::Result result;
    std::string error = picgen::drawSource(source, result);
    if (error.empty() && !output.empty()) error = picgen::writePicture(output, result);
    if (error.empty() && !png.empty()) error = picgen::writePreview(png, result);
    if (error.empty() && !depfile.empty()) error = picgen::writeDepfile(depfile, output, result);
    if (!error.empty()) {
        std::fprintf(stderr, "picgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
