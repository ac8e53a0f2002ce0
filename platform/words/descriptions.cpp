/*
 * Looks a picture up by name by walking a constant table from its start; the result points into
 * that table, so the caller owns nothing.
 */
#include "platform/words/descriptions.h"

#include <cctype>
#include <cstddef>

namespace platform {

// The table made from art/ at build time.
extern const PictureWords PictureWordsTable[];
extern const std::size_t PictureWordsCount;

namespace {

bool sameName(std::string_view a, const char* b) {
    // Only a is lowered, so b must already be lower case; both must end together: "i07" does not
    // match "i0701".
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}
}  // namespace

std::span<const PictureWords> allPictureWords() { return {PictureWordsTable, PictureWordsCount}; }

const PictureWords* findPictureWords(std::string_view name) {
    for (const PictureWords& p : allPictureWords())
        if (sameName(name, p.name)) return &p;
    return nullptr;
}

}  // namespace platform
