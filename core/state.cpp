/*
 * Turns the game variables into one JSON object, reads such an object back into them, and resets
 * those marked for it. All three jobs expand GAME_STATE_VARIABLES, so a new entry of an existing
 * kind needs no change here. To write, gameStateJson hands each variable to the jsonValue overload
 * for its type. To read, loadGameStateJson has JsonReader take a name and a value from the text,
 * then the assign overload for that variable checks the value and stores it.
 */
#include "core/state.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/keyfile.h"

void resetGameState() {
#define BORIVEL_RESET(kind, name, value, resets) \
    if (resets) name = value;
    GAME_STATE_VARIABLES(BORIVEL_RESET)
#undef BORIVEL_RESET
}

namespace {

std::string jsonString(const std::string& cp437) {
    std::string out = "\"";
    // The unsigned type matters: where char is signed, bytes from 128 up would be negative and
    // fall into the c < 32 branch.
    for (unsigned char c : cp437) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += platform::cp437ToUtf8(c);
        }
    }
    return out + "\"";
}

std::string jsonValue(bool v) { return v ? "true" : "false"; }
std::string jsonValue(Byte v) { return std::to_string(v); }
std::string jsonValue(Int16 v) { return std::to_string(v); }
// '\0' is written as an empty string, and assign for char turns an empty string back into '\0'.
std::string jsonValue(char v) { return jsonString(v ? std::string(1, v) : std::string()); }
template <std::size_t N>
std::string jsonValue(const ShortString<N>& v) { return jsonString(v.str()); }

// A reader for the flat objects of state files, strict as JSON is: a save
// file that a hand or a fault has changed is refused, with the offset where
// it breaks, rather than read in part.
using JsonValue = std::variant<bool, double, std::string>;

// A cursor over text, which must outlive the reader. A reading method that returns false has
// failed and, except for hex4 and word, has put its message in error; callers stop at once, so the
// first failure is the one reported.
struct JsonReader {
    const std::string& text;
    std::size_t pos = 0;
    std::string error;

