/*
 * Cleans typed text in two independent ways: cleanLine trims both ends and squeezes runs of spaces
 * to one, while foldAccents turns letters, accented ones of code page 437 included, into plain
 * capitals, byte for byte.
 */
#include "parser/cleanup.h"

std::string trimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

std::string trimLeft(std::string_view text) {
    // A line of blanks keeps one of them.
    while (text.size() >= 2 && text[0] == ' ') text.remove_prefix(1);
    return std::string(text);
}

std::string cleanLine(std::string_view text) {
    // trimLeft leaves one blank of an all-blank line and trimRight then removes it, so such a line
    // comes out empty.
    std::string s = trimRight(trimLeft(text));
    std::size_t i = 0;
    // The index stays put after an erase, so three spaces in a row also shrink to one.
    while (s.size() >= 2 && i < s.size() - 1) {
        if (s[i] == ' ' && s[i + 1] == ' ')
            s.erase(i + 1, 1);
        else
            ++i;
    }
    return s;
}

std::string foldAccents(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        if (c > 'Z') {
            switch (c) {
            case 129: case 150: case 151: c = 'U'; break;
            case 130: case 136: case 137: case 138: c = 'E'; break;
            case 131: case 132: case 133: c = 'A'; break;
            case 135: c = 'C'; break;
            case 139: case 140: c = 'I'; break;
            case 147: case 148: c = 'O'; break;
            default: break;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}
