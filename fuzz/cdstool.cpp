// The picture tool on any file: info, decode or encode, to a new file, over
// an old one, to a full device, to a folder. Every failure is status 1 with
// one line and leaves the output as it was; every success leaves a whole
// output that says the same picture.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cds/format.h"
#include "fuzz_support.h"
#include "platform/png_io.h"
#include "run_capture.h"

int cdstoolMain(int argc, char** argv);

namespace fs = std::filesystem;

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        std::string d = (fs::temp_directory_path() / ("borivel-fuzz-cdstool-" + std::to_string(getpid()))).string();
        fs::create_directories(d + "/dir");
        static const std::string removeAtExit = d;
        std::atexit([] { std::error_code ignored; fs::remove_all(removeAtExit, ignored); });
        return d;
    }();
    return dir;
}

}  // namespace

// Input: the command (byte 0: info, decode or encode), the output (byte 1: a
// new file, an old one, /dev/full, a folder), then the input file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string& d = folder();
    const char* const commands[] = {"info", "decode", "encode"};
    std::string command = commands[data[0] % 3];
    std::string in = d + "/in", out = d + "/out", old = "an older output";
    std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    { std::ofstream(in, std::ios::binary) << bytes; }
    std::error_code ec;
    fs::remove(out, ec);
    int outputKind = data[1] % 4;
    if (outputKind == 1) std::ofstream(out, std::ios::binary) << old;
    if (outputKind == 2) out = "/dev/full";
    if (outputKind == 3) out = d + "/dir";

    std::vector<std::string> args{command, in};
    if (command != "info") args.push_back(out);
    fuzz::Ran ran = fuzz::runEntry(cdstoolMain, "cdstool", args, d);
    FUZZ_CHECK(ran.status == 0 || ran.status == 1, "status " + std::to_string(ran.status));
    FUZZ_CHECK(ran.errLines() == (ran.status == 0 ? 0 : 1), "standard error: " + ran.err);
    FUZZ_CHECK(fs::is_directory(d + "/dir"), "the folder was replaced");
    if (command == "info") return 0;
    if (outputKind >= 2) {
        FUZZ_CHECK(ran.status == 1, command + " to a full device or a folder succeeded");
        return 0;
    }
    if (ran.status != 0) {
        // The old output kept, or none left behind.
        FUZZ_CHECK(outputKind == 1 ? fuzz::slurp(out) == old : !fs::exists(out), "a failed " + command + " left an output");
        return 0;
    }
    std::string written = fuzz::slurp(out);
    if (command == "decode") {
        cds::Bytes file(bytes.begin(), bytes.end()), block;
        FUZZ_CHECK(cds::expandPicture(file, block).status == 0, "a broken picture was decoded");
        platform::IndexedImage image;
        FUZZ_CHECK(platform::readPng(out, image).empty(), "the decoded PNG does not read back");
        FUZZ_CHECK(image.width == cds::blockWidth(block) && image.height == cds::blockHeight(block) &&
                       image.pixels == cds::unpackBlock(block),
                   "the decoded PNG shows another picture");
    } else {
        cds::Bytes file(written.begin(), written.end()), block;
        FUZZ_CHECK(cds::expandPicture(file, block).status == 0, "the encoded file breaks the format");
        FUZZ_CHECK(cds::compressPicture(block) == file, "the encoded file is not canonical");
        platform::IndexedImage image;
        FUZZ_CHECK(platform::readPng(in, image, 1u << 17).empty(), "an unreadable PNG was encoded");
        FUZZ_CHECK(cds::packBlock(image.width, image.height, image.pixels) == block, "the file shows another picture");
    }
    return 0;
}
