#include "platform/web/web_machine.h"
#include "platform/web/frontend.h"

#include <emscripten.h>

#include <chrono>
#include <cstring>
#include <string>

#if __has_include("platform/words/descriptions.h")
#include "platform/words/descriptions.h"
#define BORIVEL_PICTURE_WORDS 1
#endif
#include "platform/font.h"
#include "platform/keyfile.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/text_console.h"

// The page's side of the seam lives in page.js as Module.page; these are the
// only calls into it.
// Rows first to first + count of a width-wide picture of canvas pixels.
EM_JS(void, web_show, (const std::uint8_t* rgba, int width, int first, int count, int console), {
    Module.page.show(HEAPU8.subarray(rgba + first * width * 4, rgba + (first + count) * width * 4), width, first, count,
                     console !== 0);
});
EM_ASYNC_JS(int, web_next_key, (), { return await Module.page.nextKey(); });
EM_ASYNC_JS(void, web_sleep, (double ms), { await Module.page.sleep(ms); });
EM_JS(void, web_sound, (int hz, double stampMs), { Module.page.sound(hz, stampMs); });
EM_JS(void, web_describe, (const char* words, int width, int height), {
    Module.page.describe(UTF8ToString(words), width, height);
});
EM_JS(void, web_drop_keys, (), { Module.page.dropKeys(); });
EM_JS(void, web_log, (const char* line), { Module.page.log(UTF8ToString(line)); });
EM_JS(void, web_tell, (const char* what, const char* text), { Module.page.tell(UTF8ToString(what), UTF8ToString(text)); });

// The page turns the characters that the keyboard gives into the bytes that
// the game reads with the same table as key files.
extern "C" EMSCRIPTEN_KEEPALIVE int borivel_cp437(int codePoint) {
    return platform::unicodeToCp437(static_cast<char32_t>(codePoint));
}

