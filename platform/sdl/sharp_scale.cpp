/*
 * Scales in two passes: source rows are stretched across into wide_, then pairs of those rows are
 * blended down into the output. resize must come first, as it works out the taps that both passes
 * follow. wide_ is kept between calls, so scaleRows redoes only the changed source rows and the
 * output rows that use them.
 */
#include "platform/sdl/sharp_scale.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Blends red and blue in one multiplication and green in another. The weights add up to 256, so
// each product stays within its own bits. With w = 128, channel values 0 and 255 give 127.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, unsigned w) {
    if (w == 0) return a;
    unsigned v = 256 - w;
    std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

// Scaling 2 to 3, pixel 1 covers [2, 4) in thirds: sources 0 and 1, far = 1, weight (256 + 1) / 2
// = 128. Pixels 0 and 2 each lie in one source pixel and get weight 0.
std::vector<SharpScaler::Tap> SharpScaler::taps(int source, int size) {
    std::vector<Tap> out(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        // The output pixel covers [from, to) of the source, in source pixels.
        long long from = static_cast<long long>(i) * source, to = from + source;  // in units of 1 / size
        int first = static_cast<int>(from / size);
        int last = static_cast<int>((to - 1) / size);
        Tap t{first, first, 0};
        if (last > first) {
            // Up-scaled, a pixel straddles at most two; down-scaled, the
            // far part goes to the next one.
            t.second = first + 1;
            long long far = to - static_cast<long long>(first + 1) * size;
            t.weight = static_cast<unsigned>((far * 256 + source / 2) / source);
            // Rounding can reach 256; the second pixel then stands alone, and its row can be
            // copied.
            if (t.weight >= 256) { t.first = t.second; t.weight = 0; }
        }
        out[static_cast<std::size_t>(i)] = t;
    }
    return out;
}

void SharpScaler::resize(int sourceWidth, int sourceHeight, int width, int height) {
    // An unchanged size keeps wide_ and its valid rows, so this may be called before every
    // picture.
    if (sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && width == this->width() && height == this->height())
        return;
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
    columns_ = taps(sourceWidth, width);
    rows_ = taps(sourceHeight, height);
    wide_.assign(static_cast<std::size_t>(sourceHeight) * width, 0);
    wideValid_ = false;
}

void SharpScaler::scale(const std::uint32_t* source, std::uint32_t* out, int pitch) {
    int outFirst = 0, outEnd = 0;
    scaleRows(source, out, pitch, 0, sourceHeight_ - 1, outFirst, outEnd);
}

void SharpScaler::scaleRows(const std::uint32_t* source, std::uint32_t* out, int pitch, int first, int last,
                            int& outFirst, int& outEnd) {
    // After a resize wide_ holds only zeros, so the first call does every row whatever range was
    // asked for.
    if (!wideValid_) {
        first = 0;
        last = sourceHeight_ - 1;
        wideValid_ = true;
    }
    first = std::max(first, 0);
    last = std::min(last, sourceHeight_ - 1);
    outFirst = outEnd = 0;
    if (first > last) return;
    const int w = width();
    for (int y = first; y <= last; ++y) {
        const std::uint32_t* in = source + static_cast<std::size_t>(y) * sourceWidth_;
        std::uint32_t* row = &wide_[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            const Tap& t = columns_[static_cast<std::size_t>(x)];
            row[x] = mix(in[t.first], in[t.second], t.weight);
        }
    }
    // The output rows that touch those source rows: the taps only grow.
    const int h = height();
    int y = 0;
    while (y < h && rows_[static_cast<std::size_t>(y)].second < first) ++y;
    // Skipping by second and stopping by first keeps the blended rows at both edges. Scaling 2
    // rows to 3 with only source row 1 changed writes [1, 3).
    outFirst = y;
    for (; y < h && rows_[static_cast<std::size_t>(y)].first <= last; ++y) {
        const Tap& t = rows_[static_cast<std::size_t>(y)];
        const std::uint32_t* a = &wide_[static_cast<std::size_t>(t.first) * w];
        std::uint32_t* dst = out + static_cast<std::size_t>(y) * pitch;
        if (t.weight == 0) {
            std::memcpy(dst, a, static_cast<std::size_t>(w) * 4);
        } else {
            const std::uint32_t* b = &wide_[static_cast<std::size_t>(t.second) * w];
            for (int x = 0; x < w; ++x) dst[x] = mix(a[x], b[x], t.weight);
        }
    }
    outEnd = y;
}

}  // namespace platform
