// Where the picture goes in the window: the largest 4:3 rectangle that fits,
// centred (a CGA pixel was taller than wide).
#pragma once

namespace platform {

struct View {
    int x = 0, y = 0, width = 1, height = 1;  // in the window's pixels
};

inline View fitView(int windowWidth, int windowHeight) {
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
    return v;
}

}  // namespace platform
