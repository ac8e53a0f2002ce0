// The real game in a window, under SDL's dummy video and disk audio drivers:
// it plays a key file as the headless game does, and its speaker clicks after
// each letter only when the player asked for the clicks.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/png_io.h"
#include "sdl_fixture.h"

namespace {

// The opening: the living room's puzzles, the vestibule, the fake DOS prompt
// and back, then quitting (and the key for the closing picture).
const std::string OpeningKeys = titleKeys() +
                                "VOIR FAUTEUIL\nPRENDRE COUTEAU\nLAVER COUPE\nALLUMER TELE\nE\nETEINDRE TELE\nE\n"
                                "ECARTER RIDEAU\nPRENDRE CLE\nPRENDRE VALISE\nQ\nDIR\nzephuki\nQUITTER JEU\nx\\\n";

}  // namespace

TEST(SdlGame, TheWindowPlaysAKeyFileAsTheHeadlessGameDoes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlayOptions options;
    options.screenshot = true;
    PlayResult headless = play(OpeningKeys, options);
    options.headless = false;
    options.args = {"--clock", "virtual"};
    PlayResult window = play(OpeningKeys, options);
    ASSERT_EQ(window.status, 0) << window.errors << window.output;
    EXPECT_EQ(window.end(), headless.end());
    EXPECT_TRUE(window.saw("@ROOM 54")) << window.dump();
    EXPECT_TRUE(window.saw("C>DIR")) << window.dump();
    EXPECT_EQ(window.lines, headless.lines);
    EXPECT_EQ(window.state, headless.state);
    platform::IndexedImage a, b;
    ASSERT_EQ(platform::readPng(headless.screenshotPath, a), "");
    ASSERT_EQ(platform::readPng(window.screenshotPath, b), "");
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST(SdlGame, EachLetterOfTheFirstLineClicksOnlyWithTheClicksOn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The living room's first line, "QUEL NID DOUILLET !", is 19 letters.
    for (bool clicks : {true, false}) {
        SCOPED_TRACE(clicks ? "clicks on" : "clicks off");
        std::string audio = sdltest::diskAudio();
        PlayOptions options;
        options.args = {"--clock", "real"};
        options.headless = false;
        PlayResult r = play(titleKeys(false, clicks) + "QUITTER JEU\nx\\\n", options);
        ASSERT_EQ(r.status, 0) << r.errors << r.output;
        ASSERT_TRUE(r.saw("1|QUEL NID DOUILLET !")) << r.dump();
        std::vector<std::int16_t> samples = sdltest::takeSamples(audio);
        if (clicks && samples.empty()) GTEST_SKIP() << "SDL's disk audio driver is not available";
        // On a busy machine the program may leave before the audio thread
        // has played the last click: one click short still shows the clicks.
        std::size_t heard = sdltest::bursts(samples, 1200).size();
        if (clicks) {
            EXPECT_GE(heard, 18u);
            EXPECT_LE(heard, 19u);
        } else {
            EXPECT_EQ(heard, 0u);
        }
    }
}
