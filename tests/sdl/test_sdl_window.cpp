// The window under SDL's dummy video driver: keys as a PC read them, the
// screenshot key, presenting only what changed, closing, and the layout of
// the picture in the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/keyfile.h"
#include "platform/png_io.h"
#include "platform/sdl/sharp_scale.h"
#include "platform/sdl/view.h"
#include "platform/surface.h"
#include "platform/words/descriptions.h"
#include "platform/text_console.h"
#include "sdl_fixture.h"
#include "tests/harness.h"

using namespace sdltest;

namespace {

// The count is in numbers, not in presses: a key without a character comes as 0 and then its scan
// code, so Up takes two reads. Ask for exactly what the pushed events give, since one read more
// would look for a key that the test did not type.
std::vector<int> readKeys(platform::Machine& m, std::size_t count) {
    std::vector<int> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back(m.readKey());
    return keys;
}

}  // namespace

TEST(SdlWindow, KeysComeAsDosReadThem) {
    auto m = dummyWindow();
    ASSERT_TRUE(m);
    pushText("a");
    pushText("\xC3\xA9");          // é, refused later by the editor but typed as 130
    pushText("\xE2\x82\xAC");      // €: no byte in code page 437, dropped
    pushText("Z!");
    pushKey(SDLK_a);               // a letter's key event adds nothing: its text came
    pushKey(SDLK_RETURN);
    pushKey(SDLK_KP_ENTER);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_TAB);             // says the picture in words, types nothing
    pushKey(SDLK_UP);
    // The keyboard keeps fifteen keys: these are read before more are typed.
    const std::vector<int> first = {97, 130, 90, 33, 13, 13, 8, 27, 0, 72};
    // Nine keys stand behind these ten numbers, as Up gives two. The next batch adds twelve keys,
    // and 9 + 12 = 21 would not fit in the fifteen kept, so this read has to stay between the two
    // batches.
    EXPECT_EQ(readKeys(*m, first.size()), first);
    pushKey(SDLK_DOWN);
    pushKey(SDLK_LEFT);
    pushKey(SDLK_RIGHT);
    pushKey(SDLK_F1);
    pushKey(SDLK_F10);
    pushKey(SDLK_HOME);
    pushKey(SDLK_END);
    pushKey(SDLK_PAGEUP);
    pushKey(SDLK_PAGEDOWN);
    pushKey(SDLK_INSERT);
    pushKey(SDLK_DELETE);
    pushKey(SDLK_KP_4);            // Num Lock off: the keypad moves the cursor
    pushKey(SDLK_KP_4, KMOD_NUM);  // Num Lock on: the digit comes as text
    const std::vector<int> expected = {0, 80, 0, 75, 0, 77, 0, 59, 0, 68, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83, 0, 75};
    // Twelve keys make these 24 numbers. The last pair, 0 and 75, equals the one for Left: it
    // comes from the keypad 4 pushed without KMOD_NUM.
    EXPECT_EQ(readKeys(*m, expected.size()), expected);
}

TEST(SdlWindow, KeysTypedDuringADelayAreKeptInOrder) {
    auto m = dummyWindow(/*realClock=*/true);
    ASSERT_TRUE(m);
    pushText("p");
    // The letter is already queued when the delay starts, so the delay must leave it for the reads
    // at the end. Four keys come back as five numbers, because F2 gives 0 and 60.
    m->delay(15);
    pushText("r");
    pushKey(SDLK_F2);
    m->delay(15);
    pushText("i");
    EXPECT_EQ(readKeys(*m, 5), (std::vector<int>{'p', 'r', 0, 60, 'i'}));
}

TEST(SdlWindow, AQuestionIgnoresKeysTypedBeforeItOnlyWithTheRealClock) {
    for (bool realClock : {true, false}) {
        auto m = dummyWindow(realClock);
        ASSERT_TRUE(m);
        pushText("o");  // typed while the reply was still printing
        m->delay(15);
        m->beginAnswerWait();
        pushText("n");
        // With the real clock the o is dropped when the wait for an answer begins and the n is the
        // first key read. With the virtual clock both stay, in order. The list's size also sets
        // how many reads follow, so neither case asks for a key too many.
        std::vector<int> expected = realClock ? std::vector<int>{'n'} : std::vector<int>{'o', 'n'};
        EXPECT_EQ(readKeys(*m, expected.size()), expected) << (realClock ? "real clock" : "virtual clock");
    }
}

