// Where the picture goes in the window: the largest 4:3 rectangle that fits,
// centred (a CGA pixel was taller than wide), and the whole-number factors
// of the sharp pre-scale. The source is first blown up by those factors with
// nearest pixels, just past the final size, and then scaled down to it
// linearly: every row and column of the source comes out the same size, and
// the edges blend over at most one pixel of the window.
#pragma once

namespace platform {

struct View {
    int x = 0, y = 0, width = 1, height = 1;  // in the window's pixels
    int scaleX = 1, scaleY = 1;               // the pre-scale factors
};

inline View fitView(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight) {
    constexpr int MaxFactor = 16;
    View v;
    if (windowWidth < 1) windowWidth = 1;
    if (windowHeight < 1) windowHeight = 1;
    if (static_cast<long long>(windowWidth) * 3 <= static_cast<long long>(windowHeight) * 4) {
        v.width = windowWidth;
        v.height = windowWidth * 3 / 4;
    } else {
        v.height = windowHeight;
        v.width = windowHeight * 4 / 3;
    }
    if (v.width < 1) v.width = 1;
    if (v.height < 1) v.height = 1;
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    auto factor = [&](int size, int source) {
        int k = (size + source - 1) / source;
        return k < 1 ? 1 : (k > MaxFactor ? MaxFactor : k);
    };
    v.scaleX = factor(v.width, sourceWidth);
    v.scaleY = factor(v.height, sourceHeight);
    return v;
}

}  // namespace platform
