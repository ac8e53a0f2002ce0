// The PC speaker through SDL audio: a square wave switched on and off by the
// game. Every switch is stamped with the time it was asked for, and the audio
// thread plays it that long after, so that an 8 ms click lasts 8 ms whatever
// the size of the audio buffers. No audio device means silence.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { close(); }

    // Opens the audio device; false (and silence from then on) without one.
    bool open();
    // Closes the device but keeps the audio subsystem, so that open() is
    // quick: an open device wakes its thread for every buffer, even silent.
    void release();
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    // How long the speaker has been silent, bell included; 0 while it sounds.
    std::int64_t silentForMs();

    void tone(int hz);
    void silence();
    // The console bell: a short beep over whatever the speaker plays; does
    // not wait for it.
    void bell();

    static constexpr int Rate = 32000;  // samples a second
    static constexpr int BellHz = 800;
    static constexpr int BellMs = 100;

private:
    static constexpr int BellEvent = -1;
    struct Event {
        std::int64_t atUs;
        int hz;  // 0 silence, BellEvent the bell
    };
    void push(int hz);
    static void SDLCALL callback(void* self, Uint8* stream, int length);
    void render(std::int16_t* out, int frames);
    void apply(const Event& e, std::int64_t sample);

    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    std::int64_t latencyUs_ = 0;

    std::mutex mutex_;
    std::vector<Event> incoming_;  // filled by the game, taken by the audio thread
    int lastHz_ = 0;
    std::int64_t quietFromUs_ = 0;  // when the last sound ends

    // Audio thread only.
    std::vector<Event> pending_;
    bool timelineSet_ = false;
    double baseUs_ = 0;            // steady-clock time of sample 0
    std::int64_t samplesDone_ = 0;
    int hz_ = 0;
    double phase_ = 0;
    std::int64_t bellEnd_ = 0;     // first sample after the bell
    double bellPhase_ = 0;
};

}  // namespace platform
