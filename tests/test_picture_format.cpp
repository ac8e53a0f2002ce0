// The picture format: expanding the records, the put rules, the file lookup
// and the picture tool.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "harness.h"
#include "platform/files.h"
#include "platform/png_io.h"
#include "platform/surface.h"
#include "screen/picture.h"
#include "shell/game.h"
#include "core/state.h"

namespace {

// The four bytes that open an expanded block: width - 1, then height - 1, each low byte first. For
// 4 x 300 they are 3, 0, 0x2B, 1, since 299 is 0x12B. Storing one less means a size of 0 cannot be
// written.
std::vector<std::uint8_t> header(int width, int height) {
    return {static_cast<std::uint8_t>((width - 1) & 0xFF), static_cast<std::uint8_t>((width - 1) >> 8),
            static_cast<std::uint8_t>((height - 1) & 0xFF), static_cast<std::uint8_t>((height - 1) >> 8)};
}

// A file of records: one (1, byte) record per header byte, then the rows' runs.
std::vector<std::uint8_t> fileOf(int width, int height, std::vector<std::pair<int, int>> runs) {
    std::vector<std::uint8_t> file;
    for (std::uint8_t b : header(width, height)) {
        file.push_back(1);
        file.push_back(b);
    }
    // Both numbers are cut to a byte, so a run longer than 255 has to be passed as several pairs.
    for (auto [count, value] : runs) {
        file.push_back(static_cast<std::uint8_t>(count));
        file.push_back(static_cast<std::uint8_t>(value));
    }
    return file;
}

// Gives the command's own exit code, or -1 when it did not exit normally, so a tool that crashes
// is never taken for one that refused its input with 1.
int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(PictureFormat, ExpandsRecordsAndRefusesWhatBreaksTheLimits) {
    std::vector<std::uint8_t> block;
    // A zero count adds nothing; a run of 300 takes two records.
    ASSERT_EQ(expandPicture(fileOf(4, 300, {{0, 0xAA}, {255, 0x55}, {45, 0x55}}), block).status, 0);
    // Four header bytes and 300 rows of one byte, because four pixels of two bits fill a byte.
    EXPECT_EQ(block.size(), 304u);

    // Each refused file is meant to break one limit: 16502 is even, so the odd-length rule does
    // not hide the size rule, and 8 x 10 needs 20 bytes of rows but gets 19. The full screen is
    // accepted because 80 bytes x 200 rows plus the header is 16004, under 16500.
    struct Case { const char* what; std::vector<std::uint8_t> file; int status; } cases[] = {
        {"empty", {}, 100},
        {"odd length", {1, 2, 3}, 100},
        {"over 16500 bytes", std::vector<std::uint8_t>(16502, 1), 100},
        {"expanding past 16500", fileOf(320, 200, {{255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}}), 100},
        {"fewer rows than the header", fileOf(8, 10, {{19, 0}}), 100},
        {"zero counts only", {0, 1, 0, 2, 0, 3, 0, 4}, 100},
        {"an icon of width 1", fileOf(1, 3, {{3, 0xC0}}), 0},
        {"a full screen", fileOf(320, 200, {{255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {255, 0}, {190, 0}}), 0},
    };
    // All cases share one block, so a status must not depend on what an earlier file left there.
    for (const Case& c : cases) EXPECT_EQ(expandPicture(c.file, block).status, c.status) << c.what;
}

TEST(PictureFormat, CompressionIsCanonicalAndRoundTrips) {
    std::vector<std::uint8_t> pixels(5 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 4);
    std::vector<std::uint8_t> block = packBlock(5, 3, pixels);
    ASSERT_EQ(block.size(), 4u + 3 * 2);  // rows of two bytes for five pixels
    // Bytes 0 to 3 are the header, so byte 5 is the second of the first row. The fifth pixel takes
    // its top two bits and the other six are padding.
    EXPECT_EQ(block[5] & 0x3F, 0);        // the unused bits of a row's last byte are zero
    std::vector<std::uint8_t> file = compressPicture(block), back;
    ASSERT_EQ(expandPicture(file, back).status, 0);
    EXPECT_EQ(back, block);
    EXPECT_EQ(unpackBlock(back), pixels);
    std::vector<std::uint8_t> flat(600, 7);
    // Canonical means the longest runs first: 600 is 255 + 255 + 90. The input is plain bytes with
    // no valid header, so compression must not depend on one.
    EXPECT_EQ(compressPicture(flat), (std::vector<std::uint8_t>{255, 7, 255, 7, 90, 7}));
}

TEST(PictureFormat, PutRules) {
    platform::Surface s;
    std::vector<std::uint8_t> wide = packBlock(246, 2, std::vector<std::uint8_t>(246 * 2, 3));
    std::vector<std::uint8_t> fits = packBlock(243, 2, std::vector<std::uint8_t>(243 * 2, 3));
    // A put is refused as a whole when its right edge is off the screen: 75 + 246 - 1 is 320. The
    // next check shows that nothing was drawn.
    EXPECT_FALSE(s.putImage(75, 2, wide.data(), wide.size()));  // would pass x = 319
    EXPECT_EQ(s.pixel(75, 2), 0);
    EXPECT_TRUE(s.putImage(75, 2, fits.data(), fits.size()));   // ends at x = 317
    // The bottom right corner of the picture: rows 2 and 3, columns 75 to 317.
    EXPECT_EQ(s.pixel(317, 3), 3);
    EXPECT_EQ(s.pixel(318, 3), 0);
    EXPECT_FALSE(s.putImage(-1, 0, fits.data(), fits.size()));
    // Only the bottom edge is cut; a start above the screen is refused like one to its left.
    EXPECT_FALSE(s.putImage(0, -1, fits.data(), fits.size()));
    // Rows below the screen are cut, the rest is drawn.
    EXPECT_TRUE(s.putImage(0, 199, fits.data(), fits.size()));
    EXPECT_EQ(s.pixel(10, 199), 3);
    // A width of 5: the low six bits of each row's second byte are not drawn.
    std::vector<std::uint8_t> icon = header(5, 1);
    // Two full bytes hold eight pixels of colour 3, of which the width allows five, columns 0 to
    // 4.
    icon.push_back(0xFF);
    icon.push_back(0xFF);
    platform::Surface t;
    t.putImage(0, 0, icon.data(), icon.size());
    EXPECT_EQ(t.pixel(4, 0), 3);
    EXPECT_EQ(t.pixel(5, 0), 0);
    // Colours above 3 draw as 3; the dotted fill's pattern is aligned to the screen.
    t.setFill(platform::FillStyle::CloseDot, 15);
    // The dots stand four pixels apart on rows 8 and 10, with row 10 shifted by two, and row 9
    // stays empty.
    t.bar(0, 8, 15, 15);
    EXPECT_EQ(t.pixel(0, 8), 3);
    EXPECT_EQ(t.pixel(4, 8), 3);
    EXPECT_EQ(t.pixel(2, 10), 3);
    EXPECT_EQ(t.pixel(6, 10), 3);
    EXPECT_EQ(t.pixel(1, 8), 0);
    EXPECT_EQ(t.pixel(0, 9), 0);
    EXPECT_EQ(t.pixel(2, 8), 0);
}

TEST(PictureFormat, NamesMatchInAnyCase) {
    std::string folder = freshFolder("case");
    std::vector<std::uint8_t> file = compressPicture(packBlock(2, 1, {3, 3}));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the lookups read it.
    std::ofstream(folder + "/c0650.cds", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    platform::setDataFolder(folder);
    EXPECT_EQ(platform::readFileNoCase("C0650.cds").status, 0);
    EXPECT_EQ(platform::readFileNoCase("C0650.CDS").status, 0);
    EXPECT_EQ(platform::readFileNoCase("c0651.cds").status, 2);
    platform::screen().setBackground(0);
    // The screen is shared with other tests; without clearing it, a pixel left by one of them
    // could pass the check below.
    platform::screen().clear();
    showPicture("", "C0650", 10, 10);
    // The picture is two pixels wide, so x = 11 is its last column. The name was given in capitals
    // and without the extension.
    EXPECT_EQ(platform::screen().pixel(11, 10), 3);
    try {
        showPicture("", "c0651", 0, 0);
        FAIL() << "a missing picture must end the game";
    } catch (const GameExit& e) {
        // The exception carries the same status 2 that the lookup returned for the missing file.
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.message.find("c0651.cds"), std::string::npos);
    }
    // The folder setting outlives this test, and later lookups would otherwise still go to its
    // folder.
    platform::setDataFolder("");
}

TEST(PictureTool, EncodeDecodeInfoAndRefusals) {
    std::string dir = freshFolder("cdstool");
    // Seven is not a multiple of four, so each row ends in a partly used byte and the round trip
    // covers the padding.
    platform::IndexedImage image{7, 3, {0, 1, 2, 3, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 1}};
    ASSERT_EQ(platform::writePng(dir + "/in.png", image), "");
    std::string tool = CDSTOOL_BINARY;
    ASSERT_EQ(run(tool + " encode " + dir + "/in.png " + dir + "/a.cds"), 0);
    ASSERT_EQ(run(tool + " decode " + dir + "/a.cds " + dir + "/out.png"), 0);
    platform::IndexedImage back;
    ASSERT_EQ(platform::readPng(dir + "/out.png", back), "");
    EXPECT_EQ(back.pixels, image.pixels);
    ASSERT_EQ(run(tool + " info " + dir + "/a.cds > " + dir + "/info.txt"), 0);
    std::ifstream info(dir + "/info.txt");
    std::string line((std::istreambuf_iterator<char>(info)), {});
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(line.rfind("7x3 file=", 0), 0u) << line;
    // Four header bytes and three rows of two bytes.
    EXPECT_NE(line.find("expanded=10"), std::string::npos) << line;
    // The same picture always gives the same bytes.
    ASSERT_EQ(run(tool + " encode " + dir + "/out.png " + dir + "/b.cds"), 0);
    // The second file was encoded from the decoded picture, so equal bytes also show that decoding
    // lost nothing.
    EXPECT_EQ(run("cmp -s " + dir + "/a.cds " + dir + "/b.cds"), 0);
    // Refused: a colour outside the four, a picture over the limits, a broken file.
    std::ofstream(dir + "/odd.cds") << "abc";
    EXPECT_EQ(run(tool + " info " + dir + "/odd.cds 2>/dev/null"), 1);
    // Too big once expanded: 330 pixels take 83 bytes a row, and 200 rows with the header make
    // 16604.
    platform::IndexedImage big{330, 200, std::vector<std::uint8_t>(330 * 200, 0)};
    // Neighbouring pixels always differ, and so do neighbouring bytes within a row, which leaves
    // compression almost no runs to shorten.
    for (std::size_t i = 0; i < big.pixels.size(); ++i) big.pixels[i] = static_cast<std::uint8_t>((i * 7 / 3) % 4);
    ASSERT_EQ(platform::writePng(dir + "/big.png", big), "");
    EXPECT_EQ(run(tool + " encode " + dir + "/big.png " + dir + "/big.cds 2>/dev/null"), 1);
    EXPECT_EQ(run(tool + " bogus 2>/dev/null"), 1);
}
