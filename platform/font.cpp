// The game's 8x8 font, drawn by hand. Each glyph is seven columns of art
// (the eighth column stays blank, so that letters never touch); capitals and
// digits stand on rows 0 to 6, small letters on rows 2 to 6, and the tails
// of g, j, p, q, y and the cedilla go down to row 7. Accented small letters
// are their plain letter with the accent drawn on rows 0 and 1.
#include "platform/font.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

using Glyph = std::array<std::uint8_t, 8>;
using Art = std::array<const char*, 8>;

// Packs one row of art into a byte: "..XX..." sets 0x20 for column 2 and 0x10 for column 3 and
// gives 0x30. The table font below is constexpr, so this runs while the program is being built,
// and a throw reached here is not an exception in the running game: it stops the build at the
// badly drawn glyph.
constexpr std::uint8_t row(const char* art) {
    std::uint8_t bits = 0;
    int n = 0;
    for (; art[n] != '\0'; ++n) {
        // Tested before the character is looked at, so an eighth column is refused even when it is
        // only a dot. Past this line n is at most 6, and the lowest bit of a row is therefore
        // never set.
        if (n >= 7) throw "a glyph row is seven columns wide";
        // Column 0 lands in bit 7 and column 6 in bit 1, so the full row XXXXXXX is 0xFE. The cast
        // brings the result back from int, in which the | is worked out.
        if (art[n] == 'X') bits = static_cast<std::uint8_t>(bits | (0x80 >> n));
        else if (art[n] != '.') throw "glyph art uses only X and .";
    }
    // Catches a row that is too short: six characters leave the loop with n at 6. Without this
    // test a forgotten column would pass as a blank one and the slip would show only on the
    // screen.
    if (n != 7) throw "a glyph row is seven columns wide";
    return bits;
}

// Packs the eight rows in the order they are drawn, so g[0] is the top of the letter. All eight
// must be given: an entry with fewer leaves null pointers at the end of its Art, and row reading
// through one of them cannot be evaluated at compile time, so that mistake stops the build too.
constexpr Glyph glyph(const Art& art) {
    Glyph g{};
    for (std::size_t i = 0; i < 8; ++i) g[i] = row(art[i]);
    return g;
}

// A blank row, short enough to keep the tables readable. It is written out as seven dots because
// row counts the columns: an empty string would be refused there.
constexpr const char* _ = ".......";

// A glyph with all its rows given. The code is the glyph's place in font, and as an unsigned char
// it reaches the codes from 128 up and cannot go past the 256 entries.
struct Drawn {
    unsigned char code;
    Art art;
};

