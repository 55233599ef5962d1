// The built-in player in the real game scene: hand-built obstacles and pickups in front of the
// runner, tagged and named as the track's are, and what the pilot does about them.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "hud/Vex_IngameUiControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/DemoAdOverlay.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "runner/AutoPilot.h"
#include "runner/AutoShopper.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

constexpr float kLaneX[3] = {-2.5f, 0.0f, 2.5f};

// One hand-built box: lane index, distance ahead of the runner, centre height and size.
struct Thing {
    const char* name;
    const char* tag;
    int lane;
    float ahead;
    float y;
    Vector3 size;
    bool trigger = false;
    float speed = 0.0f;  // toward the runner, in units per second of game time
};

// Drives or flies down its lane at the runner, as carts and rockets do once they are on screen.
class Oncoming : public Component {
public:
    float speed = 0.0f;
    void Update() override {
        transform().SetPosition(transform().position() - Vector3(0.0f, 0.0f, speed * Time::deltaTime));
    }
};

Thing Blocker(int lane, float ahead) {
    return {"Pf_Blocker", "Obstacle", lane, ahead, 1.25f, Vector3(2.0f, 2.5f, 0.5f)};
}
Thing Hurdle(int lane, float ahead) {
    return {"Pf_Hurdle", "Obstacle", lane, ahead, 0.4f, Vector3(2.0f, 0.8f, 0.3f)};
}
Thing Bar(int lane, float ahead) {
    return {"Pf_HighBar", "Obstacle", lane, ahead, 2.0f, Vector3(2.0f, 1.4f, 0.3f)};
}
Thing Train(int lane, float ahead) {
    return {"Pf_Train", "Obstacle", lane, ahead, 1.5f, Vector3(2.0f, 3.0f, 10.0f)};
}
Thing Car(int lane, float ahead) {
    return {"Pf_Car", "MoveCar", lane, ahead, 0.75f, Vector3(1.8f, 1.5f, 3.5f)};
}
Thing Cart(int lane, float ahead) {
    return {"Pf_Cart", "Obstacle", lane, ahead, 0.75f, Vector3(1.8f, 1.5f, 2.6f), false, 20.0f};
}
// Flies at chest height, between the rays a roll and a stand would need.
Thing Rocket(int lane, float ahead) {
    return {"Pf_Rocket", "Attacker", lane, ahead, 1.0f, Vector3(0.8f, 0.8f, 2.6f), false, 5.0f};
}
Thing Barrel(int lane, float ahead) {
    return {"Barrel", "Barrel", lane, ahead, 0.6f, Vector3(1.0f, 1.2f, 1.0f), true};
}
Thing Coin(int lane, float ahead) {
    return {"Coin", "Coin", lane, ahead, 1.0f, Vector3(1.0f, 1.0f, 0.3f), true};
}
Thing Magnet(int lane, float ahead) {
    return {"Magnet", "Magnet", lane, ahead, 1.0f, Vector3(1.0f, 1.0f, 1.0f), true};
}

class AutoPilotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        AutoPilot::input = &input;
    }
    void TearDown() override {
        AutoPilot::input = nullptr;
        GameSceneFixture::TearDown();
    }

    // Loads the scene, lets a pilot press Play and waits until the runner runs in the middle lane.
    PlayerController& Running(float reactionDelay = 0.2f, int chapter = 0) {
        GameData::CurrentScenePlayer = chapter;
        placed.clear();
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        Frames(1);
        pilot = &GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
        pilot->startDelay = 0.0f;
        pilot->reactionDelay = reactionDelay;
        // Steady hands for the single cases; the soak puts the pilot's own misjudgement back.
        humanJitter = pilot->reactionJitter;
        humanTiming = pilot->timingError;
        pilot->reactionJitter = 0.0f;
        pilot->timingError = 0.0f;
        Frames(2);
        WaitUntilPlaying();
        PlayerController* pc =
            InputController::Static ? InputController::Static->playerScript.get() : nullptr;
        EXPECT_NE(pc, nullptr);
        for (int i = 0; i < 60 && pc->CurrentState != PlayerStates::PlayerAlive; ++i) {
            if (isolate) ClearTrack();
            Frames(1);
        }
        if (isolate) ClearTrack();
        return *pc;
    }

    GameObject& Place(const Thing& t, const PlayerController& pc) {
        GameObject* go = GameObject::Create(t.name);
        go->tag = t.tag;
        go->transform().SetPosition(Vector3(kLaneX[t.lane], t.y, pc.transform().position().z + t.ahead));
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = t.trigger;
        box.setSize(t.size);
        if (t.speed > 0.0f) go->AddComponent<Oncoming>().speed = t.speed;
        placed.push_back(go);
        return *go;
    }
    // Takes away whatever the track itself put in the runner's way, so only the hand-built course counts.
    void ClearTrack() {
        std::vector<BoxCollider*> boxes;
        FindObjectsOfType(boxes);
        for (BoxCollider* b : boxes) {
            if (std::find(placed.begin(), placed.end(), &b->gameObject()) != placed.end()) continue;
            if (TrackSense::IsObstacle(*b) || TrackSense::IsPickup(*b) || TrackSense::IsBreakable(*b)) {
                Object::Destroy(&b->gameObject());
            }
        }
    }
    // Runs until the runner is past z or dead; false when it died.
    bool RunPast(const PlayerController& pc, float z, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && pc.transform().position().z < z; ++i) {
            if (pc.CurrentState != PlayerStates::PlayerAlive) return false;
            if (isolate) ClearTrack();
            Frames(1);
        }
        return pc.CurrentState == PlayerStates::PlayerAlive && pc.transform().position().z >= z;
    }
    static bool Dead(const PlayerController& pc) {
        return pc.CurrentState == PlayerStates::PlayerDead || pc.CurrentState == PlayerStates::Idle;
    }
    static int Lane(const PlayerController& pc) { return static_cast<int>(pc.currentLane); }

    AutoPilot* pilot = nullptr;
    float humanJitter = 0.0f;
    float humanTiming = 0.0f;
    std::vector<GameObject*> placed;
    bool isolate = true;
};

struct Course {
    const char* name;
    std::vector<Thing> things;
    std::vector<int> endLanes;  // lanes the runner may end in
    int jumps = 0;
    int rolls = 0;
    int throws = 0;
    int coins = 0;
    float gravity = 0.0f;  // the runner's, when not its own: it is 30 after a long fall
};

std::ostream& operator<<(std::ostream& os, const Course& c) {
    return os << c.name;
}

class AutoPilotCourseTest : public AutoPilotTest, public ::testing::WithParamInterface<Course> {};

