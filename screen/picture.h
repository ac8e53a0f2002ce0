// Pictures on the screen: showPicture reads a picture file, expands it and
// puts it.
#pragma once
#include <string>
#include <string_view>

#include "cds/format.h"

// The file format itself is the cds library's; the game uses its names.
using cds::blockHeight;
using cds::blockWidth;
using cds::compressPicture;
using cds::expandPicture;
using cds::packBlock;
using cds::PictureBufferSize;
using cds::PictureError;
using cds::unpackBlock;

// The corner of the picture area, where every room's background goes.
constexpr int PictureX = 75;
constexpr int PictureY = 2;

// Reads prefix + name + ".cds" (any letter case) and puts it at (x, y).
// A file that cannot be read ends the game with its status.
void showPicture(std::string_view prefix, std::string_view name, int x, int y);
// The same from the picture folder itself.
void showPicture(std::string_view name, int x, int y);
// The name of the picture as the game in English shows it: the English
// version's (c0900e) when the picture has one, else the name itself.
std::string englishPictureName(std::string_view name);
