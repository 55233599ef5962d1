// LeaderboardPage: the best-distance board drawn in game, for the game services that have no screen
// of their own: a title, up to ten rows (rank, distance, the local date it was set), a line for an
// empty board and a back button, on plates with outlined text so it reads over the 3D menu. Its one
// rule: it reads its rows from the provider each time it is shown, never from what it showed last.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class GameObject;

class LeaderboardPage : public Component {
public:
    static constexpr const char* kCloseButton = "CloseLeaderboard";
    static constexpr const char* kEmptyText = "No scores yet.\nSet a new best distance to put it here.";

    struct Row {
        Handle<GameObject> plate;
        Handle<UILabel> rank, distance, date;
    };

    std::string leaderboard;  // the board shown
    std::vector<Row> rows;
    Handle<GameObject> emptyBoard;
    // How the page goes when its button or the back key closes it; empty: the panel hides itself.
    std::function<void()> onClose;

    // Fills panel (a full-window rect) with the page for the best-distance board and makes the page
    // the provider's in-game display.
    static LeaderboardPage& Build(GameObject& panel);

    void Open();
    void Close();
    void Refresh();
    void OnEnable() override;

    // The day a score was set, as the player's clock reads it: "2024-02-29".
    static std::string LocalDate(std::chrono::system_clock::time_point date);
};

}  // namespace lanehop
