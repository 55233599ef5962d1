/*
 * Start activates the services, and a press then either opens the board or begins a sign-in, with
 * isAuthenticating holding off a second request until the callback clears it, whatever the
 * outcome. A finished sign-in does not open the board; that takes another press.
 */
#include "menus/HalcyLeaderBoards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sdk/GameServices.h"

namespace lanehop {

bool HalcyLeaderBoards::Authenticated() {
    const GameServices* services = GameServices::Active();
    return services && services->IsSignedIn();
}

void HalcyLeaderBoards::Start() {
    GameServices& services = GameServices::Provider();
    services.SetDebugLog(true);
    services.Activate();
}

void HalcyLeaderBoards::buttonClicked() {
    if (Authenticated()) {
        ShowHalcyLoaderBoards();
        return;
    }
    GameServices* services = GameServices::Active();
    if (isAuthenticating || !services) return;
    isAuthenticating = true;
    // The answer comes on a later frame, perhaps after a scene reload has replaced this component.
    services->SignIn([self = Handle<HalcyLeaderBoards>(this)](bool) {
        if (self) self->isAuthenticating = false;
    });
}

void HalcyLeaderBoards::ShowHalcyLoaderBoards() {
    if (GameServices* services = GameServices::Active()) services->ShowLeaderboard();
}

void HalcyLeaderBoards::ReportBestDistance(float distance) {
    if (!Authenticated()) return;
    // Authenticated has just shown that Active() is not null, so the pointer is used without a
    // test.
    GameServices::Active()->ReportScore(ScoreOf(distance), BestDistanceLeaderboard, {});
}

// Distances past the 32-bit range stop at its ends rather than wrapping.
std::int64_t HalcyLeaderBoards::ScoreOf(float distance) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(distance)) return 0;
    // Clamping in double keeps 2147483647 exact, which float cannot: 1234.9 gives 1234, and 3e9
    // gives 2147483647.
    return static_cast<std::int64_t>(std::trunc(std::clamp(static_cast<double>(distance), kLow, kHigh)));
}

}  // namespace lanehop
