// The window's row in the front-end table. Only this header is seen outside
// platform/sdl/, and it names no SDL type.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend.h"

namespace platform {

extern const char* const WindowOptionsHelp;
OptionResult parseWindowFrontEndOption(const std::vector<std::string>& args, std::size_t& i, std::string& error);
std::unique_ptr<Machine> makeWindowFrontEnd(FrontEndRequest& request, std::string& error);

}  // namespace platform
