#include "platform/sdl/x11_lost.h"

#include <dlfcn.h>

#include "platform/stop.h"

namespace platform {

namespace {

// Xlib's types are not needed: the handlers read nothing of their arguments.
using IoHandler = int (*)(void* display);
using ErrorHandler = int (*)(void* display, void* event);
using SetIoHandler = IoHandler (*)(IoHandler);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// The connection is gone: Xlib ends the process if this returns.
int connectionLost(void*) { endWithLastWords(); }

// A request about a window or a resource that no longer exists (the
// window destroyed by the window manager or xkill). The display's driver
// puts its own handler in place around the requests it expects to fail, so
// an error that reaches this one would have ended the game anyway.
int requestFailed(void*, void*) { endWithLastWords(); }

}  // namespace

void endCleanlyWhenTheDisplayIsLost() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    auto setIo = reinterpret_cast<SetIoHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    auto setError = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (setIo) setIo(connectionLost);
    if (setError) setError(requestFailed);
    dlclose(xlib);  // still loaded: the driver holds it
}

}  // namespace platform
