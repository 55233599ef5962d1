// The menu's leaderboard button against a provider that answers when the test says so: one sign-in
// however often it is pressed, the board on the press after a sign-in, a failed sign-in that only
// clears the flag, a scene reload mid sign-in, and the best-distance report only for a signed-in
// player. The last case runs the button against the desktop's own provider.
#include "menus/HalcyLeaderBoards.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Plays the leaderboard button and its static distance report against a recording provider that
// holds each sign-in callback until the test calls Answer. The fixture installs that provider
// before any button exists and takes it out only after the engine is torn down. A test presses,
// answers and then compares the counters. Whether the player is signed in is kept in the provider
// and not in the component, so it outlasts a scene reload. The last test swaps in a local provider
// and puts this one back before its own goes out of scope.
class ScriptedServices final : public GameServices {
public:
    struct Report {
        std::int64_t score;
        std::string board;
        bool operator==(const Report&) const = default;
    };
    int activations = 0;
    int signIns = 0;
    int shows = 0;
    bool debugLog = false;
    bool signedIn = false;
    // Filled by SignIn and emptied by Answer; while a callback sits here, its sign-in counts as
    // under way.
    std::vector<Done> waiting;
    std::vector<Report> reports;

    // The sign-ins under way end now.
    void Answer(bool ok) {
        // Sticky on purpose: a failed answer does not sign out a player who is already in. It is
        // set before the callbacks run, so a callback that asks IsSignedIn sees the new state.
        signedIn = signedIn || ok;
        // The exchange empties the member before the first call, so a callback that starts another
        // sign-in adds to a fresh list and not to the one being walked.
        for (Done& d : std::exchange(waiting, {})) d(ok);
    }

    void SetDebugLog(bool on) override { debugLog = on; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Done done) override {
        ++signIns;
        waiting.push_back(std::move(done));
    }
    void ShowLeaderboard() override { ++shows; }
    // The callback is dropped, so nothing here may wait for a report to finish. The board's name
    // is copied, since a view need not outlive the call.
    void ReportScore(std::int64_t score, std::string_view board, Done) override {
        reports.push_back({score, std::string(board)});
    }
    std::vector<LeaderboardEntry> TopEntries(std::string_view) const override { return {}; }

protected:
    void OnActivate() override { ++activations; }
};

class HalcyLeaderBoardsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Debug::SetEchoToStderr(false);
        PrefsStore::ResetForTests();
        GameServices::Install(&services);
    }
    void TearDown() override {
        // The engine goes first, while the provider is still installed, so whatever is destroyed
        // here can still reach it.
        EngineFixture::TearDown();
        GameServices::Install(nullptr);
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(true);
    }
    // The button's component as the menu carries it, started.
    static HalcyLeaderBoards& Button() {
        auto& b = GameObject::Create("LeaderBoardButton")->AddComponent<HalcyLeaderBoards>();
        // This frame runs the component's start, which is where the provider gets activated;
        // without it the activation count would still be 0.
        Frames(1);
        return b;
    }

    ScriptedServices services;
};

TEST_F(HalcyLeaderBoardsTest, StartSwitchesTheDebugLogOnAndActivatesWithoutSigningIn) {
    const HalcyLeaderBoards& button = Button();
    EXPECT_TRUE(services.debugLog);
    EXPECT_EQ(services.activations, 1);
    EXPECT_EQ(GameServices::Active(), &services);
    // Five more frames rule out a sign-in that is merely late.
    Frames(5);
    EXPECT_EQ(services.signIns, 0);
    EXPECT_FALSE(button.isAuthenticating);
    EXPECT_FALSE(HalcyLeaderBoards::Authenticated());
}

TEST_F(HalcyLeaderBoardsTest, QuickPressesWhileSignedOutStartOneSignInAndTheNextPressOpensTheBoard) {
    HalcyLeaderBoards& button = Button();
    button.buttonClicked();
    button.buttonClicked();
    // The frame between the second and third press shows that the guard holds across frames and
    // not just within one.
    Frames(1);
    button.buttonClicked();
    EXPECT_EQ(services.signIns, 1);
    EXPECT_TRUE(button.isAuthenticating);
    services.Answer(true);
    EXPECT_FALSE(button.isAuthenticating);
    EXPECT_EQ(services.shows, 0) << "signing in does not open the board by itself";
    EXPECT_TRUE(HalcyLeaderBoards::Authenticated());
    button.buttonClicked();
    EXPECT_EQ(services.shows, 1);
    EXPECT_EQ(services.signIns, 1);
}

TEST_F(HalcyLeaderBoardsTest, AFailedSignInOnlyClearsTheFlagAndThePlayerMayTryAgain) {
    HalcyLeaderBoards& button = Button();
    button.buttonClicked();
    services.Answer(false);
    EXPECT_FALSE(button.isAuthenticating);
    EXPECT_FALSE(HalcyLeaderBoards::Authenticated());
    EXPECT_EQ(services.shows, 0);
    // A second sign-in proves the flag was really cleared: had it stayed set, this press would be
    // ignored like the quick presses in the test before.
    button.buttonClicked();
    EXPECT_EQ(services.signIns, 2);
    EXPECT_TRUE(button.isAuthenticating);
}

