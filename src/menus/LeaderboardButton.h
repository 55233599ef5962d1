// LeaderboardButton: the main menu's leaderboard button. A press while signed out signs the player
// in and opens the board once that has gone through, so one press is enough; a press while signed
// in opens it at once. It goes through HalcyLeaderBoards, which owns signing in.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class HalcyLeaderBoards;

class LeaderboardButton : public Component {
public:
    // Scene data.
    Handle<HalcyLeaderBoards> boards;

    void Press();
    bool waitingForSignIn() const { return waitingForSignIn_; }

    void Update() override;

private:
    bool waitingForSignIn_ = false;
};

}  // namespace lanehop
