/*
 * Draws a picture from a text source, one command a line, painted in order on a 320 by 200 screen
 * of colours 0 to 3, and cuts the crop rectangle out at the end. Painter loads a file into split
 * lines, execute walks them and handles the blocks, and command does the rest. Included files
 * share the canvas and the patterns, but the header and the crop come from the top file. A Failure
 * on the way becomes drawSource's returned message, and an empty string means success. The write
 * functions take the Result that drawSource has filled.
 */
#include "tools/picgen/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/font.h"
#include "platform/png_io.h"
#include "cds/format.h"
#include "platform/files.h"

namespace picgen {
namespace {

// The canvas is stored row by row, so pixel x, y lies at y * W + x: 10, 2 is at 650.
constexpr int W = 320;
constexpr int H = 200;

// A tile of width by height cells, stored row by row, repeated over the whole screen by set().
struct Pattern {
    int width = 0, height = 0;
    std::vector<int> cells;  // -1 keeps what lies beneath
};

// A paint is a colour or a pattern aligned to the screen.
struct Paint {
    // Stays -1 when the paint is a pattern; recolour relies on this to tell the two apart.
    int colour = -1;
    // Points into Painter's patterns_ and does not own it. A map does not move its entries when
    // others are added, so the pointer holds while a command draws.
    const Pattern* pattern = nullptr;
};

// A source line in two forms. The words serve the commands and are empty for a blank or comment
// line; the raw text serves the art rows and the header, where spacing and quotes matter.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
    std::string raw;
};

// Not derived from std::exception, so the catch in number() cannot swallow one; only drawSource
// catches it.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const Line& line, const std::string& why) {
    throw Failure{line.file + ":" + std::to_string(line.number) + ": " + why};
}

