// LocalGameServices: the desktop's game services, with no account and no server. Sign-in always
// succeeds (unless a test says otherwise); each board keeps its top 10 scores with their dates in the
// saved progress; the display opens the page the game drew for it. The one rule: every completion is
// delivered from the frame loop on a frame after the call (it joins the loop when activated), so
// callers see the order a phone SDK gives them.
//
// A board is one text key, "LocalLeaderboard/" + its id, holding at most 10 lines "score seconds"
// (decimal 64-bit integers in their plain form; seconds since 1970 UTC, at most the end of year 9999),
// best first, separated by '\n'. Anything else in that key (a stray byte, an eleventh line, an order
// that is not best first) reads as an empty board, which the next score then overwrites.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/sdk/GameServices.h"

namespace lanehop {

class LocalGameServices final : public GameServices, public EngineSystem {
public:
    static constexpr std::size_t kBoardSize = 10;
    static constexpr std::string_view kKeyPrefix = "LocalLeaderboard/";
    // Board ids are build settings: plain names only, so a key never carries stray text.
    static constexpr std::size_t kMaxIdLength = 64;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The wall clock by default; tests set the dates they want.
    Clock clock;
    // Tests make the next sign-ins fail (a cancelled or refused sign-in).
    bool signInSucceeds = true;

    LocalGameServices();
    ~LocalGameServices() override;

    void SetDebugLog(bool on) override { debugLog_ = on; }
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Done done) override;
    void ShowLeaderboard() override;
    void SetInGameDisplay(std::function<void()> open) override { display_ = std::move(open); }
    void ReportScore(std::int64_t score, std::string_view leaderboard, Done done) override;
    std::vector<LeaderboardEntry> TopEntries(std::string_view leaderboard) const override;

    // The frame loop delivers what was asked on an earlier frame.
    void ReadInput() override;

    static bool IsValidId(std::string_view leaderboard);
    // The stored text of a board, and back; nullopt for a damaged text.
    static std::optional<std::vector<LeaderboardEntry>> Parse(std::string_view text);
    static std::string Format(const std::vector<LeaderboardEntry>& entries);

protected:
    void OnActivate() override;

private:
    struct Pending {
        std::int64_t frame = 0;  // the frame it was asked on
        Done done;
        bool success = false;
        bool signsIn = false;
    };

    void Later(Done done, bool success, bool signsIn);
    void Say(std::string_view line) const;
    static std::string Key(std::string_view leaderboard);
    static void Insert(std::vector<LeaderboardEntry>& board, LeaderboardEntry entry);

    std::vector<Pending> pending_;
    std::function<void()> display_;
    bool signedIn_ = false;
    bool debugLog_ = false;
};

}  // namespace lanehop
