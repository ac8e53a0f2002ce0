#include "platform/sdl/window_machine.h"
#include "platform/sdl/frontend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/font.h"
#include "platform/palette.h"
#include "platform/png_io.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/quiet.h"
#include "platform/stop.h"
#include "platform/sdl/view.h"
#include "platform/surface.h"
#include "platform/text_console.h"

namespace platform {

namespace {

constexpr int StopCheckMs = 1000;

constexpr int TextWidth = TextConsole::Columns * 8;   // 640
constexpr int TextHeight = TextConsole::Rows * 8;     // 200
constexpr std::int64_t FrameMs = 16;
// How long the speaker stays quiet, while the game waits for a key, before
// the sound device is closed.
constexpr std::int64_t SpeakerRestMs = 3000;


// The window's first size: the scale asked for, or the largest of 3, 2 and
// 1 times 320x240 that fits on the display.
void initialSize(int scale, int& width, int& height) {
    if (scale <= 0) {
        scale = 3;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            while (scale > 1 && (320 * scale > usable.w || 240 * scale + 40 > usable.h)) --scale;
    }
    width = 320 * scale;
    height = 240 * scale;
}

}  // namespace

const char* const WindowOptionsHelp =
    "  --scale N            window: initial size, N times 320x240 (1 to 16)\n"
    "  --fullscreen         window: start in full screen (F11 or Alt+Enter toggles it)\n"
    "  --mute               window: no sound\n";

WindowOptionResult parseWindowOption(const std::vector<std::string>& args, std::size_t& i,
                                     WindowOptions& options, std::string& error) {
    const std::string& arg = args[i];
    if (arg == "--fullscreen") { options.fullscreen = true; return WindowOptionResult::Taken; }
    if (arg == "--mute") { options.sound = false; return WindowOptionResult::Taken; }
    std::string value;
    if (arg == "--scale") {
        if (i + 1 >= args.size()) {
            error = "option --scale needs a value";
            return WindowOptionResult::Bad;
        }
        value = args[++i];
    } else if (arg.rfind("--scale=", 0) == 0) {
        value = arg.substr(8);
    } else {
        return WindowOptionResult::NotMine;
    }
    if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(value) < 1 || std::stoi(value) > 16) {
        error = "--scale takes a number from 1 to 16, not '" + value + "'";
        return WindowOptionResult::Bad;
    }
    options.scale = std::stoi(value);
    return WindowOptionResult::Taken;
}

WindowMachine::WindowMachine(const WindowOptions& options, std::unique_ptr<KeySource> keys, bool keysFromFile,
                             bool realClock)
    : Machine(std::move(keys), realClock), options_(options), keysFromFile_(keysFromFile) {}

