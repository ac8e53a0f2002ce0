// The keyboard keeps fifteen keys typed ahead, as a PC's buffer did: a flood
// of keys is not answered for minutes, and a key that does not fit rings the
// bell and is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/speaker.h"
#include "platform/sdl/window_machine.h"
#include "sdl_fixture.h"

TEST(SdlKeyboard, FifteenKeysWaitAndTheRestRingTheBell) {
    std::string audio = sdltest::diskAudio();
    std::vector<int> read;
    {
        auto m = sdltest::dummyWindow(/*realClock=*/true, /*sound=*/true);
        ASSERT_TRUE(m);
        bool sound = m->startSound();
        // Fourteen letters and a key with a scan code fill the buffer.
        sdltest::pushText("ABCDEFGHIJKLMN");
        sdltest::pushKey(SDLK_F1);
        sdltest::pushText("XYZ");
        sdltest::pushKey(SDLK_UP);
        for (std::size_t i = 0; i < 14 + 2; ++i) read.push_back(m->readKey());
        // Room again: the next key typed is the next read.
        sdltest::pushText("Q");
        read.push_back(m->readKey());
        m->delay(200);
        if (!sound) {
            sdltest::takeSamples(audio);
            audio.clear();
        }
    }
    const std::vector<int> expected = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 0, 59, 'Q'};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(platform::KeyboardBufferKeys, 15u);
    if (audio.empty()) GTEST_SKIP() << "SDL's disk audio driver is not available: the bell was not heard";
    EXPECT_FALSE(sdltest::bursts(sdltest::takeSamples(audio), platform::Speaker::BellHz).empty());
}