namespace platform {

namespace {

constexpr int ConsoleWidth = TextConsole::Columns * 8;   // 640
constexpr int ConsoleHeight = TextConsole::Rows * 8;     // 200
// The bell: a short low tone of its own.
constexpr int BellHz = -1;

// One pixel as the canvas stores it: red, green, blue, alpha in memory order
// (wasm is little-endian).
constexpr std::uint32_t canvasPixel(std::uint32_t argb) {
    return 0xFF000000u | ((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF);
}

// At most one frame a display refresh while the game prints: a letter
// comes every 10 ms.
constexpr std::int64_t FrameMs = 16;

}  // namespace

// Each sound is stamped where the delay schedule stands, not with the time
// of the call, so that a click lasts its 8 ms whatever the browser's timers
// do.
void WebMachine::tone(int hz) { web_sound(hz > 0 ? hz : 0, static_cast<double>(scheduleMs())); }
void WebMachine::silence() { web_sound(0, static_cast<double>(scheduleMs())); }
void WebMachine::bell() { web_sound(BellHz, static_cast<double>(scheduleMs())); }

void WebMachine::setTextMode(bool on) {
    Machine::setTextMode(on);
    present();
}

void WebMachine::gameEvent(const GameEvent& event) {
    using K = GameEvent::Kind;
    // The last picture of a game is on the screen when the game ends, with
    // no key asked after it.
    if (event.kind == K::End) present();
    // The page's log keeps the transcript's lines; the reader, the keys and
    // the saves hear the events themselves.
    if (event.kept) web_log(cp437ToUtf8(transcriptLine(event)).c_str());
    auto tell = [](const char* what, std::string_view text = {}) {
        web_tell(what, cp437ToUtf8(std::string(text)).c_str());
    };
    switch (event.kind) {
    case K::Message:
    case K::Text:
    case K::Console: tell("say", event.text); break;
    case K::Room: enteringRoom_ = true; break;
    case K::KeyWait:
        enteringRoom_ = false;
        tell("key", event.text);
        break;
    case K::ScreenBack: tell("back"); break;
    case K::Menu: tell(event.screenRestored() ? "restored" : "menu", event.text); break;
    case K::Typed:
    case K::ConsoleTyped: tell("typed"); break;
    case K::End: tell("end", event.text); break;
    case K::Picture:
#ifdef BORIVEL_PICTURE_WORDS
        // Its words for the reader and the label: a picture new on the
        // screen, and every picture of a room the player comes into.
        if (event.described && (!event.again || enteringRoom_))
            if (const PictureWords* words = findPictureWords(event.text))
                web_describe(words->words, words->width, words->height);
#endif
        break;
    // The objects and the menu's titles: their pictures and rows say them.
    default: break;
    }
}

int WebMachine::waitKeyboardKey() {
    present();
    return web_next_key();
}

void WebMachine::dropTypedAhead() { web_drop_keys(); }

void WebMachine::waitUntil(std::int64_t deadlineMs) {
    if (steadyMs() - lastPresentMs_ >= FrameMs) present();
    // To the fraction of a millisecond: the deadline is a whole one.
    double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    double wait = static_cast<double>(deadlineMs) - now;
    if (wait > 0) web_sleep(wait);
}

void WebMachine::present() {
    const bool text = textMode();
    if (text) {
        const TextConsole& c = console();
        int cursor = c.cursorRow() * TextConsole::Columns + c.cursorColumn();
        if (shownTextMode_ && c.version() == shownConsole_ && cursor == shownCursor_) return;
        pixels_.resize(static_cast<std::size_t>(ConsoleWidth) * ConsoleHeight);
        for (int row = 0; row < TextConsole::Rows; ++row)
            for (int column = 0; column < TextConsole::Columns; ++column) {
                const TextConsole::Cell& cell = c.cell(column, row);
                const std::uint8_t* glyph = fontGlyph(cell.code);
                std::uint32_t ink = canvasPixel(TextPalette[cell.colour & 15]);
                std::uint32_t paper = canvasPixel(TextPalette[cell.background & 15]);
                bool atCursor = row * TextConsole::Columns + column == cursor;
                for (int y = 0; y < 8; ++y) {
                    // The cursor: a steady underline in the cell's colour.
                    std::uint8_t bits = atCursor && y >= 6 ? 0xFF : glyph[y];
                    std::uint32_t* out = &pixels_[static_cast<std::size_t>(row * 8 + y) * ConsoleWidth + column * 8];
                    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? ink : paper;
                }
            }
        shownConsole_ = c.version();
        shownCursor_ = cursor;
        web_show(reinterpret_cast<const std::uint8_t*>(pixels_.data()), ConsoleWidth, 0, ConsoleHeight, 1);
    } else {
        if (!shownTextMode_ && screen().version() == shownScreen_) return;
        static constexpr std::uint32_t colours[4] = {canvasPixel(screenArgb(0)), canvasPixel(screenArgb(1)),
                                                     canvasPixel(screenArgb(2)), canvasPixel(screenArgb(3))};
        const std::uint8_t* source = screen().pixels();
        // Only the rows that changed since the canvas was drawn: a letter
        // typed redraws a band, not the screen.
        int first = 0, last = ScreenHeight - 1;
        if (!shownTextMode_ && shown_.size() == static_cast<std::size_t>(ScreenWidth) * ScreenHeight) {
            auto same = [&](int y) { return std::memcmp(&source[y * ScreenWidth], &shown_[y * ScreenWidth], ScreenWidth) == 0; };
            while (first <= last && same(first)) ++first;
            while (last >= first && same(last)) --last;
        }
        shown_.assign(source, source + ScreenWidth * ScreenHeight);
        pixels_.resize(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
        for (std::size_t i = static_cast<std::size_t>(first) * ScreenWidth; i < static_cast<std::size_t>(last + 1) * ScreenWidth; ++i)
            pixels_[i] = colours[source[i] & 3];
        shownScreen_ = screen().version();
        // (Back from the console every row counts as changed.)
        if (last >= first)
            web_show(reinterpret_cast<const std::uint8_t*>(pixels_.data()), ScreenWidth, first, last - first + 1, 0);
    }
    shownTextMode_ = text;
    lastPresentMs_ = steadyMs();
}

std::unique_ptr<Machine> makeWebFrontEnd(FrontEndRequest& request, std::string& /*error*/) {
    return std::make_unique<WebMachine>(std::move(request.keys), request.realClock);
}

}  // namespace platform