TEST(SdlWindow, WithAKeyFileTheWindowServesEventsButTypesNothing) {
    auto file = std::make_unique<platform::KeyFileSource>();
    // The source is filled before the move, because the machine owns it afterwards and the local
    // pointer is null. Its one event gives one read of 65; the next read finds the file at its end
    // and returns -1, and the typed z shows in neither.
    file->events.push_back(platform::KeyEvent{65, {}});
    auto m = dummyWindow(false, false, std::move(file));
    ASSERT_TRUE(m);
    pushText("z");
    EXPECT_EQ(m->readKey(), 65);
    EXPECT_EQ(m->readKey(), -1);
    // The file has already run out here, so a read that did not look at the window's events would
    // give -1 again instead of throwing.
    pushQuit();
    EXPECT_THROW(m->readKey(), platform::WindowClosed);
}

TEST(SdlWindow, ClosingTheWindowEndsAnyWait) {
    auto m = dummyWindow(/*realClock=*/true);
    ASSERT_TRUE(m);
    // The test has a single thread, so each close has to be queued before the wait it must end.
    // The three cases are a quit met by a read, a quit met by a delay, and the window's own close
    // event.
    pushQuit();
    EXPECT_THROW(m->readKey(), platform::WindowClosed);
    pushQuit();
    EXPECT_THROW(m->delay(1000), platform::WindowClosed);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event names its window, so it carries the id of the machine's own.
    close.window.windowID = SDL_GetWindowID(m->window());
    SDL_PushEvent(&close);
    EXPECT_THROW(m->readKey(), platform::WindowClosed);
}

TEST(SdlWindow, PresentsOnlyWhatChanged) {
    auto m = dummyWindow();
    ASSERT_TRUE(m);
    // Typing and reading one key takes the machine through a wait, where a changed picture gets
    // presented. The result is the running total, so the expectations below count up from the
    // first frame: 1, 1, 2, 3, 4, 4, 5, 6.
    auto framesAfterKey = [&] {
        pushText("x");
        m->readKey();
        return m->framesPresented();
    };
    std::uint64_t first = framesAfterKey();
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(framesAfterKey(), first) << "nothing changed, nothing presented";
    platform::screen().putPixel(10, 10, 1);
    EXPECT_EQ(framesAfterKey(), first + 1);
    m->setTextMode(true);
    EXPECT_EQ(framesAfterKey(), first + 2);
    platform::console().write("A");
    EXPECT_EQ(framesAfterKey(), first + 3);
    // The graphics screen does change here, but the console is what the window shows, so the total
    // stays at first + 3. The pixel comes into view with the frame drawn on leaving text mode.
    platform::screen().putPixel(11, 10, 1);  // hidden behind the console
    EXPECT_EQ(framesAfterKey(), first + 3);
    // An exposed window has lost its contents, so it needs a new frame although neither the screen
    // nor the console has changed.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    EXPECT_EQ(framesAfterKey(), first + 4);
    m->setTextMode(false);
    EXPECT_EQ(framesAfterKey(), first + 5);
}

TEST(SdlWindow, F12WritesNumberedScreenshotsOfTheGraphicsScreen) {
    // The screenshots go to the current folder under fixed names, so the test works in a folder of
    // its own, with the process id in its name to keep parallel runs apart. The old folder is
    // restored before this one is removed.
    auto dir = std::filesystem::temp_directory_path() / ("borivel_sdl_shots_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    {
        auto m = dummyWindow();
        ASSERT_TRUE(m);
        platform::screen().putPixel(5, 7, 2);
        pushKey(SDLK_F12);
        pushKey(SDLK_F12);
        // Events are served in order, so once the k has been read both F12 presses have been
        // handled and two files are due.
        pushText("k");
        EXPECT_EQ(m->readKey(), 'k') << "F12 types nothing";
    }
    platform::IndexedImage image;
    EXPECT_EQ(platform::readPng("borivel-001.png", image), "");
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 200);
    // EXPECT lets the test go on after a wrong size, so the index needs this guard. Pixel (5, 7)
    // is at 7 * 320 + 5 = 2245.
    if (image.pixels.size() == 320u * 200u) {
        EXPECT_EQ(image.pixels[7 * 320 + 5], 2);
    }
    EXPECT_TRUE(std::filesystem::exists("borivel-002.png"));
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

