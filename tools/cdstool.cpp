// The picture tool: PNG to picture file and back, and a picture's sizes.
// Every failure is status 1 and one line on standard error; an output is
// never left cut.
#include <exception>
#include <iostream>
#include <string>

#include "cds/format.h"
#include "platform/files.h"
#include "platform/png_io.h"

namespace {

// A failure: its one line, without the tool's name.
struct Failure {
    std::string message;
};

// Reads and expands a picture file, reading no more than a file may hold.
void load(const std::string& path, cds::Bytes& file, cds::Bytes& block) {
    std::string bytes;
    std::string error = platform::readBounded(path, cds::PictureBufferSize, bytes, platform::Kind::RegularOnly);
    if (!error.empty()) throw Failure{"cannot read " + path + ": " + error};
    file.assign(bytes.begin(), bytes.end());
    cds::PictureError broken = cds::expandPicture(file, block);
    if (broken.status != 0) throw Failure{path + ": " + broken.message};
}

void info(const std::string& path) {
    cds::Bytes file, block;
    load(path, file, block);
    std::cout << cds::blockWidth(block) << "x" << cds::blockHeight(block) << " file=" << file.size()
              << " expanded=" << block.size() << "\n";
    std::cout.flush();
    if (!std::cout) throw Failure{"cannot write the standard output"};
}

void decode(const std::string& in, const std::string& out) {
    cds::Bytes file, block;
    load(in, file, block);
    platform::IndexedImage image{cds::blockWidth(block), cds::blockHeight(block), cds::unpackBlock(block)};
    std::string error = platform::writePng(out, image);
    if (!error.empty()) throw Failure{error};
}

void encode(const std::string& in, const std::string& out) {
    // No picture of the format holds more pixels than this: four a byte of
    // the buffer, less the header.
    constexpr std::size_t MostPixels = (cds::PictureBufferSize - 4) * 4;
    platform::IndexedImage image;
    std::string error = platform::readPng(in, image, MostPixels);
    if (!error.empty()) throw Failure{error};
    if (!cds::fits(image.width, image.height))
        throw Failure{in + ": a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                      " breaks the format's limits (" + std::to_string(cds::blockSize(image.width, image.height)) +
                      " bytes expanded; at most " + std::to_string(cds::PictureBufferSize) + ")"};
    cds::Bytes block = cds::packBlock(image.width, image.height, image.pixels);
    cds::Bytes file = cds::compressPicture(block);
    if (file.size() > cds::PictureBufferSize)
        throw Failure{in + ": the picture breaks the format's limits (" + std::to_string(file.size()) +
                      " bytes in the file; at most " + std::to_string(cds::PictureBufferSize) + ")"};
    error = platform::writeReplacing(out, std::string(file.begin(), file.end()));
    if (!error.empty()) throw Failure{"cannot write " + out + ": " + error};
}

// An output written over its own input would destroy it, whatever names
// the two paths give it (a link, ./, /proc/self/cwd/...).
void refuseSameFile(const std::string& in, const std::string& out) {
    std::string id = platform::fileIdentity(in);
    if (!id.empty() && id == platform::fileIdentity(out))
        throw Failure{out + " is the same file as " + in + ": the output needs a file of its own"};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (argc == 4) refuseSameFile(argv[2], argv[3]);
        if (command == "info" && argc == 3) {
            info(argv[2]);
        } else if (command == "decode" && argc == 4) {
            decode(argv[2], argv[3]);
        } else if (command == "encode" && argc == 4) {
            encode(argv[2], argv[3]);
        } else {
            throw Failure{"usage: cdstool encode IN.png OUT.cds | decode IN.cds OUT.png | info FILE.cds"};
        }
    } catch (const Failure& f) {
        std::cerr << "cdstool: " << f.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "cdstool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
