#include "core/state.h"

#include <cctype>
#include <cstdlib>
#include <map>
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
std::string jsonValue(char v) { return jsonString(v ? std::string(1, v) : std::string()); }
template <std::size_t N>
std::string jsonValue(const ShortString<N>& v) { return jsonString(v.str()); }

// A tiny reader for the flat objects of state files.
using JsonValue = std::variant<bool, double, std::string>;

struct JsonReader {
    const std::string& text;
    std::size_t pos = 0;
    std::string error;

    void skip() { while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos; }
    bool expect(char c) {
        skip();
        if (pos < text.size() && text[pos] == c) { ++pos; return true; }
        error = std::string("expected '") + c + "' at offset " + std::to_string(pos);
        return false;
    }
    bool readString(std::string& out) {
        if (!expect('"')) return false;
        out.clear();
        while (pos < text.size() && text[pos] != '"') {
            unsigned char c = static_cast<unsigned char>(text[pos++]);
            if (c == '\\' && pos < text.size()) {
                char e = text[pos++];
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (pos + 4 > text.size()) { error = "bad \\u escape"; return false; }
                    long cp = std::strtol(text.substr(pos, 4).c_str(), nullptr, 16);
                    pos += 4;
                    int b = platform::unicodeToCp437(static_cast<char32_t>(cp));
                    if (b >= 0) out += static_cast<char>(b);
                    break;
                }
                default: out += e; break;
                }
            } else if (c >= 0x80) {
                // A UTF-8 sequence: keep the code page 437 byte it stands for.
                int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
                char32_t cp = c & (0x3F >> extra);
                for (int k = 0; k < extra && pos < text.size(); ++k)
                    cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
                int b = platform::unicodeToCp437(cp);
                if (b >= 0) out += static_cast<char>(b);
            } else {
                out += static_cast<char>(c);
            }
        }
        if (pos >= text.size()) { error = "unterminated string"; return false; }
        ++pos;
        return true;
    }
    bool readValue(JsonValue& v) {
        skip();
        if (pos >= text.size()) { error = "unexpected end"; return false; }
        if (text[pos] == '"') {
            std::string s;
            if (!readString(s)) return false;
            v = s;
            return true;
        }
        if (text.compare(pos, 4, "true") == 0) { pos += 4; v = true; return true; }
        if (text.compare(pos, 5, "false") == 0) { pos += 5; v = false; return true; }
        char* end = nullptr;
        double d = std::strtod(text.c_str() + pos, &end);
        if (end == text.c_str() + pos) { error = "bad value at offset " + std::to_string(pos); return false; }
        pos = static_cast<std::size_t>(end - text.c_str());
        v = d;
        return true;
    }
};

bool assign(bool& target, const JsonValue& v) {
    if (auto b = std::get_if<bool>(&v)) { target = *b; return true; }
    if (auto d = std::get_if<double>(&v)) { target = *d != 0; return true; }
    return false;
}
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
    if (!s) return false;
    target = *s;
    return true;
}

}  // namespace

std::string gameStateJson() {
    std::string out = "{";
    bool first = true;
    auto add = [&](const char* name, const std::string& value) {
        out += first ? "\n  \"" : ",\n  \"";
        first = false;
        out += name;
        out += "\": ";
        out += value;
    };
#define BORIVEL_WRITE(kind, name, value, resets) add(#name, jsonValue(name));
    GAME_STATE_VARIABLES(BORIVEL_WRITE)
#undef BORIVEL_WRITE
    add("hintText", jsonValue(hintText));
    add("exitLetters", jsonValue(exitLetters));
    return out + "\n}\n";
}

std::string loadGameStateJson(const std::string& json) {
    JsonReader r{json, 0, {}};
    if (!r.expect('{')) return r.error;
    r.skip();
    if (r.pos < json.size() && json[r.pos] == '}') return {};
    for (;;) {
        std::string name;
        JsonValue value;
        if (!r.readString(name) || !r.expect(':') || !r.readValue(value)) return r.error;
        bool known = false, ok = true;
#define BORIVEL_READ(kind, var, v0, resets) \
    if (name == #var) { known = true; ok = assign(var, value); }
        GAME_STATE_VARIABLES(BORIVEL_READ)
#undef BORIVEL_READ
        if (name == "hintText") { known = true; ok = assign(hintText, value); }
        if (name == "exitLetters") { known = true; ok = assign(exitLetters, value); }
        if (!known) return "unknown variable \"" + name + "\"";
        if (!ok) return "wrong type or range for \"" + name + "\"";
        r.skip();
        if (r.pos < json.size() && json[r.pos] == ',') { ++r.pos; continue; }
        if (!r.expect('}')) return r.error;
        r.skip();
        if (r.pos != json.size()) return "text after the object";
        return {};
    }
}
