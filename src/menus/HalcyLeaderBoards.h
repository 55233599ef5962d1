// HalcyLeaderBoards: the menu's leaderboard button. It activates the game services when the scene
// starts and signs the player in only when asked: a press while signed out starts one sign-in, a
// press while signed in opens the board. The best distance is reported from here too, and only for
// a signed-in player.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"

// The best-distance board's id, as the game-services console issued it; a build may set its own.
#ifndef LANEHOP_BEST_DISTANCE_LEADERBOARD
#define LANEHOP_BEST_DISTANCE_LEADERBOARD "lanehop.best_distance"
#endif

namespace lanehop {

class HalcyLeaderBoards : public Component {
public:
    static constexpr std::string_view BestDistanceLeaderboard = LANEHOP_BEST_DISTANCE_LEADERBOARD;

    bool isAuthenticating = false;  // a sign-in is under way

    // The engine's social platform reports its local user as signed in.
    static bool Authenticated();

    void Start() override;
    void buttonClicked();
    void ShowHalcyLoaderBoards();

    // A new best distance for the board: cut toward zero to 32 bits; nothing without a signed-in
    // player, and the outcome is not waited for.
    static void ReportBestDistance(float distance);
    static std::int64_t ScoreOf(float distance);
};

}  // namespace lanehop