// A quoted text becomes one word, blanks included, and keeps its opening quote as a mark: "LE LAC"
// in quotes gives a word of seven characters. That mark lets text() tell a text from a bare word.
// There is no escape for a quote inside a text.
std::vector<std::string> split(const Line& line, const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') { ++i; continue; }
        std::string word;
        if (text[i] == '"') {
            std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) fail(line, "a text without its closing quote");
            word.assign(1, '"');
            word.append(text, i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') word += text[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Holds the screen and the patterns for one picture. run() draws and may call itself through
// include; finish() comes last, once the top file has set the crop.
class Painter {
public:
    explicit Painter(Result& result) : result_(result) { canvas_.fill(0); }

    // ox and oy shift what the file draws, and top is true only for the file that drawSource was
    // given. Each call has its own lines and index, so an include does not disturb the place
    // reached in the file that asked for it.
    void run(const std::string& path, bool top, int ox = 0, int oy = 0) {
        std::vector<Line> lines = load(path);
        std::size_t i = 0;
        execute(lines, i, ox, oy, top, false);
        if (i != lines.size()) fail(lines[i], "\"end\" without a block");
    }

    void finish(const std::string& path) {
        // A crop is refused unless its width is above 0, so 0 here means that none was given.
        if (result_.width == 0) throw Failure{path + ": no crop: say which rectangle of the screen is the picture"};
        result_.pixels.clear();
        for (int y = result_.y; y < result_.y + result_.height; ++y)
            for (int x = result_.x; x < result_.x + result_.width; ++x)
                result_.pixels.push_back(canvas_[static_cast<std::size_t>(y) * W + x]);
    }

private:
    std::vector<Line> load(const std::string& path) {
        std::ifstream in(path);
        if (!in) throw Failure{path + ": cannot be read"};
        // Noted for the depfile, included files too; a file included twice is listed twice.
        result_.files.push_back(path);
        std::vector<Line> lines;
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            // Blank and comment lines count as well, so the number in a message matches the one in
            // an editor.
            ++number;
            Line line{path, number, {}, text};
            std::size_t first = text.find_first_not_of(" \t\r");
            if (first == std::string::npos || text[first] == '#') {
                lines.push_back(line);  // kept: an art block may hold blank rows
                continue;
            }
            line.words = split(line, text);
            lines.push_back(line);
        }
        return lines;
    }

    // Accepts a whole decimal integer, with a sign if wanted, and nothing after it.
    int number(const Line& line, std::size_t index) {
        if (index >= line.words.size()) fail(line, "missing a number");
        const std::string& w = line.words[index];
        try {
            std::size_t used = 0;
            int value = std::stoi(w, &used);
            // stoi stops at the first character it cannot use: "12x" would give 12 with used at 2
            // of 3. The throw goes to the catch below, which also takes a value too big for an
            // int.
            if (used != w.size()) throw std::invalid_argument(w);
            return value;
        } catch (const std::exception&) {
            fail(line, "not a number: " + w);
        }
    }

    // The built-in names are looked up first, so a pattern that is named "black" or "2" can be
    // defined but never reached.
    Paint paint(const Line& line, std::size_t index) {
        if (index >= line.words.size()) fail(line, "missing a colour");
        const std::string& w = line.words[index];
        static const std::map<std::string, int> names = {
            {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3},
            {"black", 0}, {"cyan", 1}, {"magenta", 2}, {"white", 3}};
        auto named = names.find(w);
        if (named != names.end()) return Paint{named->second, nullptr};
        auto found = patterns_.find(w);
        if (found == patterns_.end()) fail(line, "no colour or pattern named " + w);
        return Paint{-1, &found->second};
    }

    std::string text(const Line& line, std::size_t index) {
        if (index >= line.words.size() || line.words[index].empty() || line.words[index][0] != '"')
            fail(line, "missing a text in double quotes");
        return line.words[index].substr(1);
    }

    // The count includes the command word itself: expect(l, 6) asks for five values, and the
    // message gives the number without the command.
    void expect(const Line& line, std::size_t count) {
        if (line.words.size() != count)
            fail(line, line.words[0] + " takes " + std::to_string(count - 1) + " values, not " +
                           std::to_string(line.words.size() - 1));
    }

    // The one place where the drawing commands write to the canvas. Anything off the screen is
    // dropped here, so shapes may run over the edges.
    void set(int x, int y, const Paint& p) {
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        int c = p.colour;
        // The cell depends on the screen position and not on the shape, so two neighbouring shapes
        // in one pattern join without a seam. The bounds test above keeps x and y from being
        // negative, which % would carry into the index.
        if (p.pattern) c = p.pattern->cells[static_cast<std::size_t>(y % p.pattern->height) * p.pattern->width +
                                            x % p.pattern->width];
        if (c >= 0) canvas_[static_cast<std::size_t>(y) * W + x] = static_cast<std::uint8_t>(c);
    }
    // Gives -1 off the screen, a value no pixel has; flood, copy and flip use it as their edge
    // test.
    int get(int x, int y) const {
        if (x < 0 || x >= W || y < 0 || y >= H) return -1;
        return canvas_[static_cast<std::size_t>(y) * W + x];
    }

    // Both corners are included and may come in either order: 0 to 4 is five pixels wide.
    void bar(int x1, int y1, int x2, int y2, const Paint& p) {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) set(x, y, p);
    }

    // Bresenham's line in whole numbers, both ends included. dy is kept negative, so err balances
    // the steps in x against those in y. From 0, 0 to 3, 1 err starts at 2, and the pixels are 0,
    // 0 then 1, 0 then 2, 1 then 3, 1.
    void line(int x1, int y1, int x2, int y2, const Paint& p) {
        int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            set(x1, y1, p);
            if (x1 == x2 && y1 == y2) break;
            // Taken once before either test, since both must judge the same error; when both hold,
            // the step is diagonal.
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
    }

    // Inside the ellipse of half-axes rx + 1/2 and ry + 1/2: exactly 2rx+1 wide.
    static bool inEllipse(int dx, int dy, int rx, int ry) {
        // The ellipse equation multiplied out, so no division or rounding enters. With rx 2 and ry
        // 1, a is 5 and b is 3: dx 2, dy 0 gives 144 against 225 and is inside, dx 2, dy 1 gives
        // 244 and is outside. The rows are 3, 5 and 3 wide.
        long long a = 2LL * rx + 1, b = 2LL * ry + 1;
        return 4LL * dx * dx * b * b + 4LL * dy * dy * a * a <= a * a * b * b;
    }

    void ellipse(int cx, int cy, int rx, int ry, const Paint& p, bool outline) {
        for (int dy = -ry; dy <= ry; ++dy)
            for (int dx = -rx; dx <= rx; ++dx) {
                if (!inEllipse(dx, dy, rx, ry)) continue;
                // The outline keeps the inside pixels that have at least one of their four
                // neighbours outside.
                if (outline && inEllipse(dx - 1, dy, rx, ry) && inEllipse(dx + 1, dy, rx, ry) &&
                    inEllipse(dx, dy - 1, rx, ry) && inEllipse(dx, dy + 1, rx, ry))
                    continue;
                set(cx + dx, cy + dy, p);
            }
    }

    // Even-odd fill by pixel centres, then the edges, so that thin shapes show.
    void polygon(const std::vector<int>& xy, const Paint& p, bool fill, bool closed) {
        std::size_t n = xy.size() / 2;
        if (fill) {
            int top = H, bottom = -1;
            for (std::size_t i = 0; i < n; ++i) {
                top = std::min(top, xy[2 * i + 1]);
                bottom = std::max(bottom, xy[2 * i + 1]);
            }
            // For each row, finds where the edges cross the line through the pixel centres, sorts
            // the crossings and fills between them in pairs. A square from 0, 0 to 4, 4 crosses at
            // 0.5 and 4.5 and fills x 0 to 3 in rows 0 to 3; the edges drawn afterwards add column
            // 4 and row 4.
            for (int y = top; y <= bottom; ++y) {
                double cy = y + 0.5;
                std::vector<double> cross;
                for (std::size_t i = 0; i < n; ++i) {
                    double x1 = xy[2 * i] + 0.5, y1 = xy[2 * i + 1] + 0.5;
                    double x2 = xy[2 * ((i + 1) % n)] + 0.5, y2 = xy[2 * ((i + 1) % n) + 1] + 0.5;
                    // One end counts and the other does not, so a corner shared by two edges is
                    // not counted twice where the outline passes through it. A level edge never
                    // crosses, which also keeps y2 - y1 from being zero in the division.
                    if ((y1 <= cy && y2 > cy) || (y2 <= cy && y1 > cy))
                        cross.push_back(x1 + (cy - y1) * (x2 - x1) / (y2 - y1));
                }
                std::sort(cross.begin(), cross.end());
                for (std::size_t k = 0; k + 1 < cross.size(); k += 2)
                    for (int x = static_cast<int>(std::ceil(cross[k] - 0.5)); x + 0.5 < cross[k + 1]; ++x)
                        set(x, y, p);
            }
        }
        // An open line has n - 1 edges; a closed shape has one more, whose end wraps round to the
        // first point.
        for (std::size_t i = 0; i + 1 < n || (closed && i < n); ++i)
            line(xy[2 * i], xy[2 * i + 1], xy[2 * ((i + 1) % n)], xy[2 * ((i + 1) % n) + 1], p);
    }

    // Fills the area of one colour around x, y, going through the four sides and not the corners,
    // so a diagonal line holds it back. A start off the screen does nothing.
    void flood(int x, int y, const Paint& p) {
        int from = get(x, y);
        if (from < 0) return;
        // Marks the area first and paints it afterwards. Painting on the way would alter the
        // colours still to be compared, and a paint that leaves pixels as they were would have the
        // walk visit them again and again.
        std::vector<std::uint8_t> seen(W * H, 0);
        std::vector<std::pair<int, int>> stack{{x, y}};
        while (!stack.empty()) {
            auto [px, py] = stack.back();
            stack.pop_back();
            // The colour test must come first: off the screen get() gives -1, which never equals
            // from, so seen is not indexed out of range.
            if (get(px, py) != from || seen[static_cast<std::size_t>(py) * W + px]) continue;
            seen[static_cast<std::size_t>(py) * W + px] = 1;
            stack.push_back({px + 1, py});
            stack.push_back({px - 1, py});
            stack.push_back({px, py + 1});
            stack.push_back({px, py - 1});
        }
        for (int i = 0; i < W * H; ++i)
            if (seen[i]) set(i % W, i / W, p);
    }

    // x, y is the top left corner, and each dot of the 8 by 8 letter becomes a bar of sx by sy
    // pixels. The text does not wrap; what passes the right edge is dropped.
    void drawText(int x, int y, int sx, int sy, const std::string& s, const Paint& p) {
        for (unsigned char ch : s) {
            const std::uint8_t* g = platform::fontGlyph(ch);
            // Each byte of the letter is a row, its highest bit on the left.
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    if (g[r] & (0x80 >> c)) bar(x + c * sx, y + r * sy, x + c * sx + sx - 1, y + r * sy + sy - 1, p);
            x += 8 * sx;
        }
    }

    // Rows of art below a command, up to its "end": digits are colours,
    // "." and blanks keep what lies beneath.
    std::vector<std::string> block(const std::vector<Line>& lines, std::size_t& i) {
        std::vector<std::string> rows;
        const Line& head = lines[i];
        for (++i; i < lines.size(); ++i) {
            std::string t = lines[i].raw;
            std::size_t first = t.find_first_not_of(" \t\r");
            // Only a line holding nothing but "end" closes the block.
            if (first != std::string::npos && t.compare(first, 3, "end") == 0 &&
                t.find_first_not_of(" \t\r", first + 3) == std::string::npos) {
                ++i;
                return rows;
            }
            // An empty row takes no height in the art; a see-through row has to be written with
            // dots.
            if (first == std::string::npos) continue;
            // The indentation is not part of the art, so a see-through left margin needs dots as
            // well. A blank between two digits is refused below.
            std::string row = t.substr(first);
            while (!row.empty() && (row.back() == '\r' || row.back() == ' ')) row.pop_back();
            for (char c : row)
                if (c != '.' && (c < '0' || c > '3')) fail(lines[i], std::string("art uses 0 to 3 and \".\", not ") + c);
            rows.push_back(row);
        }
        fail(head, head.words[0] + " without its \"end\"");
    }

    // Looks beside the file that asks, then one folder up: from pics/rooms/a.txt, b.txt is sought
    // as pics/rooms/b.txt and then pics/b.txt. The path is tidied, since it ends up in messages
    // and in the depfile.
    std::string resolve(const Line& line, const std::string& name) {
        namespace fs = std::filesystem;
        fs::path here = fs::path(line.file).parent_path();
        for (const fs::path& candidate : {here / name, here.parent_path() / name})
            if (fs::exists(candidate)) return candidate.lexically_normal().string();
        fail(line, "cannot find " + name);
    }

    // Runs lines from i on. Inside a block it returns with i on the closing "end", which the
    // caller steps over; outside one it runs to the last line. The index is shared by reference,
    // so nested blocks move it for their callers.
    void execute(const std::vector<Line>& lines, std::size_t& i, int ox, int oy, bool top, bool inBlock) {
        while (i < lines.size()) {
            const Line& l = lines[i];
            if (l.words.empty()) { ++i; continue; }
            const std::string& cmd = l.words[0];
            if (cmd == "end") {
                if (!inBlock) fail(l, "\"end\" without a block");
                return;
            }
            if (cmd == "repeat") {
                expect(l, 4);
                int n = number(l, 1), dx = number(l, 2), dy = number(l, 3);
                // The body begins here, and each pass comes back to it. "repeat 3 10 0" draws its
                // body shifted by 0, 10 and 20 in x. A nested repeat adds its shift to this one,
                // while patterns stay fixed to the screen.
                std::size_t start = ++i;
                for (int k = 0; k < std::max(n, 1); ++k) {
                    i = start;
                    // With a count of 0 or less the loop still makes one pass, only to move i past
                    // the undrawn body.
                    if (n <= 0) { skipBlock(lines, i); break; }
                    execute(lines, i, ox + k * dx, oy + k * dy, top, true);
                }
                // Meets the case of a skipped body, as execute() reports a missing "end" by
                // itself.
                if (i >= lines.size()) fail(l, "repeat without its \"end\"");
                ++i;
                continue;
            }
            if (cmd == "pattern") {
                expect(l, 2);
                std::string name = l.words[1];
                std::vector<std::string> rows = block(lines, i);
                Pattern pat;
                pat.height = static_cast<int>(rows.size());
                pat.width = pat.height ? static_cast<int>(rows[0].size()) : 0;
                if (pat.height == 0 || pat.width == 0) fail(l, "an empty pattern");
                for (const std::string& r : rows) {
                    // set() finds a cell by row times width, so every row must be as long as the
                    // first.
                    if (static_cast<int>(r.size()) != pat.width) fail(l, "pattern rows of different widths");
                    for (char c : r) pat.cells.push_back(c == '.' ? -1 : c - '0');
                }
                // Defining a name again replaces the old pattern for later commands; what is
                // already drawn does not change. An included file's patterns stay known after it
                // ends.
                patterns_[name] = pat;
                continue;
            }
            if (cmd == "art") {
                expect(l, 3);
                int x = number(l, 1) + ox, y = number(l, 2) + oy;
                std::vector<std::string> rows = block(lines, i);
                for (std::size_t r = 0; r < rows.size(); ++r)
                    for (std::size_t c = 0; c < rows[r].size(); ++c)
                        if (rows[r][c] != '.') set(x + static_cast<int>(c), y + static_cast<int>(r), Paint{rows[r][c] - '0', nullptr});
                continue;
            }
            command(l, ox, oy, top);
            ++i;
        }
        if (inBlock) fail(lines.back(), "a block without its \"end\"");
    }

    // Moves i to the "end" of the block it stands in without drawing. Inner repeat, art and
    // pattern blocks have an "end" of their own, so the depth is counted to stop at the right one.
    void skipBlock(const std::vector<Line>& lines, std::size_t& i) {
        int depth = 0;
        for (; i < lines.size(); ++i) {
            if (lines[i].words.empty()) continue;
            const std::string& w = lines[i].words[0];
            if (w == "repeat" || w == "art" || w == "pattern") ++depth;
            else if (w == "end") {
                if (depth == 0) return;
                --depth;
            }
        }
    }

    // Draws one command that has no block. X and Y add the shift to a position; sizes, half-axes
    // and scales are read with number() and are not shifted.
    void command(const Line& l, int ox, int oy, bool top) {
        const std::string& cmd = l.words[0];
        auto X = [&](std::size_t k) { return number(l, k) + ox; };
        auto Y = [&](std::size_t k) { return number(l, k) + oy; };
        if (cmd == "shows" || cmd == "where" || cmd == "on" || cmd == "also" || cmd == "erase" || cmd == "beneath" ||
            cmd == "plate" || cmd == "over") {
            if (top) {
                // Taken from the raw line, so the quotes and inner spacing that split() loses are
                // kept. A word used on several lines gathers them, joined by "; ".
                std::size_t at = l.raw.find(cmd);
                std::string rest = l.raw.substr(at + cmd.size());
                rest.erase(0, rest.find_first_not_of(" \t"));
                std::string& field = result_.header[cmd];
                field += (field.empty() ? "" : "; ") + rest;
            }
        } else if (cmd == "crop") {
            expect(l, 5);
            // An included file may keep a crop of its own, for being drawn alone; it is ignored
            // here. The top file's crop is in screen positions, and a later one replaces an
            // earlier one.
            if (!top) return;
            int x = number(l, 1), y = number(l, 2), w = number(l, 3), h = number(l, 4);
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > W || y + h > H) fail(l, "the crop leaves the screen");
            result_.x = x; result_.y = y; result_.width = w; result_.height = h;
        } else if (cmd == "include") {
            // "include FILE DX DY" draws it shifted: one object drawn once, put in several places
            if (l.words.size() != 4) expect(l, 2);
            // X and Y already hold the current shift, so shifts add up through nested includes: 10
            // inside a file shifted by 30 gives 40.
            run(resolve(l, l.words[1]), false, l.words.size() == 4 ? X(2) : ox, l.words.size() == 4 ? Y(3) : oy);
        } else if (cmd == "clear") {
            expect(l, 2);
            // Covers the whole screen, whatever the shift.
            bar(0, 0, W - 1, H - 1, paint(l, 1));
        } else if (cmd == "bar") {
            expect(l, 6);
            bar(X(1), Y(2), X(3), Y(4), paint(l, 5));
        } else if (cmd == "rect") {
            expect(l, 6);
            int x1 = X(1), y1 = Y(2), x2 = X(3), y2 = Y(4);
            Paint p = paint(l, 5);
            bar(x1, y1, x2, y1, p); bar(x1, y2, x2, y2, p);
            bar(x1, y1, x1, y2, p); bar(x2, y1, x2, y2, p);
        } else if (cmd == "line") {
            expect(l, 6);
            line(X(1), Y(2), X(3), Y(4), paint(l, 5));
        } else if (cmd == "pixel") {
            // The command, the colour and whole pairs always make an even number of words.
            if (l.words.size() < 4 || l.words.size() % 2 != 0) fail(l, "pixel takes a colour and pairs x y");
            Paint p = paint(l, 1);
            for (std::size_t k = 2; k + 1 < l.words.size(); k += 2) set(X(k), Y(k + 1), p);
        } else if (cmd == "poly" || cmd == "lines" || cmd == "outline") {
            if (l.words.size() < 4 || l.words.size() % 2 != 0) fail(l, cmd + " takes a colour and pairs x y");
            Paint p = paint(l, 1);
            std::vector<int> xy;
            for (std::size_t k = 2; k + 1 < l.words.size(); k += 2) { xy.push_back(X(k)); xy.push_back(Y(k + 1)); }
            // "poly" is filled and closed, "outline" closed only, and "lines" neither.
            polygon(xy, p, cmd == "poly", cmd != "lines");
        } else if (cmd == "ellipse" || cmd == "oval") {
            expect(l, 6);
            int rx = number(l, 3), ry = number(l, 4);
            if (rx < 0 || ry < 0) fail(l, "negative half-axis");
            ellipse(X(1), Y(2), rx, ry, paint(l, 5), cmd == "oval");
        } else if (cmd == "flood") {
            expect(l, 4);
            flood(X(1), Y(2), paint(l, 3));
        } else if (cmd == "text") {
            expect(l, 5);
            drawText(X(1), Y(2), 1, 1, text(l, 4), paint(l, 3));
        } else if (cmd == "ctext") {
            expect(l, 5);
            std::string s = text(l, 4);
            // x is the middle of the text: half of 8 pixels a letter is 4. Three letters around
            // 160 start at 148 and end at 171.
            drawText(X(1) - static_cast<int>(s.size()) * 4, Y(2), 1, 1, s, paint(l, 3));
        } else if (cmd == "bigtext") {
            expect(l, 7);
            int sx = number(l, 3), sy = number(l, 4);
            // A scale of 0 would not draw nothing: bar() would swap its corners and paint two
            // columns.
            if (sx < 1 || sy < 1) fail(l, "a scale of at least 1");
            drawText(X(1), Y(2), sx, sy, text(l, 6), paint(l, 5));
        } else if (cmd == "copy") {
            expect(l, 7);
            int x1 = X(1), y1 = Y(2), x2 = X(3), y2 = Y(4), dx = X(5), dy = Y(6);
            // The source is read in full before anything is written, so the two rectangles may
            // overlap. The corners must come top left first; otherwise nothing is copied.
            std::vector<int> grab;
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) grab.push_back(get(x, y));
            std::size_t k = 0;
            for (int y = 0; y <= y2 - y1; ++y)
                for (int x = 0; x <= x2 - x1; ++x, ++k)
                    if (grab[k] >= 0) set(dx + x, dy + y, Paint{grab[k], nullptr});
        } else if (cmd == "flip") {
            expect(l, 5);
            int x1 = X(1), y1 = Y(2), x2 = X(3), y2 = Y(4);
            // Mirrors left and right in place, swapping pairs from the edges inwards; the middle
            // column of an odd width stays. A pair with one pixel off the screen is left alone.
            for (int y = y1; y <= y2; ++y)
                for (int x = x1, x3 = x2; x < x3; ++x, --x3) {
                    int a = get(x, y), b = get(x3, y);
                    if (a >= 0 && b >= 0) { set(x, y, Paint{b, nullptr}); set(x3, y, Paint{a, nullptr}); }
                }
        } else if (cmd == "recolour") {
            expect(l, 7);
            int x1 = X(1), y1 = Y(2), x2 = X(3), y2 = Y(4);
            Paint from = paint(l, 5), to = paint(l, 6);
            // Only the colour to replace must be plain; the new paint may be a pattern.
            if (from.colour < 0) fail(l, "recolour changes one colour");
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x)
                    if (get(x, y) == from.colour) set(x, y, to);
        } else {
            fail(l, "unknown command " + cmd);
        }
    }

    // Belongs to drawSource's caller and fills up during the run: files and header first, pixels
    // only in finish().
    Result& result_;
    std::array<std::uint8_t, W * H> canvas_{};
    std::map<std::string, Pattern> patterns_;
};

}  // namespace