TEST_P(AutoPilotCourseTest, GetsPastAlive) {
    const Course& c = GetParam();
    PlayerController& pc = Running();
    const int projectiles = GameController::Static->TotalProjectileCount;
    const int coins = pc.Coin, jumps = pc.jumps, rolls = pc.rolls;
    if (c.gravity > 0.0f) pc.gravity = c.gravity;
    float end = 0.0f;
    for (const Thing& t : c.things) {
        Place(t, pc);
        end = std::max(end, t.ahead + t.size.z);
    }
    const float z = pc.transform().position().z;
    ASSERT_TRUE(RunPast(pc, z + end + 2.0f, 400)) << "crashed at z " << pc.transform().position().z - z;
    EXPECT_NE(std::find(c.endLanes.begin(), c.endLanes.end(), Lane(pc)), c.endLanes.end())
        << "ended in lane " << Lane(pc);
    EXPECT_EQ(pc.jumps - jumps, c.jumps);
    EXPECT_EQ(pc.rolls - rolls, c.rolls);
    EXPECT_EQ(projectiles - GameController::Static->TotalProjectileCount, c.throws);
    EXPECT_EQ(pc.Coin - coins, c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, AutoPilotCourseTest,
    ::testing::Values(Course{"BlockerAhead", {Blocker(1, 20.0f)}, {0, 2}},
                      Course{"BlockerAndOneSideBlocked", {Blocker(1, 20.0f), Blocker(0, 22.0f)}, {2}},
                      Course{"TwoLanesBlockedFromTheEdge", {Blocker(1, 25.0f), Blocker(2, 25.0f)}, {0}},
                      Course{"Hurdle", {Hurdle(1, 20.0f)}, {1}, 1},
                      Course{"HighBar", {Bar(1, 20.0f)}, {1}, 0, 1},
                      Course{"HurdleThenBar", {Hurdle(1, 15.0f), Bar(1, 35.0f)}, {1}, 1, 1},
                      Course{"Train", {Train(1, 20.0f)}, {0, 2}}, Course{"Car", {Car(1, 24.0f)}, {0, 2}},
                      Course{"CartComingInTheLane", {Cart(1, 70.0f)}, {0, 2}},
                      Course{"RocketComingInTheLane", {Rocket(1, 50.0f)}, {0, 2}},
                      // Lane 0 looks free for long enough, but the cart in it closes at twice the speed.
                      Course{"CartComingInTheLaneBeside", {Blocker(1, 24.0f), Cart(0, 44.0f)}, {2}},
                      // With the jump barely over a hurdle a free lane is safer; with none, it jumps.
                      Course{"LowJumpTakesAFreeLane", {Hurdle(1, 22.0f)}, {0, 2}, 0, 0, 0, 0, 30.0f},
                      Course{"LowJumpOverAFullRow",
                             {Hurdle(0, 22.0f), Hurdle(1, 22.0f), Hurdle(2, 22.0f)},
                             {1},
                             1,
                             0,
                             0,
                             0,
                             30.0f},
                      Course{"BarrelGetsAThrow", {Barrel(1, 18.0f)}, {1}, 0, 0, 1},
                      Course{"CoinInAFreeNeighbouringLane", {Coin(0, 15.0f)}, {0}, 0, 0, 0, 1},
                      Course{"CoinBehindABlockerIsLeft", {Coin(0, 15.0f), Blocker(0, 17.0f)}, {1}},
                      // A power-up further off is worth more than a nearer coin the other way.
                      Course{"PowerUpBeforeACoin", {Coin(0, 15.0f), Magnet(2, 26.0f)}, {2}},
                      Course{"NothingAheadMeansNoPresses", {}, {1}}),
    [](const ::testing::TestParamInfo<Course>& info) { return std::string(info.param.name); });

TEST_F(AutoPilotTest, ActsOnlyAfterItsReactionTime) {
    // Close enough that the pilot wants to dodge at once, far enough to make it after 0.3 s.
    for (float delay : {0.15f, 0.3f}) {
        SCOPED_TRACE(delay);
        PlayerController& pc = Running(delay);
        const int presses = pilot->presses();
        Place(Blocker(1, 14.0f), pc);
        const double shown = Time::unscaledTimeAsDouble;
        while (pilot->presses() == presses && Time::unscaledTimeAsDouble - shown < 1.0) {
            ClearTrack();
            Frames(1);
        }
        const double reacted = Time::unscaledTimeAsDouble - shown;
        EXPECT_GE(reacted, delay);
        EXPECT_LT(reacted, delay + 0.1);
        Frames(1);
        EXPECT_NE(Lane(pc), 1);
        EXPECT_TRUE(RunPast(pc, pc.transform().position().z + 16.0f));
    }
}

// The pilot reads the track by rays only: an object the rays cannot see is not dodged.
TEST_F(AutoPilotTest, DoesNotSeeWhatRaysSkip) {
    PlayerController& pc = Running();
    GameObject& hidden = Place(Blocker(1, 20.0f), pc);
    hidden.layer = 2;
    for (int i = 0; i < 40; ++i) {
        ClearTrack();
        Frames(1);
    }
    EXPECT_EQ(pilot->presses(), 0);
    EXPECT_EQ(Lane(pc), 1);
}

// After a crash the pilot turns the continue offer down (no coins, no video) and, once the end is
// shown, looks at it for a moment before it plays again.
TEST_F(AutoPilotTest, PlaysAgainOnceTheRunHasEnded) {
    PlayerController& pc = Running();
    DontDestroyOnLoad(pilot->gameObject());
    for (int lane = 0; lane < 3; ++lane) Place(Blocker(lane, 12.0f), pc);  // nowhere to go
    const Handle<MainMenuScreens> first(MainMenuScreens::main);  // a handle: a new menu may reuse the address
    double endShown = -1.0;
    bool nextRun = false;
    for (int i = 0; i < 30 * 15 && !nextRun; ++i) {
        Frames(1);
        const Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
        if (endShown < 0.0 && hud && hud->isShowGameEndMenu) endShown = Time::unscaledTimeAsDouble;
        nextRun = MainMenuScreens::main && !first && GameController::Static &&
                  GameController::Static->currentGameState != GameState::SelectPlayer;
    }
    ASSERT_GE(endShown, 0.0) << "the run ended";
    EXPECT_TRUE(nextRun);
    EXPECT_GE(Time::unscaledTimeAsDouble - endShown, pilot->playAgainDelay);
    EXPECT_EQ(GameData::restartGameNum, 1);
}

// Every run lays its track from z 0 again, so a bar the pilot rolled under in the last run may stand at
// the very same place in this one: it must be rolled under again.
TEST_F(AutoPilotTest, TheNextRunIsPlayedAfreshWhereTheLastOneWent) {
    PlayerController& first = Running();
    DontDestroyOnLoad(pilot->gameObject());
    const float barZ = first.transform().position().z + 20.0f;
    GameObject& bar = Place(Bar(1, 20.0f), first);
    ASSERT_TRUE(RunPast(first, barZ + 2.0f));
    ASSERT_EQ(first.rolls, 1);
    Object::Destroy(&bar);
    for (int lane = 0; lane < 3; ++lane) Place(Blocker(lane, 12.0f), first);
    const Handle<MainMenuScreens> menu(MainMenuScreens::main);
    for (int i = 0; i < 30 * 15 && (menu || !MainMenuScreens::main); ++i) Frames(1);
    ASSERT_FALSE(menu) << "the pilot played again";
    ASSERT_NE(MainMenuScreens::main, nullptr);
    placed.clear();
    const auto playing = [] {
        return GameController::Static && GameController::Static->currentGameState == GameState::Playing;
    };
    for (int i = 0; i < 30 * 5 && !playing(); ++i) Frames(1);
    ASSERT_TRUE(playing());
    PlayerController* next = InputController::Static->playerScript.get();
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < 60 && next->CurrentState != PlayerStates::PlayerAlive; ++i) Frames(1);
    ClearTrack();
    GameObject* again = GameObject::Create("Pf_HighBar");
    again->tag = "Obstacle";
    again->transform().SetPosition(Vector3(kLaneX[1], 2.0f, barZ));
    again->AddComponent<BoxCollider>().setSize(Vector3(2.0f, 1.4f, 0.3f));
    placed.push_back(again);
    ASSERT_LT(next->transform().position().z, barZ - 12.0f);
    EXPECT_TRUE(RunPast(*next, barZ + 2.0f, 600));
    EXPECT_EQ(next->rolls, 1);
}