// The sign-in outlives the scene that asked for it; its answer must not touch the component that went.
TEST_F(HalcyLeaderBoardsTest, AfterASceneReloadMidSignInTheNewButtonStartsClear) {
    // The builder runs on each load, so reloading the scene by name makes a new button.
    SceneManager::Register("LeaderboardTestMenu", 120, [] {
        GameObject::Create("LeaderBoardButton")->AddComponent<HalcyLeaderBoards>();
    });
    SceneManager::LoadImmediately("LeaderboardTestMenu");
    Frames(1);
    auto find = [] {
        HalcyLeaderBoards* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (auto* b = go.GetComponent<HalcyLeaderBoards>()) found = b;
        });
        return found;
    };
    // A handle and not a reference, because the reload destroys the component; the handle then
    // tests false, where a reference would dangle.
    const Handle<HalcyLeaderBoards> old(find());
    old->buttonClicked();
    ASSERT_TRUE(old->isAuthenticating);
    SceneManager::LoadScene("LeaderboardTestMenu");
    // LoadScene does its work in the coming frames, unlike LoadImmediately; two frames cover the
    // swap and the new button's start.
    Frames(2);
    ASSERT_FALSE(old);
    HalcyLeaderBoards* fresh = find();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isAuthenticating);
    EXPECT_EQ(services.activations, 2) << "activated again by the new scene";

    // The one waiting callback came from the destroyed button. It runs now, after that component
    // is gone, and must leave the new button's flag alone.
    services.Answer(true);
    EXPECT_FALSE(fresh->isAuthenticating);
    fresh->buttonClicked();
    EXPECT_EQ(services.shows, 1) << "the sign-in lasts for the process, so the new button opens the board";
}

TEST_F(HalcyLeaderBoardsTest, TheBestDistanceIsReportedOnlyForASignedInPlayerCutTowardZero) {
    // Called before any button has started, so the report must cope with a provider that is not
    // yet active.
    HalcyLeaderBoards::ReportBestDistance(250.0f);
    EXPECT_TRUE(services.reports.empty()) << "nothing activated yet";
    HalcyLeaderBoards& button = Button();
    HalcyLeaderBoards::ReportBestDistance(250.0f);
    EXPECT_TRUE(services.reports.empty()) << "signed out";
    button.buttonClicked();
    services.Answer(true);

    const std::string board(HalcyLeaderBoards::BestDistanceLeaderboard);
    // Fractions are cut, not rounded: 99999.5 gives 99999 where rounding would give 100000. Values
    // past the 32-bit range stop at 2147483647, so 3.0e9 and infinity report the same score, and
    // not-a-number reports 0.
    const std::pair<float, std::int64_t> cases[] = {
        {1234.9f, 1234},
        {0.7f, 0},
        {99999.5f, 99999},
        {3.0e9f, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {std::nanf(""), 0},
    };
    for (const auto& [distance, score] : cases) {
        SCOPED_TRACE(distance);
        // Emptied each round, so the comparison below also proves that one call makes exactly one
        // report.
        services.reports.clear();
        HalcyLeaderBoards::ReportBestDistance(distance);
        EXPECT_EQ(services.reports, (std::vector<ScriptedServices::Report>{{score, board}}));
    }
    EXPECT_FALSE(board.empty());
    EXPECT_TRUE(LocalGameServices::IsValidId(board)) << "the build's id must be one the local board keeps";
}

// The whole road on the desktop's provider: a press signs in on the next frame, the press after it
// opens the in-game page, and a new best lands on the board.
TEST_F(HalcyLeaderBoardsTest, OnTheLocalProviderAPressSignsInAndTheNextOpensThePage) {
    // Local to this test, so it is gone before TearDown runs; the last line therefore has to
    // install the fixture's provider again.
    LocalGameServices local;
    GameServices::Install(&local);
    int opened = 0;
    local.SetInGameDisplay([&] { ++opened; });
    HalcyLeaderBoards& button = Button();
    button.buttonClicked();
    EXPECT_TRUE(button.isAuthenticating);
    EXPECT_FALSE(HalcyLeaderBoards::Authenticated());
    Frames(1);
    EXPECT_FALSE(button.isAuthenticating);
    EXPECT_TRUE(HalcyLeaderBoards::Authenticated());
    EXPECT_EQ(opened, 0);
    button.buttonClicked();
    EXPECT_EQ(opened, 1);

    // 812.6 is cut to 812, as in the test before, and the empty board gains a single entry.
    HalcyLeaderBoards::ReportBestDistance(812.6f);
    const auto board = local.TopEntries(HalcyLeaderBoards::BestDistanceLeaderboard);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 812);
    GameServices::Install(&services);
}

}  // namespace
}  // namespace lanehop::test
