/*
 * Decides when a host's loop ends, from a quit request or the limits in options_.
 */
#include "app/Host.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/Time.h"

namespace lanehop {

bool Host::LimitReached() const {
    if (Application::quitRequested()) return true;
    if (options_.frames && GameLoop::frameCount() >= *options_.frames) return true;
    // The 1e-9 lets a time that rounding left just short, such as 0.9999999999 for 1.0, count as
    // reached.
    if (options_.seconds && Time::timeAsDouble + 1e-9 >= *options_.seconds) return true;
    return false;
}

}  // namespace lanehop