// With the widget kit the pilot presses the real buttons: a pointer down and up on the button's middle.
class AutoPilotButtonsTest : public AutoPilotTest {
protected:
    void SetUp() override {
        AutoPilotTest::SetUp();
        GameLoop::AddSystem(&ui);
    }
    // The pilot's last press went down inside that button.
    void ExpectPressedOn(std::string_view page, std::string_view button) const {
        EXPECT_EQ(pilot->lastButton(), button);
        const UIButton* b = AutoPilot::ButtonOnPage(page, button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_TRUE(b->rect()->screenRect().Contains(pilot->lastPointer())) << button;
    }
    // Runs until the pilot has pressed that button.
    bool UntilPressed(std::string_view button, int maxFrames) {
        for (int i = 0; i < maxFrames && pilot->lastButton() != button; ++i) Frames(1);
        return pilot->lastButton() == button;
    }
    void BlockEveryLane(const PlayerController& pc) {
        for (int lane = 0; lane < 3; ++lane) Place(Blocker(lane, 12.0f), pc);
    }
    UISystem ui;
};

TEST_F(AutoPilotButtonsTest, PressesPlayOnTheMenuAfterALook) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    pilot = &GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    pilot->startDelay = 0.4f;
    const double shown = Time::unscaledTimeAsDouble;
    const UIButton* play = nullptr;
    Vector2 centre{};
    for (int i = 0; i < 60 && GameController::Static->currentGameState == GameState::SelectPlayer; ++i) {
        if (const UIButton* b = AutoPilot::ButtonOnPage("MainPanel", "PlayButton")) {
            play = b;
            centre = b->rect()->screenRect().center();
        }
        Frames(1);
    }
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Ready);
    EXPECT_EQ(pilot->lastButton(), "PlayButton");
    EXPECT_EQ(pilot->lastPointer(), centre) << "on the button's middle";
    EXPECT_GE(Time::unscaledTimeAsDouble - shown, pilot->startDelay);
}