TEST(SdlWindow, TabSaysThePictureInWords) {
    auto m = dummyWindow();
    ASSERT_TRUE(m);
    m->tell(eventOf("P|c0800|75,2"));
    m->tell(eventOf("P|i0702|4,96"));  // an icon of the panel is not the picture
    m->tell(eventOf("P|p0830|270,97"));
    // Tab types nothing, so the k after it gives the read something to return and shows that Tab
    // was handled by then. The words are those of c0800 and p0830, in the order they were told,
    // with one space between.
    pushKey(SDLK_TAB);
    pushText("k");
    EXPECT_EQ(m->readKey(), 'k');
    EXPECT_EQ(m->wordsShown(), std::string(platform::findPictureWords("c0800")->words) + " " +
                                   platform::findPictureWords("p0830")->words);
}

TEST(SdlWindow, FullscreenTogglesWithF11AndAltEnter) {
    auto m = dummyWindow();
    ASSERT_TRUE(m);
    // SDL's desktop fullscreen flag contains this bit too, so the test holds for either kind of
    // fullscreen.
    auto fullscreen = [&] { return (SDL_GetWindowFlags(m->window()) & SDL_WINDOW_FULLSCREEN) != 0; };
    pushKey(SDLK_F11);
    pushText("a");
    m->readKey();
    EXPECT_TRUE(fullscreen());
    // The letter after it is what the read must return. An Enter let through would come first, as
    // 13, and fail the comparison.
    pushKey(SDLK_RETURN, KMOD_LALT);
    pushText("b");
    EXPECT_EQ(m->readKey(), 'b') << "Alt+Enter types no Enter";
    EXPECT_FALSE(fullscreen());
}

