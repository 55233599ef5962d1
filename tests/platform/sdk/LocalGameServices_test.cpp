// The desktop's game services: the kept top 10 (order, cut, ties, dates), its text in the saved
// progress (across a reopen of the store, and when damaged), and sign-in that answers on the next
// frame, never inside the call.
#include "platform/sdk/LocalGameServices.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineSystem.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

constexpr std::string_view kBoard = "test.best";
constexpr std::int64_t kDay = 86400;
// Seconds since 1970. The tests count days from here so that expected dates stay small: Day(2) is
// 1700000000 + 172800 = 1700172800.
constexpr std::int64_t kFirstDay = 1700000000;

system_clock::time_point Day(int n) {
    return system_clock::time_point(std::chrono::seconds(kFirstDay + kDay * n));
}

class LocalGameServicesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Debug::SetEchoToStderr(false);
        PrefsStore::ResetForTests();
        // The clock reads the day member at the moment of each call, so a test moves time by
        // changing that number.
        services.clock = [this] { return Day(day); };
        services.Activate();
    }
    void TearDown() override {
        // The store is static, so it is reset on both sides of a test to keep one board from
        // leaking into the next.
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    void SignInNow() {
        services.SignIn({});
        Frames(1);
        ASSERT_TRUE(services.IsSignedIn());
    }
    // Each report on a day of its own, numbered from 0.
    void ReportDaily(const std::vector<std::int64_t>& scores) {
        for (std::int64_t s : scores) {
            // No frame runs between reports, because a score is kept within the call and only its
            // answer waits. For {5, 30, 10} the days are 0, 1 and 2, and day ends at 3.
            services.ReportScore(s, kBoard, {});
            ++day;
        }
    }
    // Turns entries back into the short form of the tables and checks on the way that ranks count
    // up from 1. It suits dates made by Day(): 172800 s past the first day divided by 86400 gives
    // 2. Boards with other dates are read through TopEntries instead.
    std::vector<std::pair<std::int64_t, int>> Board() const {
        std::vector<std::pair<std::int64_t, int>> kept;
        const std::vector<LeaderboardEntry> entries = services.TopEntries(kBoard);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].rank, static_cast<int>(i + 1));
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(entries[i].date.time_since_epoch());
            kept.emplace_back(entries[i].score, static_cast<int>((seconds.count() - kFirstDay) / kDay));
        }
        return kept;
    }
    // The place of the board in the store, needed by tests that plant or read the raw text.
    static std::string Key() { return std::string(LocalGameServices::kKeyPrefix) + std::string(kBoard); }

    LocalGameServices services;
    int day = 0;
};

// (score, day it was reported) as the board keeps them.
TEST_F(LocalGameServicesTest, TheBoardKeepsTheTenHighestFirstAndATieBelowTheEarlierOne) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> reports;
        std::vector<std::pair<std::int64_t, int>> kept;
    };
    // In CutAtTen the scores 1 and 2 fall off. In the full board of nines, the eleventh, from day
    // 10, ranks below ten equal earlier ones and is dropped; the 100 then pushes out the nine of
    // day 9, which leaves days 0 to 8.
    const Case cases[] = {
        {"HighestFirst", {5, 30, 10}, {{30, 1}, {10, 2}, {5, 0}}},
        {"TiesKeepTheEarlier", {20, 20, 30, 20}, {{30, 2}, {20, 0}, {20, 1}, {20, 3}}},
        {"CutAtTen",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {{12, 11}, {11, 10}, {10, 9}, {9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}}},
        {"ATieWithAFullBoardsTenthIsNotKept",
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 100},
         {{100, 11}, {9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}}},
        {"FullSixtyFourBits", {-7, INT64_MAX, 0}, {{INT64_MAX, 1}, {0, 2}, {-7, 0}}},
    };
    SignInNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store empties the board but not the sign-in, so one sign-in before the loop
        // serves all the cases.
        PrefsStore::DeleteAll();
        day = 0;
        ReportDaily(c.reports);
        EXPECT_EQ(Board(), c.kept);
    }
}

TEST_F(LocalGameServicesTest, BoardsAreKeptApartByTheirIds) {
    SignInNow();
    services.ReportScore(50, kBoard, {});
    services.ReportScore(70, "test.other", {});
    EXPECT_EQ(Board(), (std::vector<std::pair<std::int64_t, int>>{{50, 0}}));
    ASSERT_EQ(services.TopEntries("test.other").size(), 1u);
    EXPECT_EQ(services.TopEntries("test.other")[0].score, 70);
}

fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-board-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        // Creating a directory that already exists returns false, so the loop draws another number
        // and hands back only a directory it made itself.
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// What a later start of the game finds: the same rows and dates, read by a provider of its own.
TEST_F(LocalGameServicesTest, TheBoardSurvivesAReopenOfTheStore) {
    const fs::path dir = MakeTempDir();
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    SignInNow();
    ReportDaily({300, 100, 200});
    Frames(1);
    const auto before = Board();
    PrefsStore::Close();
    // Closing and resetting drop what is in memory; the empty board checked next proves that the
    // rows read after reopening come from disk.
    PrefsStore::ResetForTests();
    ASSERT_TRUE(services.TopEntries(kBoard).empty()) << "nothing left in memory";
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    // This provider is neither activated nor signed in, so reading a board needs neither.
    LocalGameServices later;
    EXPECT_EQ(later.TopEntries(kBoard).size(), 3u);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(before, (std::vector<std::pair<std::int64_t, int>>{{300, 0}, {200, 2}, {100, 1}}));
    // The store is closed before its directory is deleted.
    PrefsStore::Close();
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

// A text the provider did not write reads as no board; the next score starts the board again.
TEST_F(LocalGameServicesTest, ADamagedStoredBoardReadsEmptyAndIsRewrittenByTheNextScore) {
    std::string eleven;
    // Builds rows "100 5" down to "90 5", well formed and in order, so the count of eleven is the
    // one thing wrong with them.
    for (int i = 0; i < 11; ++i) eleven += (i ? "\n" : "") + std::to_string(100 - i) + " 5";
    // Together these fix the format: score, one space, seconds, highest score first, at most ten
    // rows, a newline between rows but none after the last, and numbers written in one way only.
    // 9223372036854775808 is one more than 64 signed bits hold, and the NUL case needs its
    // explicit length to keep the fifth byte.
    const std::pair<const char*, std::string> damaged[] = {
        {"NotNumbers", "garbage"},
        {"TrailingNewline", "10 5\n"},
        {"EmptyLine", "10 5\n\n9 5"},
        {"TwoSpaces", "10  5"},
        {"Tab", "10\t5"},
        {"LeadingZero", "010 5"},
        {"PlusSign", "+10 5"},
        {"MinusZero", "-0 5"},
        {"ThirdField", "10 5 1"},
        {"NoDate", "10"},
        {"LowestFirst", "5 5\n9 5"},
        {"ElevenRows", eleven},
        {"DateBefore1970", "10 -1"},
        {"DatePastYear9999", "10 253402300800"},
        {"ScorePast64Bits", "9223372036854775808 5"},
        {"NulInside", std::string("10 5\0", 5)},
        {"Huge", std::string(5000, '7') + " 5"},
        {"AKeyOfAnotherKind", ""},
    };
    SignInNow();
    for (const auto& [name, text] : damaged) {
        SCOPED_TRACE(name);
        PrefsStore::DeleteAll();
        // The text of this row is not used: a number is stored under the board's key instead, and
        // the next score has to replace it with a text.
        if (std::string_view(name) == "AKeyOfAnotherKind") {
            PrefsStore::SetInt(Key(), 42);
        } else {
            PrefsStore::SetString(Key(), text);
        }
        EXPECT_TRUE(services.TopEntries(kBoard).empty());
        day = 3;
        ReportDaily({40});
        EXPECT_EQ(Board(), (std::vector<std::pair<std::int64_t, int>>{{40, 3}}));
        // Exactly one row remains, with nothing of the damaged text: 1700000000 + 3 * 86400 gives
        // "40 1700259200".
        EXPECT_EQ(PrefsStore::GetString(Key()), "40 " + std::to_string(kFirstDay + 3 * kDay));
    }
}

TEST_F(LocalGameServicesTest, AWellFormedStoredBoardIsReadAsItStands) {
    // Planted directly and read without signing in. The tie has its later date first, so sorting
    // ties by date on reading would swap the two. The last row shows that a negative score and the
    // date 0 are both valid.
    PrefsStore::SetString(Key(), "900 1700000000\n900 1600000000\n-4 0");
    const std::vector<LeaderboardEntry> board = services.TopEntries(kBoard);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].score, 900);
    EXPECT_EQ(system_clock::to_time_t(board[0].date), 1700000000);
    EXPECT_EQ(system_clock::to_time_t(board[1].date), 1600000000) << "a stored tie keeps its order";
    EXPECT_EQ(board[2].score, -4);
    EXPECT_EQ(board[2].rank, 3);
}