    static bool digit(char c) { return c >= '0' && c <= '9'; }
    bool fail(const std::string& what, std::size_t at) {
        error = what + " at offset " + std::to_string(at);
        return false;
    }
    void skip() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
            ++pos;
    }
    bool expect(char c) {
        skip();
        if (pos < text.size() && text[pos] == c) { ++pos; return true; }
        return fail(std::string("expected '") + c + "'", pos);
    }
    // Four hex digits at pos.
    bool hex4(unsigned& value) {
        if (pos + 4 > text.size()) return false;
        value = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[pos + k];
            int d = digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            value = value * 16 + static_cast<unsigned>(d);
        }
        pos += 4;
        return true;
    }
    // A \u escape (pos after the 'u'), a surrogate pair taken whole.
    bool unicodeEscape(char32_t& cp) {
        std::size_t at = pos - 2;
        unsigned high = 0, low = 0;
        if (!hex4(high)) return fail("bad \\u escape", at);
        if (high >= 0xDC00 && high <= 0xDFFF) return fail("bad \\u escape", at);
        if (high >= 0xD800 && high <= 0xDBFF) {
            if (text.compare(pos, 2, "\\u") != 0) return fail("bad \\u escape", at);
            pos += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("bad \\u escape", at);
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            return true;
        }
        cp = high;
        return true;
    }
    // One UTF-8 character at pos (the first byte is at or above 0x80).
    bool utf8(char32_t& cp) {
        std::size_t at = pos;
        unsigned char c = static_cast<unsigned char>(text[pos++]);
        // The first byte tells how many more follow. -1 covers 80 to BF, which can only continue a
        // character, C0 and C1, which could only start an overlong form, and F5 up, beyond
        // Unicode.
        int extra = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (extra < 0) return fail("bad UTF-8", at);
        // Keeps the value bits of the first byte: five, four or three for one, two or three
        // followers. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        cp = c & (0x3F >> extra);
        for (int k = 0; k < extra; ++k) {
            if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return fail("bad UTF-8", at);
            cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
        }
        // The smallest character that needs that many following bytes. E0 80 80 decodes to 0,
        // under 0x800, so the overlong spelling is refused.
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail("bad UTF-8", at);
        return true;
    }
    // A string, as code page 437 bytes: a character without a byte is dropped.
    bool readString(std::string& out) {
        if (!expect('"')) return false;
        out.clear();
        for (;;) {
            if (pos >= text.size()) return fail("unterminated string", pos);
            unsigned char c = static_cast<unsigned char>(text[pos]);
            if (c == '"') break;
            if (c < 0x20) return fail("control character in a string", pos);
            char32_t cp = c;
            if (c == '\\') {
                if (pos + 1 >= text.size()) return fail("unterminated string", pos);
                char e = text[pos + 1];
                pos += 2;
                switch (e) {
                case '"': case '\\': case '/': cp = static_cast<char32_t>(e); break;
                case 'b': cp = '\b'; break;
                case 'f': cp = '\f'; break;
                case 'n': cp = '\n'; break;
                case 'r': cp = '\r'; break;
                case 't': cp = '\t'; break;
                case 'u': if (!unicodeEscape(cp)) return false; break;
                default: return fail("bad escape", pos - 2);
                }
            } else if (c >= 0x80) {
                if (!utf8(cp)) return false;
            } else {
                ++pos;
            }
            // One byte per kept character, so the length limits in assign count code page 437
            // bytes, not the UTF-8 bytes of the file.
            int b = platform::unicodeToCp437(cp);
            if (b >= 0) out += static_cast<char>(b);
        }
        ++pos;
        return true;
    }
    // A number as JSON writes it: no sign but '-', no leading zero, no hex.
    bool readNumber(double& out) {
        std::size_t start = pos;
        if (pos < text.size() && text[pos] == '-') ++pos;
        // A leading 0 ends the whole part: 012 is read as 0, and the loader then fails on the 1,
        // where it expects a comma or '}'.
        if (pos < text.size() && text[pos] == '0') {
            ++pos;
        } else if (pos < text.size() && digit(text[pos])) {
            while (pos < text.size() && digit(text[pos])) ++pos;
        } else {
            return fail("bad value", start);
        }
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            if (pos >= text.size() || !digit(text[pos])) return fail("bad number", start);
            while (pos < text.size() && digit(text[pos])) ++pos;
        }
        if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
            ++pos;
            if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
            if (pos >= text.size() || !digit(text[pos])) return fail("bad number", start);
            while (pos < text.size() && digit(text[pos])) ++pos;
        }
        // Only the checked characters go to strtod, which by itself would also take hex, inf and
        // nan.
        out = std::strtod(text.substr(start, pos - start).c_str(), nullptr);
        return true;
    }
    bool word(const char* w) {
        std::size_t n = std::strlen(w);
        if (text.compare(pos, n, w) != 0) return false;
        // The word must end there: truest is no match for true and goes on to readNumber, which
        // reports a bad value.
        if (pos + n < text.size() && std::isalnum(static_cast<unsigned char>(text[pos + n]))) return false;
        pos += n;
        return true;
    }
    bool readValue(JsonValue& v) {
        skip();
        if (pos >= text.size()) return fail("unexpected end", pos);
        if (text[pos] == '"') {
            std::string s;
            if (!readString(s)) return false;
            v = s;
            return true;
        }
        // null, arrays and nested objects match none of the forms tried here and end in
        // readNumber's bad value.
        if (word("true")) { v = true; return true; }
        if (word("false")) { v = false; return true; }
        double d = 0;
        if (!readNumber(d)) return false;
        v = d;
        return true;
    }
};