TEST(SdlWindow, NoDisplayIsAReasonNotACrash) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const char* display = std::getenv("DISPLAY");
    // The value is copied before unsetenv, which may invalidate the pointer from getenv. The video
    // driver needs no such care: dummyWindow sets it to dummy again for each test that calls it.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    std::string error;
    auto m = platform::makeWindowMachine(platform::WindowOptions{}, nullptr, false, error);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(m, nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SdlView, TheScreenFillsTheLargest43AreaCentred) {
    struct Case { int w, h; int x, y, width, height; };
    // In 1920x1080 the height decides: 1080 * 4 / 3 = 1440 wide, and half of the 480 left over
    // puts x at 240. In 321x241 the width decides: 321 * 3 / 4 = 240.75, cut to 240. An empty
    // window still gets a 1x1 view, so neither side is zero.
    const Case cases[] = {
        {960, 720, 0, 0, 960, 720},       // the default window
        {1920, 1080, 240, 0, 1440, 1080}, // wide: bars left and right
        {800, 1000, 0, 200, 800, 600},    // tall: bars above and below
        {321, 241, 0, 0, 321, 240},
        {0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        platform::View v = platform::fitView(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(v.x, c.x);
        EXPECT_EQ(v.y, c.y);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
    }
}

// Each source row (and column) must get the same share of the output, whole
// pixels of its own colour, and blend with its neighbour over one pixel at
// most: no blur, no rows of uneven height.
TEST(SdlView, SharpScalingGivesEveryRowAndColumnTheSameShare) {
    struct Case { int sourceWidth, sourceHeight, width, height; };
    const Case cases[] = {{320, 200, 960, 720}, {320, 200, 1440, 1080}, {640, 200, 960, 720},
                          {320, 200, 333, 250}, {320, 200, 2560, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sourceWidth) + " to " + std::to_string(c.width) + "x" + std::to_string(c.height));
        platform::SharpScaler scaler;
        scaler.resize(c.sourceWidth, c.sourceHeight, c.width, c.height);
        std::vector<std::uint32_t> source(static_cast<std::size_t>(c.sourceWidth) * c.sourceHeight);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(c.width) * c.height);
        auto check = [&](bool rows, int line) {
            // One line of the source white, the rest black.
            for (int y = 0; y < c.sourceHeight; ++y)
                for (int x = 0; x < c.sourceWidth; ++x)
                    source[static_cast<std::size_t>(y) * c.sourceWidth + x] = (rows ? y : x) == line ? 0xFFFFFFFF : 0xFF000000;
            scaler.scale(source.data(), out.data(), c.width);
            int size = rows ? c.height : c.width;
            double share = 0;
            int whole = 0, blended = 0;
            for (int i = 0; i < size; ++i) {
                // A white row is met by going down the middle column, a white column by going
                // along the middle row.
                std::uint32_t p = rows ? out[static_cast<std::size_t>(i) * c.width + c.width / 2]
                                       : out[static_cast<std::size_t>(c.height / 2) * c.width + i];
                // The source holds black and white alone, so one colour byte is enough to tell how
                // much of the white line a pixel got.
                int level = static_cast<int>(p & 0xFF);
                share += level / 255.0;
                if (level == 255) ++whole;
                else if (level > 0) ++blended;
            }
            double expected = static_cast<double>(size) / (rows ? c.sourceHeight : c.sourceWidth);
            EXPECT_NEAR(share, expected, 0.02) << (rows ? "row " : "column ") << line;
            EXPECT_LE(blended, 2) << (rows ? "row " : "column ") << line;
            EXPECT_GE(whole, static_cast<int>(expected) - 1) << (rows ? "row " : "column ") << line;
        };
        // Both ends are tried because they have a neighbour on one side only. The fixed numbers
        // must stay below the smallest source size, 200. Each call rewrites the whole source, so
        // the calls can share the buffers.
        for (int line : {0, 1, 2, 3, 4, 57, 101, c.sourceHeight - 1}) check(true, line);
        for (int line : {0, 1, 2, 3, 4, 57, 101, c.sourceWidth - 1}) check(false, line);
    }
}

TEST(SdlOptions, WindowOptionsAreReadAndBadValuesRefused) {
    struct Case { std::vector<std::string> args; platform::WindowOptionResult result; int scale; bool fullscreen, sound; std::size_t next; };
    using R = platform::WindowOptionResult;
    // The last number is where the index must stand afterwards: on the last argument used, so 1
    // when the value was a separate word and 0 when it was joined by = or absent. A refused value
    // counts as used too. Scales of 0, 17 and -3 are refused.
    const Case cases[] = {
        {{"--scale", "4"}, R::Taken, 4, false, true, 1},
        {{"--scale=2"}, R::Taken, 2, false, true, 0},
        {{"--fullscreen"}, R::Taken, 0, true, true, 0},
        {{"--mute"}, R::Taken, 0, false, false, 0},
        {{"--scale"}, R::Bad, 0, false, true, 0},
        {{"--scale", "0"}, R::Bad, 0, false, true, 1},
        {{"--scale", "17"}, R::Bad, 0, false, true, 1},
        {{"--scale", "-3"}, R::Bad, 0, false, true, 1},
        {{"--scale=x"}, R::Bad, 0, false, true, 0},
        {{"--headless"}, R::NotMine, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        platform::WindowOptions o;
        std::size_t i = 0;
        std::string error;
        EXPECT_EQ(platform::parseWindowOption(c.args, i, o, error), c.result);
        // A message is due for a bad value and for nothing else: an option that belongs to someone
        // else leaves the error empty, so the caller can try it elsewhere.
        EXPECT_EQ(error.empty(), c.result != R::Bad);
        if (c.result == R::Taken) {
            EXPECT_EQ(o.scale, c.scale);
            EXPECT_EQ(o.fullscreen, c.fullscreen);
            EXPECT_EQ(o.sound, c.sound);
        }
        EXPECT_EQ(i, c.next);
    }
}
