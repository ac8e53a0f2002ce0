#include "platform/sdl/speaker.h"
#include "platform/sdl/quiet.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

constexpr int BufferFrames = 256;   // 8 ms: a whole number of ms, as the disk driver waits
constexpr std::int16_t ToneLevel = 6000;
constexpr std::int16_t BellLevel = 4000;
constexpr std::size_t MaxQueued = 4096;

std::int64_t nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool Speaker::open() {
    if (device_) return true;
    QuietStandardError quiet;
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = Rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferFrames;
    want.callback = &Speaker::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    rate_ = have.freq;
    // The audio thread plays the past: far enough back that every switch of
    // the buffer it fills has already been asked for.
    latencyUs_ = static_cast<std::int64_t>(have.samples) * 1000000 / have.freq + 10000;
    timelineSet_ = false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Speaker::release() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    incoming_.clear();
    pending_.clear();
    hz_ = 0;
    bellEnd_ = samplesDone_;
}

void Speaker::close() {
    if (device_) {
        // Let the last sounds out: the audio thread plays a little behind.
        std::int64_t quiet;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quiet = quietFromUs_;
        }
        std::int64_t wait = quiet + 2 * latencyUs_ - nowUs();
        if (wait > 0 && wait < 500000) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
    release();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

std::int64_t Speaker::silentForMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (lastHz_ != 0) return 0;
    std::int64_t quiet = nowUs() - quietFromUs_;
    return quiet > 0 ? quiet / 1000 : 0;
}

void Speaker::push(int hz) {
    if (!device_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (incoming_.size() >= MaxQueued) {
        // The audio thread has stalled: keep only where the speaker stands.
        incoming_.clear();
        incoming_.push_back(Event{nowUs(), lastHz_});
    }
    std::int64_t now = nowUs();
    incoming_.push_back(Event{now, hz});
    if (hz != BellEvent) lastHz_ = hz;
    quietFromUs_ = std::max(quietFromUs_, hz == BellEvent ? now + BellMs * 1000 : now);
}

void Speaker::tone(int hz) { push(hz > 0 ? hz : 0); }
void Speaker::silence() { push(0); }
void Speaker::bell() { push(BellEvent); }

void SDLCALL Speaker::callback(void* self, Uint8* stream, int length) {
    static_cast<Speaker*>(self)->render(reinterpret_cast<std::int16_t*>(stream), length / 2);
}

void Speaker::apply(const Event& e, std::int64_t sample) {
    if (e.hz == BellEvent) {
        if (sample >= bellEnd_) bellPhase_ = 0;
        bellEnd_ = sample + static_cast<std::int64_t>(rate_) * BellMs / 1000;
        return;
    }
    if (e.hz == 0) phase_ = 0;  // every click starts alike
    hz_ = e.hz;
}

void Speaker::render(std::int16_t* out, int frames) {
    std::int64_t now;
    {
        // Read the clock under the lock: every switch left for the next
        // call is then stamped after this one's "now".
        std::lock_guard<std::mutex> lock(mutex_);
        now = nowUs();
        pending_.insert(pending_.end(), incoming_.begin(), incoming_.end());
        incoming_.clear();
    }
    // Keep the samples on the steady clock, "now minus latency". When the
    // audio thread falls behind (a busy machine, a device clock a little
    // slow), it catches up only across silence, so that no click is cut.
    const double usPerSample = 1e6 / rate_;
    double ideal = static_cast<double>(now - latencyUs_);
    double start = baseUs_ + static_cast<double>(samplesDone_) * usPerSample;
    if (!timelineSet_) {
        // A device just opened: start with the first switch asked for, even
        // if that was while the device was opening.
        double first = pending_.empty() ? ideal : std::min(ideal, static_cast<double>(pending_.front().atUs));
        baseUs_ += first - start;
        timelineSet_ = true;
    } else if (ideal < start) {
        baseUs_ += ideal - start;
    } else if (hz_ == 0 && samplesDone_ >= bellEnd_) {
        double skip = ideal - start;
        if (!pending_.empty()) skip = std::min(skip, static_cast<double>(pending_.front().atUs) - start);
        if (skip > 0) baseUs_ += skip;
    }

    std::size_t next = 0;
    for (int i = 0; i < frames; ++i) {
        std::int64_t sample = samplesDone_ + i;
        double t = baseUs_ + static_cast<double>(sample) * usPerSample;
        while (next < pending_.size() && static_cast<double>(pending_[next].atUs) <= t) apply(pending_[next++], sample);
        int value = 0;
        if (hz_ > 0) {
            value += phase_ < 0.5 ? ToneLevel : -ToneLevel;
            phase_ += static_cast<double>(hz_) / rate_;
            if (phase_ >= 1) phase_ -= 1;
        }
        if (sample < bellEnd_) {
            value += bellPhase_ < 0.5 ? BellLevel : -BellLevel;
            bellPhase_ += static_cast<double>(BellHz) / rate_;
            if (bellPhase_ >= 1) bellPhase_ -= 1;
        }
        out[i] = static_cast<std::int16_t>(value);
    }
    samplesDone_ += frames;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(next));
}

}  // namespace platform
