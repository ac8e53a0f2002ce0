// The speaker under SDL's disk audio driver: the samples it writes are read
// back and searched for the 1200 Hz clicks that follow each letter and for
// the console bell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/sdl/speaker.h"
#include "sdl_fixture.h"

namespace {

constexpr int Rate = 32000;
constexpr int Window = 160;  // 5 ms: 6 whole periods of 1200 Hz and 4 of 800 Hz
constexpr int Step = 80;

// Plays through a window machine with disk audio and returns the samples.
std::vector<std::int16_t> record(const std::function<void(platform::Machine&)>& play) {
    auto path = std::filesystem::temp_directory_path() / ("borivel_sdl_sound_" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        auto m = sdltest::dummyWindow(/*realClock=*/true, /*sound=*/true);
        if (!m || !m->startSound()) return {};
        m->delay(40);
        play(*m);
        m->delay(120);  // the audio thread plays a little behind
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    std::filesystem::remove(path);
    return samples;
}

// Bursts of a frequency: runs of 5 ms windows whose Goertzel amplitude at
// that frequency is well above the noise. Returns each burst's length in ms.
std::vector<double> bursts(const std::vector<std::int16_t>& samples, double hz) {
    const double k = 2 * std::cos(2 * M_PI * hz / Rate);
    std::vector<double> lengths;
    int run = 0;
    for (std::size_t start = 0; start + Window <= samples.size(); start += Step) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < Window; ++i) {
            double s = samples[start + i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        double amplitude = std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) * 2 / Window;
        if (amplitude > 2500) {
            ++run;
        } else if (run) {
            lengths.push_back(run * Step * 1000.0 / Rate);
            run = 0;
        }
    }
    return lengths;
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
    std::vector<double> clicks = bursts(on, 1200);
    ASSERT_EQ(clicks.size(), 12u);
    for (double ms : clicks) {
        EXPECT_GE(ms, 2.5);   // an 8 ms click fills at least one whole window
        EXPECT_LE(ms, 20.0);  // and stops: the silence is heard
    }
    EXPECT_TRUE(bursts(on, 800).empty());

    auto off = record([](platform::Machine& m) { letters(m, false); });
    ASSERT_FALSE(off.empty());
    EXPECT_TRUE(bursts(off, 1200).empty());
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
    std::vector<double> beeps = bursts(samples, platform::Speaker::BellHz);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_NEAR(beeps[0], platform::Speaker::BellMs, 10);
    EXPECT_TRUE(bursts(samples, 1200).empty());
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
