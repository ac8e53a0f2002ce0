// What the fuzz targets share: a check that stops the run with a message, and
// a machine whose keys come from the fuzzer's bytes.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/keyfile.h"
#include "platform/machine.h"

#define FUZZ_CHECK(condition, what)                                                   \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "FUZZ CHECK FAILED: %s (%s:%d): %s\n", #condition,   \
                         __FILE__, __LINE__, std::string(what).c_str());              \
            std::abort();                                                             \
        }                                                                             \
    } while (0)

namespace fuzz {

// Keys given in order; once they are used up, the tail repeats for ever, so a
// wait for a key or for the passphrase always ends. Counts the reads, so that
// a loop that never stops asking is caught.
class ScriptedKeys : public platform::KeySource {
public:
    ScriptedKeys(std::deque<int> keys, std::string tail) : keys_(std::move(keys)), tail_(std::move(tail)) {}
    std::optional<platform::KeyEvent> next() override {
        FUZZ_CHECK(++reads_ < 100000, "the game keeps asking for keys");
        if (!keys_.empty()) {
            int k = keys_.front();
            keys_.pop_front();
            return platform::KeyEvent{k, {}};
        }
        if (tail_.empty()) return std::nullopt;
        unsigned char c = static_cast<unsigned char>(tail_[tailAt_++ % tail_.size()]);
        return platform::KeyEvent{c, {}};
    }
    long reads() const { return reads_; }

private:
    std::deque<int> keys_;
    std::string tail_;
    std::size_t tailAt_ = 0;
    long reads_ = 0;
};

// Installs a headless machine with these keys for the life of the object.
class ScopedMachine {
public:
    ScopedMachine(std::deque<int> keys, std::string tail)
        : machine_(std::make_unique<ScriptedKeys>(std::move(keys), std::move(tail)), false) {
        platform::setMachine(&machine_);
    }
    ~ScopedMachine() { platform::setMachine(nullptr); }
    ScopedMachine(const ScopedMachine&) = delete;
    ScopedMachine& operator=(const ScopedMachine&) = delete;

private:
    platform::Machine machine_;
};

}  // namespace fuzz