WindowMachine::~WindowMachine() {
    speaker_.close();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool WindowMachine::start(std::string& error) {
    // A text game should not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // No display to talk to and no driver named: say so at once.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); use --headless";
        return false;
    }
    int started;
    {
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        error = std::string("no graphics: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL falls back on a driver that draws nowhere; the
    // player would wait on a window nobody can see. Those drivers serve only
    // when asked for by name (the tests do).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); use --headless";
        return false;
    }
    // The picture is scaled here and written into the window's pixels. Under
    // X11 these are shared memory, which starts in a few milliseconds where
    // going through a GL driver takes tens of them and a hundred megabytes;
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int width = 0, height = 0;
    initialSize(options_.scale, width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    {
        QuietStandardError quiet;
        window_ = SDL_CreateWindow("BORIVEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    if (!SDL_GetWindowSurface(window_)) {
        error = std::string("no window surface: ") + SDL_GetError();
        return false;
    }
    if (options_.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

bool WindowMachine::startSound() {
    // Without a device the game is silent; a device that worked once is
    // opened again after its rest.
    if (options_.sound && !speaker_.isOpen() && (!soundTried_ || soundWorks_)) soundWorks_ = speaker_.open();
    soundTried_ = true;
    return speaker_.isOpen();
}

void WindowMachine::tone(int hz) {
    startSound();
    speaker_.tone(hz);
}

void WindowMachine::bell() {
    startSound();
    speaker_.bell();
}

void WindowMachine::setTextMode(bool on) {
    Machine::setTextMode(on);
    dirty_ = true;
}

int WindowMachine::waitKeyboardKey() {
    for (;;) {
        drainEvents();
        if (changed()) present();
        if (!keys_.empty()) {
            int key = keys_.front();
            keys_.pop_front();
            return key;
        }
        SDL_Event event;
        if (speaker_.isOpen()) {
            // The sound device goes to sleep too once the speaker is quiet.
            std::int64_t quiet = speaker_.silentForMs();
            if (quiet < SpeakerRestMs) {
                if (SDL_WaitEventTimeout(&event, static_cast<int>(SpeakerRestMs - quiet))) handle(event);
                continue;
            }
            speaker_.release();
        }
        // Asleep until something happens, or for a second: a stop asked for
        // by a signal does not wake SDL's wait, and is seen at the latest then.
        if (SDL_WaitEventTimeout(&event, StopCheckMs)) handle(event);
    }
}

void WindowMachine::waitUntil(std::int64_t deadlineMs) {
    for (;;) {
        drainEvents();
        std::int64_t now = steadyMs();
        bool pending = changed();
        // At most one frame a display refresh: a line printed letter by
        // letter changes the screen every 10 ms.
        if (pending && now - lastPresentMs_ >= FrameMs) {
            present();
            pending = false;
            now = steadyMs();
        }
        if (now >= deadlineMs) return;
        std::int64_t wait = deadlineMs - now;
        if (pending) wait = std::max<std::int64_t>(1, std::min(wait, lastPresentMs_ + FrameMs - now));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) handle(event);
    }
}

void WindowMachine::serveEvents() {
    drainEvents();
    if (changed() && steadyMs() - lastPresentMs_ >= FrameMs) present();
}

// Keys typed ahead wait as in a PC's keyboard buffer, which held fifteen: a
// key that does not fit rings the bell and is lost, so that a flood of keys
// is not answered for minutes. A key without a character code (0 and its
// scan code) takes one place.
void WindowMachine::bufferKeys(const std::deque<std::uint8_t>& typed) {
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i, ++waiting)
        if (keys_[i] == 0) ++i;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        std::size_t length = typed[i] == 0 && i + 1 < typed.size() ? 2 : 1;
        if (waiting >= KeyboardBufferKeys) {
            bell();
        } else {
            keys_.insert(keys_.end(), typed.begin() + static_cast<std::ptrdiff_t>(i),
                         typed.begin() + static_cast<std::ptrdiff_t>(i + length));
            ++waiting;
        }
        i += length - 1;
    }
}

// Everything already queued, so that a burst of events (a resize, keys typed
// fast) is presented once.
void WindowMachine::drainEvents() {
    // A stop asked for by a signal ends the game as a closed window does.
    if (stopRequested()) throw WindowClosed{};
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void WindowMachine::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        throw WindowClosed{};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw WindowClosed{};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: dirty_ = frameStale_ = true; break;
        default: break;
        }
        break;
    case SDL_KEYDOWN: {
        SDL_Keycode key = event.key.keysym.sym;
        Uint16 mod = event.key.keysym.mod;
        bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (key == SDLK_F11 || (enter && (mod & KMOD_ALT))) {
            if (!event.key.repeat) toggleFullscreen();
        } else if (key == SDLK_F12) {
            if (!event.key.repeat) writeScreenshot();
        } else if (key == SDLK_TAB) {
            // A key the editor refuses: here it says the picture in words.
            if (!event.key.repeat) showWords();
        } else if (!keysFromFile_) {
            std::deque<std::uint8_t> typed;
            appendKeyBytes(key, mod, typed);
            bufferKeys(typed);
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (!keysFromFile_) {
            std::deque<std::uint8_t> typed;
            appendTextBytes(event.text.text, typed);
            bufferKeys(typed);
        }
        break;
    default:
        break;
    }
}

void WindowMachine::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    dirty_ = true;
}

void WindowMachine::writeScreenshot() {
    std::string path;
    do {
        char name[32];
        std::snprintf(name, sizeof name, "borivel-%03d.png", ++shotCounter_);
        path = name;
    } while (std::filesystem::exists(path) && shotCounter_ < 100000);
    IndexedImage image;
    image.width = ScreenWidth;
    image.height = ScreenHeight;
    image.pixels.assign(screen().pixels(), screen().pixels() + ScreenWidth * ScreenHeight);
    std::string error = writePng(path, image);
    if (error.empty()) std::cerr << "borivel: screenshot " << path << "\n";
    else std::cerr << "borivel: " << error << "\n";
}

namespace {
// The box does not wrap its text on every system (X11 draws one long line
// off both sides): the words are cut into lines at blanks beforehand.
std::string wrappedForBox(const std::string& words) {
    constexpr std::size_t Width = 64;
    std::string out, line, word;
    std::istringstream in(words);
    while (in >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > Width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}
}  // namespace

// The system's own message box, the words cut into lines; the game waits
// behind it until it is closed. (A screen reader is better served by the
// game in words, --text.)
void WindowMachine::showWords() {
    // The machine follows the pictures shown, to say them in words on Tab.
    wordsShown_ = scene().describe(options_.english);
    if (wordsShown_.empty()) wordsShown_ = options_.english ? "No picture." : "Aucune image.";
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return;  // nobody to read it
    const std::string box = wrappedForBox(wordsShown_);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, options_.english ? "BORIVEL: the picture" : "BORIVEL : l'image",
                             box.c_str(), window_);
    dirty_ = frameStale_ = true;
}

bool WindowMachine::changed() const {
    if (dirty_ || textMode() != shownTextMode_) return true;
    if (textMode())
        return console().version() != shownConsole_ || console().cursorColumn() != shownCursorColumn_ ||
               console().cursorRow() != shownCursorRow_;
    return screen().version() != shownScreen_;
}

// Brings the source picture up to date; true when it changed.
bool WindowMachine::refreshSource() {
    const bool text = textMode();
    const bool modeChanged = text != shownTextMode_;
    shownTextMode_ = text;
    if (text) {
        const TextConsole& c = console();
        if (!modeChanged && c.version() == shownConsole_ && c.cursorColumn() == shownCursorColumn_ &&
            c.cursorRow() == shownCursorRow_)
            return false;
        source_.assign(static_cast<std::size_t>(TextWidth) * TextHeight, TextPalette[0]);
        for (int row = 0; row < TextConsole::Rows; ++row)
            for (int column = 0; column < TextConsole::Columns; ++column) {
                const TextConsole::Cell& cell = c.cell(column, row);
                const std::uint8_t* glyph = fontGlyph(cell.code);
                std::uint32_t ink = TextPalette[cell.colour & 15], paper = TextPalette[cell.background & 15];
                bool cursor = column == c.cursorColumn() && row == c.cursorRow();
                for (int y = 0; y < 8; ++y) {
                    // The cursor: a steady underline in the cell's colour.
                    std::uint8_t bits = cursor && y >= 6 ? 0xFF : glyph[y];
                    std::uint32_t* out = &source_[static_cast<std::size_t>(row * 8 + y) * TextWidth + column * 8];
                    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? ink : paper;
                }
            }
        shownConsole_ = c.version();
        shownCursorColumn_ = c.cursorColumn();
        shownCursorRow_ = c.cursorRow();
    } else {
        if (!modeChanged && screen().version() == shownScreen_) return false;
        source_.resize(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
        const std::uint8_t* pixels = screen().pixels();
        const std::uint32_t colours[4] = {screenArgb(0), screenArgb(1), screenArgb(2), screenArgb(3)};
        for (std::size_t i = 0; i < source_.size(); ++i) source_[i] = colours[pixels[i] & 3];
        shownScreen_ = screen().version();
    }
    return true;
}

void WindowMachine::present() {
    dirty_ = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;  // none while the window is being remade
    refreshSource();
    const int sourceWidth = shownTextMode_ ? TextWidth : ScreenWidth;
    View view = fitView(surface->w, surface->h);
    scaler_.resize(sourceWidth, ScreenHeight, view.width, view.height);
    bool whole = frameStale_ || surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_ ||
                 previous_.size() != source_.size();
    // The source rows that changed since the last frame: a letter printed
    // redraws a band of the window, not all of it.
    int first = 0, last = ScreenHeight - 1;
    if (!whole) {
        const std::size_t row = static_cast<std::size_t>(sourceWidth) * 4;
        auto same = [&](int y) { return std::memcmp(&source_[y * row / 4], &previous_[y * row / 4], row) == 0; };
        while (first <= last && same(first)) ++first;
        while (last >= first && same(last)) --last;
    }
    const bool native = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                        surface->format->Gmask == 0xFF00 && surface->format->Bmask == 0xFF;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    int outFirst = 0, outEnd = 0;
    if (native) {
        const int pitch = surface->pitch / 4;
        std::uint32_t* at = static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::size_t>(view.y) * pitch + view.x;
        scaler_.scaleRows(source_.data(), at, pitch, first, last, outFirst, outEnd);
    } else {
        converted_.resize(static_cast<std::size_t>(view.width) * view.height);
        scaler_.scaleRows(source_.data(), converted_.data(), view.width, first, last, outFirst, outEnd);
        if (outEnd > outFirst) {
            Uint8* at = static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(view.y + outFirst) * surface->pitch +
                        static_cast<std::size_t>(view.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(view.width, outEnd - outFirst, SDL_PIXELFORMAT_ARGB8888,
                              &converted_[static_cast<std::size_t>(outFirst) * view.width], view.width * 4,
                              surface->format->format, at, surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    previous_ = source_;
    if (whole || outEnd <= outFirst) {
        SDL_UpdateWindowSurface(window_);  // a new window, or shown again as it was
    } else {
        SDL_Rect band{view.x, view.y + outFirst, view.width, outEnd - outFirst};
        SDL_UpdateWindowSurfaceRects(window_, &band, 1);
    }
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    frameStale_ = false;
    ++frames_;
    lastPresentMs_ = steadyMs();
}

std::unique_ptr<Machine> makeWindowMachine(const WindowOptions& options, std::unique_ptr<KeySource> keys,
                                           bool realClock, std::string& error) {
    bool fromFile = keys != nullptr;
    auto machine = std::make_unique<WindowMachine>(options, std::move(keys), fromFile, realClock);
    if (!machine->start(error)) return nullptr;
    return machine;
}

std::unique_ptr<Machine> makeWindowMachine(const std::vector<std::string>& args, std::unique_ptr<KeySource> keys,
                                           bool realClock, std::string& error, bool english) {
    WindowOptions options;
    options.english = english;
    for (std::size_t i = 0; i < args.size(); ++i) {
        WindowOptionResult result = parseWindowOption(args, i, options, error);
        if (result == WindowOptionResult::NotMine) error = "unknown window option '" + args[i] + "'";
        if (result != WindowOptionResult::Taken) return nullptr;
    }
    return makeWindowMachine(options, std::move(keys), realClock, error);
}

OptionResult parseWindowFrontEndOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) {
    WindowOptions ignored;
    switch (parseWindowOption(args, i, ignored, error)) {
    case WindowOptionResult::NotMine: return OptionResult::NotMine;
    case WindowOptionResult::Bad: return OptionResult::Bad;
    case WindowOptionResult::Taken: break;
    }
    return OptionResult::Taken;
}

std::unique_ptr<Machine> makeWindowFrontEnd(FrontEndRequest& request, std::string& error) {
    return makeWindowMachine(request.args, std::move(request.keys), request.realClock, error, request.english);
}

}  // namespace platform