// A full-screen advertisement waits for its close button; the pilot presses it once it shows.
TEST_F(AutoPilotButtonsTest, ClosesAnAdvertisementOnceItsCloseButtonShows) {
    Running();
    bool closed = false;
    DemoAdOverlay::Open("test", {.countdownDone = {}, .closed = [&closed] { closed = true; }}, 1.0f);
    for (int i = 0; i < 30 && !closed; ++i) Frames(1);
    EXPECT_FALSE(closed) << "not before the countdown is over";
    ASSERT_TRUE(UntilPressed("Close", 30 * 3));
    Frames(10);
    EXPECT_TRUE(closed);
    EXPECT_EQ(DemoAdOverlay::OpenCount(), 0u);
}

TEST_F(AutoPilotButtonsTest, PaysToContinueWhenTheWalletHoldsThePriceAndDeclinesOtherwise) {
    struct Case {
        int coins;
        const char* choice;
        int left;
    };
    for (const Case& c : {Case{60, "CoinsContinues", 10}, Case{49, "CloseContinuePanel", 49}}) {
        SCOPED_TRACE(c.choice);
        PlayerController& pc = Running();
        PrefsStore::SetInt(PrefsKeys::TotalCoins, c.coins);
        TotalCoins::Static->UpdateCoins();
        BlockEveryLane(pc);
        ASSERT_TRUE(UntilPressed(c.choice, 30 * 6));
        ExpectPressedOn("ContinueScreen", c.choice);
        Frames(40);
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, 0), c.left);
        EXPECT_EQ(pc.CurrentState == PlayerStates::PlayerAlive, c.left != c.coins)
            << "revived only when paid";
    }
}

// Told to go home at every end, it presses Home on the end screen, then Play on the fresh menu.
TEST_F(AutoPilotButtonsTest, GoesHomeNowAndThenAndPlaysOnFromTheMenu) {
    PlayerController& pc = Running();
    DontDestroyOnLoad(pilot->gameObject());
    pilot->homeEvery = 1;
    BlockEveryLane(pc);
    ASSERT_TRUE(UntilPressed("Home", 30 * 15));
    ExpectPressedOn("GameEndMenu", "Home");
    const Handle<MainMenuScreens> first(MainMenuScreens::main);
    ASSERT_TRUE(UntilPressed("PlayButton", 30 * 3));
    EXPECT_FALSE(first) << "from the menu of a fresh scene";
    for (int i = 0; i < 10 && GameController::Static->currentGameState == GameState::SelectPlayer; ++i)
        Frames(1);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Ready)
        << "the press goes through on release";
    EXPECT_EQ(GameData::restartGameNum, 0);
}

// Between runs it spends what it can spare through the menus' buttons, and then plays. The wallet
// holds an upgrade's price and a little more: one trip to the store, nothing else worth a trip.
TEST_F(AutoPilotButtonsTest, BuysAnUpgradeThroughTheStoreAndThenPlays) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    PrefsStore::SetInt(PrefsKeys::TotalCoins, 1100);
    TotalCoins::Static->UpdateCoins();
    Purchases::Reset();
    pilot = &GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    pilot->startDelay = 0.2f;
    pilot->shopper().missionsEvery = 0;
    ASSERT_TRUE(UntilPressed("PlayButton", 30 * 10));
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MagnetPower, 0), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, 0), 100);
    ASSERT_EQ(Purchases::All().size(), 1u);
    const Purchases::Entry& bought = Purchases::All().front();
    EXPECT_EQ(bought.what, "magnet level 1");
    EXPECT_EQ(bought.price, 1000);
    EXPECT_EQ(bought.balanceBefore, 1100);
    EXPECT_EQ(bought.balanceAfter, 100);
    EXPECT_EQ(pilot->shopper().errands(), 1);
    EXPECT_EQ(pilot->shopper().abandoned(), 0);
}