// A press the UI hands over early in a frame must still wait a frame, even when this provider's turn
// in the loop comes later in that same frame.
TEST_F(LocalGameServicesTest, SignInAnswersOnTheNextFrameNeverInTheCallOrItsFrame) {
    struct Presser : EngineSystem {
        LocalGameServices* services = nullptr;
        std::vector<bool> answers;
        bool press = false;
        void ReadInput() override {
            // The exchange clears the flag as it reads it, so one press makes one sign-in however
            // many frames follow.
            if (!std::exchange(press, false)) return;
            services->SignIn([this](bool ok) { answers.push_back(ok); });
        }
    } presser;
    presser.services = &services;
    // This also takes out the provider activated in SetUp, so that activating it again below puts
    // its turn after the presser's.
    GameLoop::ClearSystems();
    GameLoop::AddSystem(&presser);
    services.Activate();  // after the presser, as the widget kit sits before it in the game

    presser.press = true;
    // Within this frame the presser signs in first and the provider's turn follows, so answering
    // whatever is pending at that turn would be one frame too early.
    Frames(1);
    EXPECT_TRUE(presser.answers.empty()) << "not in the frame of the call";
    EXPECT_FALSE(services.IsSignedIn());
    Frames(1);
    EXPECT_EQ(presser.answers, std::vector<bool>{true});
    EXPECT_TRUE(services.IsSignedIn());

    std::vector<bool> direct;
    services.SignIn([&](bool ok) { direct.push_back(ok); });
    EXPECT_TRUE(direct.empty()) << "a signed-in user still hears back later";
    Frames(1);
    EXPECT_EQ(direct, std::vector<bool>{true});
    Frames(3);
    EXPECT_EQ(presser.answers.size(), 1u) << "each answer once";
}

TEST_F(LocalGameServicesTest, AFailedSignInLeavesTheUserOutAndScoresAndTheDisplayRefused) {
    int opened = 0;
    services.SetInGameDisplay([&] { ++opened; });
    services.signInSucceeds = false;
    std::vector<bool> answers;
    services.SignIn([&](bool ok) { answers.push_back(ok); });
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(services.IsSignedIn());

    // The score is refused because nobody is signed in. The refusal still arrives a frame later,
    // as the second false in the list, and the board stays empty.
    services.ReportScore(500, kBoard, [&](bool ok) { answers.push_back(ok); });
    services.ShowLeaderboard();
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(services.TopEntries(kBoard).empty());
    EXPECT_EQ(opened, 0);

    services.signInSucceeds = true;
    services.SignIn({});
    Frames(1);
    services.ShowLeaderboard();
    // The display opens inside the call, unlike sign-in and reports, whose answers wait for a
    // frame.
    EXPECT_EQ(opened, 1) << "the in-game page, once signed in";
}

TEST_F(LocalGameServicesTest, AReportAnswersNextFrameAndABoardIdMustBeAPlainName) {
    SignInNow();
    std::vector<bool> answers;
    services.ReportScore(10, kBoard, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(services.TopEntries(kBoard).size(), 1u) << "kept at once, answered later";
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // An id may not be empty or hold a space, a slash or a newline, and 65 characters are one too
    // many; 64 are accepted below. A bad id is answered with false and reads as an empty board.
    for (const std::string& id : {std::string(), std::string("a b"), std::string("../prefs"),
                                  std::string("board\n1 2"), std::string(65, 'a')}) {
        SCOPED_TRACE(id);
        answers.clear();
        services.ReportScore(10, id, [&](bool ok) { answers.push_back(ok); });
        Frames(1);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_TRUE(services.TopEntries(id).empty());
    }
    EXPECT_TRUE(LocalGameServices::IsValidId(std::string(64, 'a')));
}

// The provider in use is the installed one until start-up changes it; an activated provider that
// goes away is no longer the active one.
TEST(GameServicesProviderTest, InstallChoosesTheProviderAndActivationMakesItActive) {
    // Remembered so that the end of the test can tell that this same provider is back.
    GameServices& builtIn = GameServices::Provider();
    {
        LocalGameServices mine;
        GameServices::Install(&mine);
        EXPECT_EQ(&GameServices::Provider(), &mine);
        // Installing only chooses the provider; nothing is active until Activate() is called.
        EXPECT_EQ(GameServices::Active(), nullptr);
        mine.Activate();
        EXPECT_EQ(GameServices::Active(), &mine);
    }
    // Leaving the block destroys the provider, which has to withdraw it from both places, or the
    // static pointers would outlast the object.
    EXPECT_EQ(GameServices::Active(), nullptr);
    EXPECT_EQ(&GameServices::Provider(), &builtIn);
    GameServices::Install(nullptr);
    GameLoop::ClearSystems();
}

}  // namespace
}  // namespace lanehop::test
