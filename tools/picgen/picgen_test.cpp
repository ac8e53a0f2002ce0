// The drawing language: what a source draws, how an overlay cut from its
// scene lines up, and how mistakes are reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cds/format.h"
#include "tools/picgen/canvas.h"

namespace fs = std::filesystem;

namespace {

// Writes small picture sources into a temporary directory, draws them with drawSource and checks
// either the pixels of the crop or the error text. Result carries the drawing from drawSource to
// writePicture, so a source is drawn before it is written. The tests share the file helpers and
// the pixel lookup of this fixture, and the directory is made anew for each of them.
class Sources : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process get the same path again, which works because TearDown empties it.
        root_ = fs::temp_directory_path() / ("picgen_test_" + std::to_string(::getpid()));
        // An ofstream creates no directories, so region has to exist before write() puts a source
        // there.
        fs::create_directories(root_ / "region");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = root_ / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. An existing file of that name is replaced.
        std::ofstream(p) << text;
        return p.string();
    }
    // Takes screen coordinates and subtracts the crop's corner: with the crop 10 20 8 4, the point
    // 12,21 is index 1 * 8 + 2 = 10. The point must lie inside the crop, as nothing checks it.
    // Returning int makes a failed comparison print a number, not a character.
    int at(const picgen::Result& r, int x, int y) {
        return r.pixels[static_cast<std::size_t>(y - r.y) * r.width + (x - r.x)];
    }
    fs::path root_;
};

// Both corners of a bar belong to it: 12 to 13 across and 21 to 22 down are white, while 14,22
// keeps the clear colour. The pixel at 17,23 is the crop's last, which catches a crop cut one
// short.
TEST_F(Sources, DrawsInScreenCoordinatesAndKeepsTheCrop) {
    std::string src = write("region/c0001.pic",
                            "shows a test\ncrop 10 20 8 4\nclear 1\nbar 12 21 13 22 white\npixel 2 17 23\n");
    picgen::Result r;
    ASSERT_EQ(picgen::drawSource(src, r), "");
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 4);
    EXPECT_EQ(at(r, 10, 20), 1);
    EXPECT_EQ(at(r, 12, 21), 3);
    EXPECT_EQ(at(r, 13, 22), 3);
    EXPECT_EQ(at(r, 14, 22), 1);
    EXPECT_EQ(at(r, 17, 23), 2);
    EXPECT_EQ(r.header["shows"], "a test");
}

// The overlay includes the scene, changes it and is cut: outside the change
// it holds the scene's own pixels, patterns included.
TEST_F(Sources, AnOverlayCutFromItsSceneLinesUp) {
    write("region/scene.inc",
          "pattern checks\n0123\n3210\nend\nbar 0 0 319 199 checks\nbar 100 100 109 109 0\n");
    std::string bg = write("region/c0002.pic", "crop 90 90 40 40\ninclude region/scene.inc\n");
    // The overlay names the scene beside itself, the background names it from the directory above;
    // both spellings must find the same file.
    std::string ov = write("region/p0002.pic",
                           "crop 100 100 20 20\ninclude scene.inc\nellipse 104 104 2 2 white\n");
    picgen::Result back, over;
    ASSERT_EQ(picgen::drawSource(bg, back), "");
    ASSERT_EQ(picgen::drawSource(ov, over), "");
    int changed = 0;
    for (int y = 100; y < 120; ++y)
        for (int x = 100; x < 120; ++x) {
            // A little wider than the radius of 2, whose square is 4, so that a rounded edge pixel
            // such as 106,105 (distance squared 5) may change. The corner 106,106, at 8, may not.
            bool inChange = (x - 104) * (x - 104) + (y - 104) * (y - 104) <= 6;
            if (!inChange) {
                EXPECT_EQ(at(over, x, y), at(back, x, y)) << x << "," << y;
            }
            changed += at(over, x, y) != at(back, x, y);
        }
    // Without this an ellipse that drew nothing would pass, since both pictures would then agree
    // everywhere.
    EXPECT_GT(changed, 0);
    // 111 mod 4 is 3 and 100 mod 2 is 0, so the first pattern row gives 3. Counted from the crop's
    // corner at 90,90 it would be 1.
    EXPECT_EQ(at(back, 111, 100), 3);  // the pattern, aligned to the screen
    EXPECT_EQ(at(back, 110, 101), 1);
}

// One object drawn once and put in two places: the shifted include draws it
// the same, the nested include and a repeat inside it shifted with it.
TEST_F(Sources, AShiftedIncludeDrawsTheSameObjectElsewhere) {
    write("region/dot.inc", "pixel 3 2 2\nrepeat 2 1 0\npixel 1 5 5\nend\n");
    write("region/thing.inc", "include dot.inc\nbar 0 0 1 0 2\n");
    std::string src = write("region/c0004.pic",
                            "crop 0 0 40 40\nclear 0\ninclude thing.inc\ninclude thing.inc 20 10\n");
    picgen::Result r;
    ASSERT_EQ(picgen::drawSource(src, r), "");
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{20, 10}}) {
        EXPECT_EQ(at(r, 2 + dx, 2 + dy), 3);
        EXPECT_EQ(at(r, 5 + dx, 5 + dy), 1);
        EXPECT_EQ(at(r, 6 + dx, 5 + dy), 1);
        EXPECT_EQ(at(r, 1 + dx, 0 + dy), 2);
    }
    // The dot would land here if the shift moved it across but not down.
    EXPECT_EQ(at(r, 22, 2), 0);
    // A shift needs both its values; one alone is refused.
    std::string bad = write("region/c0005.pic", "crop 0 0 4 4\ninclude thing.inc 20\n");
    EXPECT_NE(picgen::drawSource(bad, r).find("include takes 1 values"), std::string::npos);
}

