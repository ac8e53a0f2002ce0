// The key waits the player can see: a marker while a key is awaited in the
// middle of a message, and nothing else on screen or in the transcript.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/keys.h"
#include "harness.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/surface.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

// Returns a copy, one byte a pixel, so what is drawn later does not change a picture already
// taken.
Pixels screenPixels() {
    const std::uint8_t* p = platform::screen().pixels();
    return Pixels(p, p + platform::ScreenWidth * platform::ScreenHeight);
}

// Counts the pixels of value 3, both corners included: 300,154 to 319,163 is 20 by 10, so at most
// 200.
int whiteIn(const Pixels& pixels, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pixels[static_cast<std::size_t>(y) * platform::ScreenWidth + x] == 3;
    return n;
}

// What the screen held while waitKey() waited, and after the key came.
struct Wait {
    Pixels during, after;
};

// Runs a single waitKey() on a machine of its own, with the two globals that govern the marker set
// as asked, and returns the screen at both moments.
Wait waitOnce(bool layoutShown, bool markerOn, int blotColour) {
    auto source = std::make_unique<platform::KeyFileSource>();
    // The capture is queued ahead of the key, so onShot copies the screen while the wait is still
    // on.
    source->events.push_back({0, "capture"});
    source->events.push_back({'x', ""});
    platform::Machine machine(std::move(source), false);
    Wait wait;
    machine.onShot = [&](const std::string&) { wait.during = screenPixels(); };
    platform::setMachine(&machine);
    platform::screen().clear();
    // This point lies inside the 300,154 to 319,163 area the tests count in, so a non-zero colour
    // stands where the marker would go.
    platform::screen().putPixel(310, 158, blotColour);
    messageAreaShown = layoutShown;
    keyWaitMarker = markerOn;
    waitKey();
    wait.after = screenPixels();
    // The machine is local to this function: the global pointer to it must be dropped before it is
    // destroyed. The two flags are reset too, so one case does not leak into the next.
    platform::setMachine(nullptr);
    keyWaitMarker = true;
    messageAreaShown = false;
    return wait;
}

}  // namespace

TEST(KeyWaitMarker, ShownOnlyOverBlackInTheMessageAreaAndGoneWithTheKey) {
    struct Case {
        const char* what;
        bool layoutShown, markerOn;
        int blot;  // a pixel in the marker's place before the wait
        bool marked;
    } cases[] = {
        {"in the game's layout", true, true, 0, true},
        {"--no-marker", true, false, 0, false},
        {"a title screen", false, true, 0, false},
        {"something already drawn there", true, true, 1, false},
    };
    for (const Case& c : cases) {
        Wait w = waitOnce(c.layoutShown, c.markerOn, c.blot);
        // The blot of colour 1 is not counted as white, so a count above zero can only come from
        // the marker.
        EXPECT_EQ(whiteIn(w.during, 300, 154, 319, 163) > 0, c.marked) << c.what;
        EXPECT_EQ(whiteIn(w.after, 300, 154, 319, 163), 0) << c.what;
        EXPECT_EQ(w.after[158 * platform::ScreenWidth + 310], c.blot) << c.what << ": the pixel it found comes back";
    }
}

TEST(KeyWaitMarker, CustomsPauseShowsItAndTheTranscriptDoesNotChange) {
    const std::string state = R"({"currentRoom": 7, "hasPassport": true, "hasTicket": true,
                                  "passportAccepted": true, "ticketAccepted": true, "objectCount": 2})";
    // Plays the same keys from the same state, with or without the marker, and returns the run
    // with the picture taken during the pause. Each run has its own folder, so the second picture
    // cannot replace the first.
    auto run = [&](bool marker) {
        PlayOptions options;
        options.startState = state;
        if (!marker) options.args = {"--no-marker"};
        std::string folder = freshFolder(marker ? "marker" : "nomarker");
        PlayResult r = play("ALLER ARCHE\n{SHOT " + folder + "/wait.png}\\\n\n\n\n", options);
        platform::IndexedImage shot;
        EXPECT_EQ(platform::readPng(folder + "/wait.png", shot), "");
        return std::make_pair(r, shot.pixels);
    };
    auto [marked, markedShot] = run(true);
    auto [plain, plainShot] = run(false);
    // Shows that the customs message was reached; otherwise two runs that both stopped early could
    // compare equal.
    ASSERT_TRUE(marked.saw("2|A CE CHARMANT GARCON A KEPI...")) << marked.dump();
    EXPECT_EQ(marked.lines, plain.lines);
    // Must hold before the loop below, which indexes both pictures by the size of the first.
    ASSERT_EQ(markedShot.size(), plainShot.size());
    EXPECT_GT(whiteIn(markedShot, 300, 154, 319, 163), 0);
    EXPECT_EQ(whiteIn(plainShot, 300, 154, 319, 163), 0);
    int differing = 0;
    for (std::size_t i = 0; i < markedShot.size(); ++i) differing += markedShot[i] != plainShot[i];
    // The plain picture has no white in this area, so each white marker pixel is one difference.
    // Equal totals mean nothing else changed: with 12 white pixels, one more altered pixel
    // anywhere would make 13 against 12.
    EXPECT_EQ(differing, whiteIn(markedShot, 300, 154, 319, 163)) << "the marker hides nothing";
}

TEST(KeyWaitMarker, ARunThatEndsDuringTheWaitLeavesTheScreenAsThePlayerSawIt) {
    PlayOptions options;
    options.startState = R"({"currentRoom": 7, "hasPassport": true, "hasTicket": true,
                             "passportAccepted": true, "ticketAccepted": true, "objectCount": 2})";
    options.screenshot = true;
    // The keys stop right after the command, so the run ends inside the pause, and its final
    // screenshot must still show the marker.
    PlayResult r = play("ALLER ARCHE\n", options);
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    platform::IndexedImage shot;
    ASSERT_EQ(platform::readPng(r.screenshotPath, shot), "");
    EXPECT_GT(whiteIn(shot.pixels, 300, 154, 319, 163), 0);
}
