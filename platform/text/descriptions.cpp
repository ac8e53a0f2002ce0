/*
 * Finds a picture's words by scanning a compiled-in table in order; results point into that table.
 */
#include "platform/text/descriptions.h"

#include <cctype>
#include <iterator>

namespace platform {

namespace {
const PictureWords table[] = {
#include "picture_words.inc"
};

// Only a is lowered, so table names must be lower case: "Door" matches "door", but "doo" does not.
bool sameName(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}
}  // namespace

std::span<const PictureWords> allPictureWords() { return table; }

const PictureWords* findPictureWords(std::string_view name) {
    for (const PictureWords& p : table)
        if (sameName(name, p.name)) return &p;
    return nullptr;
}

}  // namespace platform
