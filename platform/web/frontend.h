// The browser page's row in the front-end table. Only this header is seen
// outside platform/web/, and it names nothing of the browser.
#pragma once
#include <memory>
#include <string>

#include "platform/frontend.h"

namespace platform {

std::unique_ptr<Machine> makeWebFrontEnd(FrontEndRequest& request, std::string& error);

}  // namespace platform
