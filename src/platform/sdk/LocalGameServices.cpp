#include "platform/sdk/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameLoop.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
using Seconds = std::chrono::seconds;
using SysClock = std::chrono::system_clock;

constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr std::size_t kMaxText = 1024;              // ten full lines fit in well under half of it

bool ParseNumber(std::string_view text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::optional<LeaderboardEntry> ParseLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::int64_t score = 0;
    std::int64_t seconds = 0;
    if (!ParseNumber(line.substr(0, space), score) || !ParseNumber(line.substr(space + 1), seconds)) {
        return std::nullopt;
    }
    if (seconds < 0 || seconds > kLastSecond) return std::nullopt;
    return LeaderboardEntry{.score = score, .date = SysClock::time_point(Seconds(seconds))};
}

std::int64_t SecondsOf(SysClock::time_point date) {
    const std::int64_t s = std::chrono::duration_cast<Seconds>(date.time_since_epoch()).count();
    return std::clamp<std::int64_t>(s, 0, kLastSecond);
}
}  // namespace

LocalGameServices::LocalGameServices() : clock([] { return SysClock::now(); }) {}

LocalGameServices::~LocalGameServices() {
    GameLoop::RemoveSystem(this);
}

void LocalGameServices::OnActivate() {
    GameLoop::AddSystem(this);
}

void LocalGameServices::SignIn(Done done) {
    Say("LocalGameServices: signing in");
    Later(std::move(done), signInSucceeds, true);
}

void LocalGameServices::ShowLeaderboard() {
    if (!signedIn_) {
        Debug::Log("LocalGameServices: the leaderboard needs a signed-in user");
    } else if (!display_) {
        Debug::Log("LocalGameServices: no leaderboard display is set");
    } else {
        Say("LocalGameServices: showing the leaderboard");
        display_();
    }
}

void LocalGameServices::ReportScore(std::int64_t score, std::string_view leaderboard, Done done) {
    if (!IsValidId(leaderboard)) {
        Debug::Log("LocalGameServices: no such leaderboard: " +
                   std::string(leaderboard.substr(0, kMaxIdLength)));
        Later(std::move(done), false, false);
        return;
    }
    if (!signedIn_) {
        Debug::Log("LocalGameServices: a score report needs a signed-in user");
        Later(std::move(done), false, false);
        return;
    }
    const std::string key = Key(leaderboard);
    std::optional<std::vector<LeaderboardEntry>> board = Parse(PrefsStore::GetString(key));
    if (!board) {
        Debug::Log("LocalGameServices: the stored leaderboard " + std::string(leaderboard) +
                   " was damaged and starts again");
        board.emplace();
    }
    Insert(*board, LeaderboardEntry{.score = score, .date = clock()});
    PrefsStore::SetString(key, Format(*board));
    Say("LocalGameServices: reported " + std::to_string(score) + " to " + std::string(leaderboard));
    Later(std::move(done), true, false);
}

std::vector<LeaderboardEntry> LocalGameServices::TopEntries(std::string_view leaderboard) const {
    if (!IsValidId(leaderboard)) return {};
    return Parse(PrefsStore::GetString(Key(leaderboard))).value_or(std::vector<LeaderboardEntry>{});
}

void LocalGameServices::ReadInput() {
    if (pending_.empty()) return;
    // Taken out first: a completion may ask for more, which then waits for the next frame.
    const std::int64_t now = GameLoop::frameCount();
    std::vector<Pending> due;
    auto later = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.frame < now; });
    std::move(pending_.begin(), later, std::back_inserter(due));
    pending_.erase(pending_.begin(), later);
    for (Pending& p : due) {
        if (p.signsIn) {
            signedIn_ = signedIn_ || p.success;
            Say(p.success ? "LocalGameServices: signed in" : "LocalGameServices: sign-in failed");
        }
        if (p.done) p.done(p.success);
    }
}

bool LocalGameServices::IsValidId(std::string_view leaderboard) {
    if (leaderboard.empty() || leaderboard.size() > kMaxIdLength) return false;
    return std::all_of(leaderboard.begin(), leaderboard.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// Strict: the text must be exactly what Format writes for what it holds, so "007", a trailing blank or
// a stray line all count as damage.
std::optional<std::vector<LeaderboardEntry>> LocalGameServices::Parse(std::string_view text) {
    std::vector<LeaderboardEntry> board;
    if (text.empty()) return board;
    if (text.size() > kMaxText) return std::nullopt;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::optional<LeaderboardEntry> entry = ParseLine(text.substr(start, end - start));
        if (!entry || board.size() == kBoardSize) return std::nullopt;
        if (!board.empty() && entry->score > board.back().score) return std::nullopt;
        board.push_back(*entry);
        board.back().rank = static_cast<int>(board.size());
        if (end == text.size()) break;
        start = end + 1;
    }
    if (Format(board) != text) return std::nullopt;
    return board;
}

std::string LocalGameServices::Format(const std::vector<LeaderboardEntry>& entries) {
    std::string text;
    for (const LeaderboardEntry& e : entries) {
        if (!text.empty()) text += '\n';
        text += std::to_string(e.score);
        text += ' ';
        text += std::to_string(SecondsOf(e.date));
    }
    return text;
}

void LocalGameServices::Later(Done done, bool success, bool signsIn) {
    pending_.push_back(Pending{GameLoop::frameCount(), std::move(done), success, signsIn});
}

void LocalGameServices::Say(std::string_view line) const {
    if (debugLog_) Debug::Log(line);
}

std::string LocalGameServices::Key(std::string_view leaderboard) {
    return std::string(kKeyPrefix) + std::string(leaderboard);
}

// A score equal to one already kept goes below it: the earlier one keeps its place.
void LocalGameServices::Insert(std::vector<LeaderboardEntry>& board, LeaderboardEntry entry) {
    const auto at =
        std::upper_bound(board.begin(), board.end(), entry.score,
                         [](std::int64_t score, const LeaderboardEntry& e) { return score > e.score; });
    board.insert(at, entry);
    if (board.size() > kBoardSize) board.resize(kBoardSize);
    for (std::size_t i = 0; i < board.size(); ++i) board[i].rank = static_cast<int>(i + 1);
}

}  // namespace lanehop