// Every glyph drawn in full.
constexpr Drawn drawn[] = {
    {' ', {_, _, _, _, _, _, _, _}},
    {'!', {"..XX...", "..XX...", "..XX...", "..XX...", "..XX...", _, "..XX...", _}},
    {'"', {".XX.XX.", ".XX.XX.", "..X..X.", _, _, _, _, _}},
    {'#', {".XX.XX.", ".XX.XX.", "XXXXXXX", ".XX.XX.", "XXXXXXX", ".XX.XX.", ".XX.XX.", _}},
    {'$', {"...X...", ".XXXXXX", "XX.X...", ".XXXXX.", "...X.XX", "XXXXXX.", "...X...", _}},
    {'%', {"XX....X", "XX...XX", "....XX.", "...XX..", "..XX...", ".XX..XX", "XX...XX", _}},
    {'&', {"..XXX..", ".XX.XX.", "..XXX..", ".XXX.XX", "XX.XXX.", "XX..XX.", ".XXX.XX", _}},
    {'\'', {"..XX...", "..XX...", ".XX....", _, _, _, _, _}},
    {'(', {"...XX..", "..XX...", ".XX....", ".XX....", ".XX....", "..XX...", "...XX..", _}},
    {')', {".XX....", "..XX...", "...XX..", "...XX..", "...XX..", "..XX...", ".XX....", _}},
    {'*', {_, ".XX.XX.", "..XXX..", "XXXXXXX", "..XXX..", ".XX.XX.", _, _}},
    {'+', {_, "..XX...", "..XX...", "XXXXXX.", "..XX...", "..XX...", _, _}},
    {',', {_, _, _, _, _, "..XX...", "..XX...", ".XX...."}},
    {'-', {_, _, _, "XXXXXX.", _, _, _, _}},
    {'.', {_, _, _, _, _, "..XX...", "..XX...", _}},
    {'/', {"......X", ".....XX", "....XX.", "...XX..", "..XX...", ".XX....", "XX.....", _}},
    {'0', {".XXXXX.", "XX...XX", "XX..XXX", "XX.X.XX", "XXX..XX", "XX...XX", ".XXXXX.", _}},
    {'1', {"..XX...", ".XXX...", "..XX...", "..XX...", "..XX...", "..XX...", ".XXXXX.", _}},
    {'2', {".XXXXX.", "XX...XX", ".....XX", "..XXXX.", ".XX....", "XX.....", "XXXXXXX", _}},
    {'3', {".XXXXX.", "XX...XX", ".....XX", "..XXXX.", ".....XX", "XX...XX", ".XXXXX.", _}},
    {'4', {"....XX.", "...XXX.", "..XXXX.", ".XX.XX.", "XXXXXXX", "....XX.", "....XX.", _}},
    {'5', {"XXXXXXX", "XX.....", "XXXXXX.", ".....XX", ".....XX", "XX...XX", ".XXXXX.", _}},
    {'6', {"..XXXX.", ".XX....", "XX.....", "XXXXXX.", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'7', {"XXXXXXX", "XX...XX", "....XX.", "...XX..", "..XX...", "..XX...", "..XX...", _}},
    {'8', {".XXXXX.", "XX...XX", "XX...XX", ".XXXXX.", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'9', {".XXXXX.", "XX...XX", "XX...XX", ".XXXXXX", ".....XX", "....XX.", ".XXXX..", _}},
    {':', {_, "..XX...", "..XX...", _, "..XX...", "..XX...", _, _}},
    {';', {_, "..XX...", "..XX...", _, "..XX...", "..XX...", ".XX....", _}},
    {'<', {"....XX.", "...XX..", "..XX...", ".XX....", "..XX...", "...XX..", "....XX.", _}},
    {'=', {_, _, "XXXXXX.", _, "XXXXXX.", _, _, _}},
    {'>', {".XX....", "..XX...", "...XX..", "....XX.", "...XX..", "..XX...", ".XX....", _}},
    {'?', {".XXXXX.", "XX...XX", ".....XX", "...XXX.", "..XX...", _, "..XX...", _}},
    {'@', {".XXXXX.", "XX...XX", "XX.XXXX", "XX.X.XX", "XX.XXXX", "XX.....", ".XXXXX.", _}},
    {'A', {"..XXX..", ".XX.XX.", "XX...XX", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX", _}},
    {'B', {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", _}},
    {'C', {".XXXXX.", "XX...XX", "XX.....", "XX.....", "XX.....", "XX...XX", ".XXXXX.", _}},
    {'D', {"XXXXX..", "XX..XX.", "XX...XX", "XX...XX", "XX...XX", "XX..XX.", "XXXXX..", _}},
    {'E', {"XXXXXXX", "XX.....", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XXXXXXX", _}},
    {'F', {"XXXXXXX", "XX.....", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XX.....", _}},
    {'G', {".XXXXX.", "XX...XX", "XX.....", "XX.XXXX", "XX...XX", "XX...XX", ".XXXXXX", _}},
    {'H', {"XX...XX", "XX...XX", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX", "XX...XX", _}},
    {'I', {"XXXXXX.", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "XXXXXX.", _}},
    {'J', {"...XXXX", ".....XX", ".....XX", ".....XX", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'K', {"XX...XX", "XX..XX.", "XX.XX..", "XXXX...", "XX.XX..", "XX..XX.", "XX...XX", _}},
    {'L', {"XX.....", "XX.....", "XX.....", "XX.....", "XX.....", "XX.....", "XXXXXXX", _}},
    {'M', {"XX...XX", "XXX.XXX", "XXXXXXX", "XX.X.XX", "XX...XX", "XX...XX", "XX...XX", _}},
    {'N', {"XX...XX", "XXX..XX", "XXXX.XX", "XX.XXXX", "XX..XXX", "XX...XX", "XX...XX", _}},
    {'O', {".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'P', {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX.....", "XX.....", "XX.....", _}},
    {'Q', {".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XX..XX.", ".XXX.XX", _}},
    {'R', {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX.XX..", "XX..XX.", "XX...XX", _}},
    {'S', {".XXXXX.", "XX...XX", "XX.....", ".XXXXX.", ".....XX", "XX...XX", ".XXXXX.", _}},
    {'T', {"XXXXXX.", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", _}},
    {'U', {"XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'V', {"XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XX.XX.", "..XXX..", "...X...", _}},
    {'W', {"XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XXXXXXX", "XXX.XXX", "XX...XX", _}},
    {'X', {"XX...XX", "XX...XX", ".XX.XX.", "..XXX..", ".XX.XX.", "XX...XX", "XX...XX", _}},
    {'Y', {"XX...XX", "XX...XX", ".XX.XX.", "..XXX..", "..XXX..", "..XXX..", "..XXX..", _}},
    {'Z', {"XXXXXXX", ".....XX", "....XX.", "...XX..", "..XX...", ".XX....", "XXXXXXX", _}},
    {'[', {".XXXX..", ".XX....", ".XX....", ".XX....", ".XX....", ".XX....", ".XXXX..", _}},
    {'\\', {"X......", "XX.....", ".XX....", "..XX...", "...XX..", "....XX.", ".....XX", _}},
    {']', {".XXXX..", "...XX..", "...XX..", "...XX..", "...XX..", "...XX..", ".XXXX..", _}},
    {'^', {"...X...", "..XXX..", ".XX.XX.", "XX...XX", _, _, _, _}},
    {'_', {_, _, _, _, _, _, _, "XXXXXXX"}},
    {'`', {".XX....", "..XX...", "...X...", _, _, _, _, _}},
    {'a', {_, _, ".XXXXX.", ".....XX", ".XXXXXX", "XX...XX", ".XXXXXX", _}},
    {'b', {"XX.....", "XX.....", "XXXXXX.", "XX...XX", "XX...XX", "XX...XX", "XXXXXX.", _}},
    {'c', {_, _, ".XXXXX.", "XX.....", "XX.....", "XX.....", ".XXXXX.", _}},
    {'d', {".....XX", ".....XX", ".XXXXXX", "XX...XX", "XX...XX", "XX...XX", ".XXXXXX", _}},
    {'e', {_, _, ".XXXXX.", "XX...XX", "XXXXXXX", "XX.....", ".XXXXX.", _}},
    {'f', {"...XXX.", "..XX...", ".XXXXX.", "..XX...", "..XX...", "..XX...", "..XX...", _}},
    {'g', {_, _, ".XXXXXX", "XX...XX", "XX...XX", ".XXXXXX", ".....XX", ".XXXXX."}},
    {'h', {"XX.....", "XX.....", "XXXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", _}},
    {'i', {"..XX...", _, ".XXX...", "..XX...", "..XX...", "..XX...", ".XXXX..", _}},
    {'j', {"....XX.", _, "...XXX.", "....XX.", "....XX.", "....XX.", "XX..XX.", ".XXXX.."}},
    {'k', {"XX.....", "XX.....", "XX..XX.", "XX.XX..", "XXXX...", "XX.XX..", "XX..XX.", _}},
    {'l', {".XXX...", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", ".XXXX..", _}},
    {'m', {_, _, "XXX.XX.", "XXXXXXX", "XX.X.XX", "XX.X.XX", "XX...XX", _}},
    {'n', {_, _, "XXXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", _}},
    {'o', {_, _, ".XXXXX.", "XX...XX", "XX...XX", "XX...XX", ".XXXXX.", _}},
    {'p', {_, _, "XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX.....", "XX....."}},
    {'q', {_, _, ".XXXXXX", "XX...XX", "XX...XX", ".XXXXXX", ".....XX", ".....XX"}},
    {'r', {_, _, "XX.XXX.", "XXX..XX", "XX.....", "XX.....", "XX.....", _}},
    {'s', {_, _, ".XXXXXX", "XX.....", ".XXXXX.", ".....XX", "XXXXXX.", _}},
    {'t', {"..XX...", "..XX...", "XXXXXX.", "..XX...", "..XX...", "..XX.XX", "...XXX.", _}},
    {'u', {_, _, "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXXX", _}},
    {'v', {_, _, "XX...XX", "XX...XX", ".XX.XX.", "..XXX..", "...X...", _}},
    {'w', {_, _, "XX...XX", "XX.X.XX", "XX.X.XX", "XXXXXXX", ".XX.XX.", _}},
    {'x', {_, _, "XX...XX", ".XX.XX.", "..XXX..", ".XX.XX.", "XX...XX", _}},
    {'y', {_, _, "XX...XX", "XX...XX", "XX...XX", ".XXXXXX", ".....XX", ".XXXXX."}},
    {'z', {_, _, "XXXXXXX", "....XX.", "..XXX..", ".XX....", "XXXXXXX", _}},
    {'{', {"...XXX.", "..XX...", "..XX...", "XXX....", "..XX...", "..XX...", "...XXX.", _}},
    {'|', {"..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", _}},
    {'}', {"XXX....", "..XX...", "..XX...", "...XXX.", "..XX...", "..XX...", "XXX....", _}},
    {'~', {".XXX.XX", "XX.XXX.", _, _, _, _, _, _}},
    // Code page 437: the capitals with accents are shortened by a row.
    {128, {".XXXXX.", "XX...XX", "XX.....", "XX.....", "XX...XX", ".XXXXX.", "...XX..", "..XX..."}},  // C cedilla
    {134, {"..XXX..", "..X.X..", "..XXX..", ".....XX", ".XXXXXX", "XX...XX", ".XXXXXX", _}},  // a ring
    {135, {_, _, ".XXXXX.", "XX.....", "XX.....", "XX.....", ".XXXXX.", "...XX.."}},  // c cedilla
    {142, {"XX...XX", "..XXX..", ".XX.XX.", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX", _}},  // A diaeresis
    {143, {"..XXX..", "..X.X..", "..XXX..", ".XX.XX.", "XXXXXXX", "XX...XX", "XX...XX", _}},  // A ring
    {144, {"...XX..", "XXXXXXX", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XXXXXXX", _}},  // E acute
    {145, {_, _, ".XX.XX.", "...XX.X", ".XXXXXX", "X..XX..", ".XX.XXX", _}},  // ae
    {146, {".XXXXXX", "XX.XX..", "XX.XX..", "XXXXXXX", "XX.XX..", "XX.XX..", "XX.XXXX", _}},  // AE
    {153, {"XX...XX", ".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX.", _}},  // O diaeresis
    {154, {"XX...XX", _, "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX.", _}},  // U diaeresis
    {155, {"...X...", ".XXXXX.", "XX.X...", "XX.X...", "XX.X...", ".XXXXX.", "...X...", _}},  // cent
    {156, {"..XXXX.", ".XX..XX", ".XX....", "XXXXX..", ".XX....", ".XX...X", "XXXXXXX", _}},  // pound
    {165, {".XXX.XX", "XX...XX", "XXX..XX", "XXXX.XX", "XX.XXXX", "XX..XXX", "XX...XX", _}},  // N tilde
};

// The accents, on rows 0 and 1 over a small letter.
enum Accent { Acute, Grave, Circumflex, Diaeresis, Tilde, AcuteI, GraveI, CircumflexI, DiaeresisI };
// Indexed by Accent, so these pairs must stay in the order of the enum; a new accent needs its
// place in both. The i has forms of its own because its stem fills columns 2 and 3, a little left
// of the middle of the wider letters: its diaeresis XX..XX. is centred on that stem, where .XX.XX.
// is centred on column 3.
constexpr const char* accentArt[][2] = {
    {"...XX..", "..XX..."},  // acute
    {".XX....", "..XX..."},  // grave
    {"..XXX..", ".XX.XX."},  // circumflex
    {".XX.XX.", _},          // diaeresis
    {".XXX.XX", "XX.XXX."},  // tilde
    {"...XX..", "..X...."},  // acute over the i
    {".XX....", "...X..."},  // grave over the i
    {"..XX...", ".X..X.."},  // circumflex over the i
    {"XX..XX.", _},          // diaeresis over the i
};

// A letter made from another one. The base has to be a character listed in drawn: any other would
// give an accent over an empty cell, with nothing to report it.
struct Accented {
    unsigned char code;
    Accent accent;
    char base;
};

// Only small letters that leave rows 0 and 1 free for the accent can be made this way. The a with
// a ring is drawn in full because its ring takes three rows, the c cedilla because its mark hangs
// below, and the accented capitals because the plain ones already fill the top rows.
constexpr Accented accented[] = {
    {129, Diaeresis, 'u'},  {130, Acute, 'e'},      {131, Circumflex, 'a'}, {132, Diaeresis, 'a'},
    {133, Grave, 'a'},      {136, Circumflex, 'e'}, {137, Diaeresis, 'e'},  {138, Grave, 'e'},
    {139, DiaeresisI, 'i'}, {140, CircumflexI, 'i'}, {141, GraveI, 'i'},    {147, Circumflex, 'o'},
    {148, Diaeresis, 'o'},  {149, Grave, 'o'},      {150, Circumflex, 'u'}, {151, Grave, 'u'},
    {152, Diaeresis, 'y'},  {160, Acute, 'a'},      {161, AcuteI, 'i'},     {162, Acute, 'o'},
    {163, Acute, 'u'},      {164, Tilde, 'n'},
};

// Fills the table in two passes, and their order matters: the second copies letters that the first
// has placed. Codes in neither table, such as 0 to 31, 127 and 166 to 255, keep the zeros they
// start with and are blank cells.
constexpr std::array<Glyph, 256> buildFont() {
    std::array<Glyph, 256> font{};
    // A code listed twice would raise no error: the later entry would replace the earlier one.
    for (const Drawn& d : drawn) font[d.code] = glyph(d.art);
    // For 129, u with a diaeresis, the bytes of u are 00 00 C6 C6 C6 C6 7E 00 in hexadecimal. The
    // accent puts 6C on row 0 and leaves row 1 blank, which gives 6C 00 C6 C6 C6 C6 7E 00.
    for (const Accented& a : accented) {
        // A copy, so the plain letter keeps its own top rows for the next accent that uses it. The
        // cast matters where char is signed: a base above 127 would otherwise become a negative
        // index.
        Glyph g = font[static_cast<unsigned char>(a.base)];
        // The two top rows are replaced, not merged with what was there. That is how the dot of
        // the i, which sits on row 0, makes way for the accent. Rows 2 to 7 stay as they were, so
        // the y keeps its tail.
        g[0] = row(accentArt[a.accent][0]);
        g[1] = row(accentArt[a.accent][1]);
        font[a.code] = g;
    }
    return font;
}

// Worked out wholly at compile time, which makes the checks in row part of the build and leaves
// nothing to set up at start: the font can be used even while other static objects are still being
// constructed. It takes 256 times 8 bytes, 2048 in all.
constexpr std::array<Glyph, 256> font = buildFont();

}  // namespace

// Needs no range check, since a byte cannot exceed the last index, 255. The pointer leads to
// exactly eight bytes inside the constant table, so it stays valid for the whole run and the
// caller must neither free it nor read past the eighth.
const std::uint8_t* fontGlyph(std::uint8_t code) { return font[code].data(); }

}  // namespace platform