// The dressing room is another scene: it goes there, buys the cat with the room's buttons and comes
// back to the game's menu to play.
TEST_F(AutoPilotButtonsTest, BuysTheCatInTheDressingRoomAndComesBackToPlay) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    PrefsStore::SetInt(PrefsKeys::TotalCoins, 650);
    TotalCoins::Static->UpdateCoins();
    pilot = &GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    DontDestroyOnLoad(pilot->gameObject());
    pilot->startDelay = 0.2f;
    pilot->shopper().missionsEvery = 0;
    ASSERT_TRUE(UntilPressed("PlayButton", 30 * 30));
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::PlayerCatState, 0), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::CurrentPlayer, 0), 1) << "the bought animal is the one chosen";
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, 0), 150);
    EXPECT_EQ(SceneManager::GetActiveScene().name, GameSceneContent::kSceneName);
    EXPECT_EQ(pilot->shopper().abandoned(), 0);
}

// A button that never comes ends the errand after its time-out; nothing is bought.
TEST(AutoShopperTest, AnErrandWhoseButtonNeverComesIsGivenUp) {
    PrefsStore::ResetForTests();
    PrefsStore::SetInt(PrefsKeys::TotalCoins, 5000);
    AutoShopper shopper;
    shopper.missionsEvery = 0;
    ASSERT_TRUE(shopper.Plan(0.0f));
    int presses = 0;
    const auto never = [&](std::string_view, std::string_view) {
        ++presses;
        return false;
    };
    float now = 0.0f;
    for (; now < 30.0f && shopper.busy(); now += 0.1f) shopper.Step(never, now);
    EXPECT_FALSE(shopper.busy());
    EXPECT_GT(now, shopper.stepTimeout);
    EXPECT_LT(now, shopper.stepTimeout + 2.0f);
    EXPECT_EQ(shopper.abandoned(), 1);
    EXPECT_GT(presses, 0);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, 0), 5000);
    PrefsStore::ResetForTests();
}

// The chapter's own track as a run plays it, until the first crash; returns the game seconds it lasted.
class AutoPilotSoakTest : public AutoPilotTest {
protected:
    double Survive(int chapter, double limit) {
        isolate = false;
        PlayerController& pc = Running(0.2f, chapter);
        pilot->reactionJitter = humanJitter;
        pilot->timingError = humanTiming;
        // The run speeds up by itself as a player's does, reaching the top time scale after 400 s.
        const double start = Time::timeAsDouble;
        while (!Dead(pc) && Time::timeAsDouble - start < limit) {
            Frames(1);
        }
        return Time::timeAsDouble - start;
    }
};

// A good player, not a perfect one: over the four chapters it lasts minutes on average.
TEST_F(AutoPilotSoakTest, LastsMinutesAsTheRunSpeedsUp) {
    // Three lives a chapter: one life is a noisy measure of a player that sometimes dies.
    constexpr int kChapters = 4;
    constexpr int kLivesPerChapter = 3;
    constexpr double kLimit = 600.0;
    double total = 0.0;
    std::string lasted;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        for (int life = 0; life < kLivesPerChapter; ++life) {
            Random::InitState(100 + 10 * chapter + life);
            const double t = Survive(chapter, kLimit);
            total += t;
            lasted += std::to_string(static_cast<int>(t)) + " s ";
            World::DestroyAll();
        }
        lasted += "| ";
    }
    EXPECT_GT(total / (kChapters * kLivesPerChapter), 180.0) << "lasted " << lasted;
}

}  // namespace
}  // namespace lanehop::test
