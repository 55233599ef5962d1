#include "menus/LeaderboardButton.h"

#include "menus/HalcyLeaderBoards.h"

namespace lanehop {

void LeaderboardButton::Press() {
    HalcyLeaderBoards* b = boards.get();
    if (!b) return;
    waitingForSignIn_ = !HalcyLeaderBoards::Authenticated();
    b->buttonClicked();
}

// A sign-in that ends without a player (refused, or no services) drops the wish to open the board.
void LeaderboardButton::Update() {
    if (!waitingForSignIn_) return;
    HalcyLeaderBoards* b = boards.get();
    if (b && HalcyLeaderBoards::Authenticated()) {
        waitingForSignIn_ = false;
        b->ShowHalcyLoaderBoards();
    } else if (!b || !b->isAuthenticating) {
        waitingForSignIn_ = false;
    }
}

}  // namespace lanehop