bool assign(bool& target, const JsonValue& v) {
    if (auto b = std::get_if<bool>(&v)) { target = *b; return true; }
    // A number is accepted for a Bool: 0 is false, anything else true.
    if (auto d = std::get_if<double>(&v)) { target = *d != 0; return true; }
    return false;
}
// Takes whole numbers only: 7 and 7.0 pass, while 7.5 differs from its truncated value and fails.
// out is set only on success.
bool assignNumber(long long& out, const JsonValue& v, long long low, long long high) {
    auto d = std::get_if<double>(&v);
    // Written so that a value that is not a number fails the range test
    // before it is converted.
    if (!d || !(*d >= low && *d <= high) || *d != static_cast<long long>(*d)) return false;
    out = static_cast<long long>(*d);
    return true;
}
bool assign(Byte& target, const JsonValue& v) {
    long long n;
    if (!assignNumber(n, v, 0, 255)) return false;
    target = static_cast<Byte>(n);
    return true;
}
bool assign(Int16& target, const JsonValue& v) {
    long long n;
    if (!assignNumber(n, v, -32768, 32767)) return false;
    target = static_cast<Int16>(n);
    return true;
}
bool assign(char& target, const JsonValue& v) {
    auto s = std::get_if<std::string>(&v);
    if (!s || s->size() > 1) return false;
    target = s->empty() ? '\0' : (*s)[0];
    return true;
}
template <std::size_t N>
bool assign(ShortString<N>& target, const JsonValue& v) {
    auto s = std::get_if<std::string>(&v);
    // Longer than the variable holds: refused rather than cut.
    if (!s || s->size() > N) return false;
    target = *s;
    return true;
}

}  // namespace

std::string gameStateJson() {
    std::string out = "{";
    bool first = true;
    auto add = [&](const char* name, const std::string& value) {
        // The separator goes in front of an entry, not after it, so no comma is left at the end,
        // which the reader would refuse.
        out += first ? "\n  \"" : ",\n  \"";
        first = false;
        out += name;
        out += "\": ";
        out += value;
    };
// #name makes the variable's own identifier the key, so renaming a variable changes the file
// format: files with the old name are then refused as unknown.
#define BORIVEL_WRITE(kind, name, value, resets) add(#name, jsonValue(name));
    GAME_STATE_VARIABLES(BORIVEL_WRITE)
#undef BORIVEL_WRITE
    add("hintText", jsonValue(hintText));
    add("exitLetters", jsonValue(exitLetters));
    return out + "\n}\n";
}

// Names absent from the file keep their current values. Pairs are stored as they are read, so
// after a returned error the earlier ones have already taken effect, and a caller that needs all
// or nothing must keep the old state itself.
std::string loadGameStateJson(const std::string& json) {
    JsonReader r{json, 0, {}};
    if (!r.expect('{')) return r.error;
    r.skip();
    // An empty object is handled here because the loop below insists on a name.
    if (r.pos < json.size() && json[r.pos] == '}') {
        ++r.pos;
        r.skip();
        return r.pos == json.size() ? "" : "text after the object at offset " + std::to_string(r.pos);
    }
    std::set<std::string> seen;
    for (;;) {
        std::string name;
        JsonValue value;
        r.skip();
        std::size_t nameAt = r.pos;
        if (!r.readString(name) || !r.expect(':')) return r.error;
        r.skip();
        // Kept for the range message: {"tokenCount": 300} is refused at offset 15, where the 300
        // starts.
        std::size_t valueAt = r.pos;
        if (!r.readValue(value)) return r.error;
        if (!seen.insert(name).second) return "\"" + name + "\" given twice at offset " + std::to_string(nameAt);
        bool known = false, ok = true;
#define BORIVEL_READ(kind, var, v0, resets) \
    if (name == #var) { known = true; ok = assign(var, value); }
        GAME_STATE_VARIABLES(BORIVEL_READ)
#undef BORIVEL_READ
        if (name == "hintText") { known = true; ok = assign(hintText, value); }
        if (name == "exitLetters") { known = true; ok = assign(exitLetters, value); }
        if (!known) return "unknown variable \"" + name + "\" at offset " + std::to_string(nameAt);
        if (!ok) return "wrong type or range for \"" + name + "\" at offset " + std::to_string(valueAt);
        r.skip();
        if (r.pos < json.size() && json[r.pos] == ',') { ++r.pos; continue; }
        if (!r.expect('}')) return r.error;
        r.skip();
        if (r.pos != json.size()) return "text after the object at offset " + std::to_string(r.pos);
        return {};
    }
}