// Clears the result first, so nothing of an earlier picture remains. On failure the pixels stay
// empty, but the files read up to then are still listed.
std::string drawSource(const std::string& path, Result& result) {
    result = Result{};
    try {
        Painter painter(result);
        painter.run(path, true);
        painter.finish(path);
    } catch (const Failure& f) {
        return f.message;
    }
    return "";
}

std::string writePicture(const std::string& path, const Result& result) {
    cds::Bytes block = cds::packBlock(result.width, result.height, result.pixels);
    // Two limits apply, one to the expanded block and one to the compressed file, because a
    // picture that passes the first may still compress badly. Nothing is written unless both hold.
    if (block.size() > cds::PictureBufferSize)
        return path + ": the picture expands to " + std::to_string(block.size()) + " bytes, over " +
               std::to_string(cds::PictureBufferSize);
    cds::Bytes file = cds::compressPicture(block);
    if (file.size() > cds::PictureBufferSize)
        return path + ": the picture file would be " + std::to_string(file.size()) + " bytes, over " +
               std::to_string(cds::PictureBufferSize) + ": use flatter areas or period-4 patterns";
    std::string error = platform::writeReplacing(path, std::string(file.begin(), file.end()));
    if (!error.empty()) return path + ": cannot be written: " + error;
    return "";
}

std::string writePreview(const std::string& path, const Result& result) {
    platform::IndexedImage image;
    image.width = result.width;
    image.height = result.height;
    image.pixels = result.pixels;
    return platform::writePng(path, image);
}

// Writes one make rule, the target and then every source file read, so a change in an included
// file also has the picture drawn again.
std::string writeDepfile(const std::string& path, const std::string& target, const Result& result) {
    std::ofstream out(path);
    out << target << ":";
    for (const std::string& f : result.files) {
        std::string escaped;
        for (char c : f) {
            // make splits names at blanks, so each blank gets a backslash.
            if (c == ' ') escaped += '\\';
            escaped += c;
        }
        out << " " << escaped;
    }
    out << "\n";
    if (!out) return path + ": cannot be written";
    return "";
}

}  // namespace picgen