TEST_F(Sources, BlocksTextAndArt) {
    // The repeat draws its pixel at x 1, 11 and 21, so 31 stays clear.
    std::string src = write("region/c0003.pic",
                            "crop 0 0 64 16\nclear 0\nrepeat 3 10 0\npixel 1 1 1\nend\n"
                            "art 40 0\n.23\n1..\nend\ntext 0 8 3 \"I\"\n");
    picgen::Result r;
    ASSERT_EQ(picgen::drawSource(src, r), "");
    EXPECT_EQ(at(r, 1, 1), 1);
    EXPECT_EQ(at(r, 11, 1), 1);
    EXPECT_EQ(at(r, 21, 1), 1);
    EXPECT_EQ(at(r, 31, 1), 0);
    EXPECT_EQ(at(r, 40, 0), 0);  // "." keeps what lies beneath
    EXPECT_EQ(at(r, 41, 0), 2);
    EXPECT_EQ(at(r, 40, 1), 1);
    // Counts lit pixels in the letter's 8x8 cell, leaving the exact shape of the glyph open.
    int lit = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 8; ++x) lit += at(r, x, y) == 3;
    EXPECT_GT(lit, 10);  // the font's capital I
}

TEST_F(Sources, SameSourceSameBytes) {
    std::string src = write("region/c0004.pic", "crop 0 0 320 200\nclear 2\nellipse 160 100 90 60 1\n"
                                                "poly 3 10 10 300 20 150 190\ntext 8 8 0 \"BORIVEL\"\n");
    std::string a = (root_ / "a.cds").string(), b = (root_ / "b.cds").string();
    // Two separate results, so that the second drawing cannot lean on anything left by the first.
    picgen::Result r1, r2;
    ASSERT_EQ(picgen::drawSource(src, r1), "");
    ASSERT_EQ(picgen::writePicture(a, r1), "");
    ASSERT_EQ(picgen::drawSource(src, r2), "");
    ASSERT_EQ(picgen::writePicture(b, r2), "");
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::string da((std::istreambuf_iterator<char>(fa)), {}), db((std::istreambuf_iterator<char>(fb)), {});
    EXPECT_EQ(da, db);
    std::vector<std::uint8_t> file(da.begin(), da.end()), block;
    // Reading the file back through the format's own expander shows that the equal bytes are also
    // a valid picture of the full canvas.
    ASSERT_EQ(cds::expandPicture(file, block).status, 0);
    EXPECT_EQ(cds::blockWidth(block), 320);
    EXPECT_EQ(cds::blockHeight(block), 200);
}

TEST_F(Sources, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // An art block that never ends is reported at the line that opened it, a bad character at its
    // own row. The missing crop is expected without a line number.
    const Case cases[] = {
        {"crop 0 0 10 10\nbar 0 0 5\n", "c0005.pic:2: bar takes 5 values"},
        {"crop 0 0 10 10\nbar 0 0 5 5 purple\n", "c0005.pic:2: no colour or pattern named purple"},
        {"crop 0 0 10 10\nsquiggle 1 2\n", "c0005.pic:2: unknown command squiggle"},
        {"crop 0 0 10 10\nart 0 0\n12\n", "c0005.pic:2: art without its \"end\""},
        {"crop 0 0 10 10\nart 0 0\n1x\nend\n", "c0005.pic:3: art uses 0 to 3"},
        {"crop 300 0 30 10\n", "c0005.pic:1: the crop leaves the screen"},
        {"clear 1\n", "no crop"},
        {"crop 0 0 10 10\ninclude nowhere.inc\n", "c0005.pic:2: cannot find nowhere.inc"},
        {"crop 0 0 10 10\ntext 0 0 3 \"OPEN\n", "c0005.pic:2: a text without its closing quote"},
    };
    for (const Case& c : cases) {
        std::string src = write("region/c0005.pic", c.text);
        picgen::Result r;
        std::string error = picgen::drawSource(src, r);
        // Searches for the expected text within the message, because the path before the file name
        // depends on the temporary directory.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n gave: " << error;
    }
}

TEST_F(Sources, RefusesAPictureOverTheFormatsLimits) {
    // Noise that no run can pack: over 16,500 bytes once encoded.
    std::string text = "crop 0 0 320 200\n";
    // Sets every fourth pixel of a row, with the colour moving on by one per step and per row: 80
    // pixels in each of 200 rows.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; x += 4) text += "pixel " + std::to_string((x / 4 + y) % 4) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    std::string src = write("region/c0006.pic", text);
    picgen::Result r;
    // Drawing must succeed here: the size limit is enforced when the picture is written.
    ASSERT_EQ(picgen::drawSource(src, r), "");
    std::string error = picgen::writePicture((root_ / "c0006.cds").string(), r);
    EXPECT_NE(error.find("over 16500"), std::string::npos) << error;
}

}  // namespace
