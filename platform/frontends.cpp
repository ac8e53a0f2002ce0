// The one table of front ends. A new front end is a folder under platform/
// and one row here.
#include <cstring>

#include "platform/frontend.h"
#include "platform/headless/headless_machine.h"
#ifdef BORIVEL_WITH_WINDOW
#include "platform/sdl/frontend.h"
#endif
#ifdef BORIVEL_WITH_WEB
#include "platform/web/frontend.h"
#endif

namespace platform {

namespace {
const FrontEnd table[] = {
#ifdef BORIVEL_WITH_WINDOW
    {nullptr, "window", "", true, false, parseWindowFrontEndOption, WindowOptionsHelp, makeWindowFrontEnd},
#endif
#ifdef BORIVEL_WITH_WEB
    {nullptr, "web", "", true, false, nullptr, "", makeWebFrontEnd},
#endif
    {"--headless", "headless", "no window and no sound; keys from --keys or standard input", false, true, nullptr, "", makeHeadlessMachine},
};
}  // namespace

std::span<const FrontEnd> frontEnds() { return table; }

const FrontEnd* findFrontEnd(const char* option) {
    for (const FrontEnd& f : table)
        if (option ? f.option && std::strcmp(f.option, option) == 0 : f.option == nullptr) return &f;
    return nullptr;
}

}  // namespace platform
