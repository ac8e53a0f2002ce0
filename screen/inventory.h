// The inventory panel: each object's icon at its place; a few named
// overlays of the picture area are drawn the same way.
#pragma once
#include <string_view>

void showItem(std::string_view name);
// Takes an object's icon away: a solid bar of the panel's colour 2.
void eraseIcon(int x1, int y1, int x2, int y2);

struct ItemEntry {
    const char* name;
    const char* picture;
    int x;
    int y;
};
// Both tables, icons first then the overlays (for the picture checks).
const ItemEntry* itemTable(int& count);
