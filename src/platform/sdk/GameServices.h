// GameServices: the game-services platform as the game uses it: the local user's sign-in, the
// leaderboard display, score reports and the top entries for a board drawn in game. One provider is
// chosen at start-up (the desktop's local one unless another is installed); it becomes the engine's
// social platform when it is activated. Results always arrive later, in the frame loop, never inside
// the call that asked for them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace lanehop {

struct LeaderboardEntry {
    int rank = 0;  // 1 is the best
    std::int64_t score = 0;
    std::chrono::system_clock::time_point date{};  // when the score was set
};

class GameServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServices();

    // The provider this build talks to: the installed one, else the built-in local provider.
    static GameServices& Provider();
    // Chooses the provider (nullptr: the built-in one) and leaves none active until it activates.
    static void Install(GameServices* provider);
    // The engine's social platform: the provider activated last, nullptr before any activation.
    static GameServices* Active();

    // Makes this provider the engine's social platform.
    void Activate();
    virtual void SetDebugLog(bool on) = 0;

    virtual bool IsSignedIn() const = 0;
    // Asks the local user to sign in; done gets the outcome on a later frame.
    virtual void SignIn(Done done) = 0;

    // Opens the provider's leaderboard display.
    virtual void ShowLeaderboard() = 0;
    // A provider without a screen of its own opens this instead; one with its own ignores it.
    virtual void SetInGameDisplay(std::function<void()> open);

    // Posts a score to a board; done (may be empty) gets the outcome on a later frame.
    virtual void ReportScore(std::int64_t score, std::string_view leaderboard, Done done) = 0;
    // The best entries of a board as this device knows them, best first.
    virtual std::vector<LeaderboardEntry> TopEntries(std::string_view leaderboard) const = 0;

protected:
    // Activation's own step for the provider (joining the frame loop, say).
    virtual void OnActivate() {}

private:
    static inline GameServices* installed_ = nullptr;
    static inline GameServices* active_ = nullptr;
};

}  // namespace lanehop
