// Scales a picture to any size without blur and without rows or columns of
// uneven size. Each output pixel takes the colours of the source pixels it
// covers, by the share of its area that each covers: every source row and
// column gets exactly the same share of the output, in whole pixels of its
// own colour, and where two meet one output pixel blends them. (This is
// what a whole-number nearest pre-scale followed by a linear scale comes
// close to, without the small unevenness that the linear filter leaves.)
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class SharpScaler {
public:
    // Prepares the scaling of sourceWidth x sourceHeight to width x height.
    void resize(int sourceWidth, int sourceHeight, int width, int height);
    // source: sourceWidth x sourceHeight ARGB pixels; out: width x height,
    // pitch in pixels.
    void scale(const std::uint32_t* source, std::uint32_t* out, int pitch);
    // The same for the source rows first to last only, the others being as
    // the last call left them; sets the output rows written, [outFirst, outEnd).
    void scaleRows(const std::uint32_t* source, std::uint32_t* out, int pitch, int first, int last, int& outFirst,
                   int& outEnd);

    int width() const { return static_cast<int>(columns_.size()); }
    int height() const { return static_cast<int>(rows_.size()); }

private:
    struct Tap {
        int first, second;  // source index on each side
        unsigned weight;    // of the second, 0 to 256
    };
    static std::vector<Tap> taps(int source, int size);
    int sourceWidth_ = 0, sourceHeight_ = 0;
    std::vector<Tap> columns_, rows_;
    std::vector<std::uint32_t> wide_;  // each source row, scaled across
    bool wideValid_ = false;
};

}  // namespace platform
