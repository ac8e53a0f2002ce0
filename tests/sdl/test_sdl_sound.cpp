// The speaker under SDL's disk audio driver: the samples it writes are read
// back and searched for the 1200 Hz clicks that follow each letter and for
// the console bell.
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdl/speaker.h"
#include "sdl_fixture.h"

namespace {

// Plays through a window machine with disk audio and returns the samples.
std::vector<std::int16_t> record(const std::function<void(platform::Machine&)>& play) {
    std::string path = sdltest::diskAudio();
    {
        auto m = sdltest::dummyWindow(/*realClock=*/true, /*sound=*/true);
        if (!m || !m->startSound()) return {};
        m->delay(40);
        play(*m);
        m->delay(120);  // the audio thread plays a little behind
    }
    return sdltest::takeSamples(path);
}

void letters(platform::Machine& m, bool clicks) {
    for (int letter = 0; letter < 12; ++letter) {
        if (clicks) {
            m.tone(1200);
            m.delay(8);
            m.silence();
        }
        m.delay(10);
        if (letter % 4 == 3) m.delay(30);  // a blank
    }
}

}  // namespace

TEST(SdlSound, EachLetterClicksAt1200HzOnlyWithClicksOn) {
    auto on = record([](platform::Machine& m) { letters(m, true); });
    if (on.empty()) GTEST_SKIP() << "SDL's disk audio driver is not available";
    std::vector<double> clicks = sdltest::bursts(on, 1200);
    // Twelve letters; a machine too busy for the audio thread may drop one
    // or two at the end of the recording, never add one.
    ASSERT_GE(clicks.size(), 10u);
    ASSERT_LE(clicks.size(), 12u);
    for (double ms : clicks) {
        EXPECT_GE(ms, 2.5);   // an 8 ms click fills at least one whole window
        EXPECT_LE(ms, 20.0);  // and stops: the silence is heard
    }
    EXPECT_TRUE(sdltest::bursts(on, 800).empty());

    auto off = record([](platform::Machine& m) { letters(m, false); });
    ASSERT_FALSE(off.empty());
    EXPECT_TRUE(sdltest::bursts(off, 1200).empty());
}

TEST(SdlSound, TheBellIsAShortBeepThatDoesNotWait) {
    std::int64_t called = 0, returned = 0;
    auto samples = record([&](platform::Machine& m) {
        called = platform::steadyMs();
        m.bell();
        returned = platform::steadyMs();
        m.delay(200);
    });
    if (samples.empty()) GTEST_SKIP() << "SDL's disk audio driver is not available";
    EXPECT_LE(returned - called, 2);
    std::vector<double> beeps = sdltest::bursts(samples, platform::Speaker::BellHz);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_NEAR(beeps[0], platform::Speaker::BellMs, 10);
    EXPECT_TRUE(sdltest::bursts(samples, 1200).empty());
}

TEST(SdlSound, NoAudioDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto m = sdltest::dummyWindow(/*realClock=*/false, /*sound=*/true);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->startSound());
    m->tone(1200);
    m->bell();
    m->silence();
}
