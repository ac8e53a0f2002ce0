// The X display going away under the window: the server stopped, the
// connection killed, the window destroyed by another program. Xlib's own
// handlers would end the game at once with status 1 and leave nothing; these
// end it as a closed window does.
#pragma once

namespace platform {

// Installs the handlers when the window runs on X11 (the library is already
// loaded by the display's driver); elsewhere does nothing.
void endCleanlyWhenTheDisplayIsLost();

}  // namespace platform
