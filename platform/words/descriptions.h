// The words of every picture: what a player who cannot see it needs to know,
// in French and in English, written beside the picture sources (art/<region>/descriptions.txt)
// and compiled into the game with each picture's place and size.
#pragma once
#include <span>
#include <string_view>

namespace platform {

struct PictureWords {
    const char* name;  // in lower case, as the picture file is named
    int x, y, width, height;  // where the picture sits on the screen
    const char* words;  // UTF-8; empty for a picture nobody has described
    const char* english;  // the same in English (art/<region>/descriptions.en.txt)
};

std::span<const PictureWords> allPictureWords();
// The picture of that name in any letter case, or null.
const PictureWords* findPictureWords(std::string_view name);

}  // namespace platform
