/*
 * Builds a HeadlessMachine that takes over the request's keys, leaving request.keys null.
 */
#include "platform/headless/headless_machine.h"

namespace platform {

std::unique_ptr<Machine> makeHeadlessMachine(FrontEndRequest& request, std::string& /*error*/) {
    return std::make_unique<HeadlessMachine>(std::move(request.keys), request.realClock);
}

}  // namespace platform
