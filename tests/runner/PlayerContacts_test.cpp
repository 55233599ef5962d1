// The runner's contacts in the real game scene: hand-built boxes in its lane, as the blocks will
// carry them.
#include <ostream>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "runner/ProgressBar.h"
#include "runner/RunnerContactFixture.h"
#include "track/AutoMoveAndRotate.h"
#include "track/ObstacleGenerator.h"

namespace lanehop::test {
namespace {

class PlayerContactsTest : public RunnerContactFixture {};

// The boxes stand three units apart, so the runner meets them one after another well inside the
// five seconds. The test stops at the second touch to show that two do no harm, then lets the
// third one end the run.
TEST_F(PlayerContactsTest, ThreeBarrelAndPotTouchesWithinFiveSecondsKillAtOnce) {
    PlayerController& pc = Running();
    Pickup("Barrel", Ahead(pc, 3.0f));
    Pickup("Pots", Ahead(pc, 6.0f));
    Pickup("Barrel", Ahead(pc, 9.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 2; }));
    EXPECT_EQ(pc.CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FALSE(Vex_IngameUiControl::isGameEnd);
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 3; }));
    // The third touch opens the continue offer in its own frame, without the crash's 1.5 s.
    EXPECT_TRUE(Dead(pc));
    EXPECT_TRUE(Vex_IngameUiControl::isGameEnd);
    EXPECT_TRUE(Vex_IngameUiControl::Static->continueOfferOpen());
    // The animator takes a trigger in its own step, so in the frame of the touch the pose may be
    // either still requested or already entered. Both count.
    EXPECT_TRUE(Heads(pc, "CrashBack") || pc.anim->IsTriggerSet("CrashBack"));
    EXPECT_EQ(sounds->Count("Pot"), 3);
    EXPECT_EQ(sounds->Count("GameOver"), 2);  // the run's end, then the continue offer
    EXPECT_EQ(pc.tally.deaths, 1);
    EXPECT_EQ(pc.tally.causeOfDeath, "barrels");
    EXPECT_EQ(GameController::Static->barrelsBroken, 3);
    // A dead runner must stay put: the position is compared exactly after 30 more frames.
    const float z = pc.transform().position().z;
    Frames(30);
    EXPECT_EQ(pc.transform().position().z, z);
}

// Both touches are forgotten together, five seconds after the first one. With touches at 0.0 s and
// 0.3 s the count falls from 2 to 0 at 5.0 s, so a barrel met after that is touch number one again
// and not the fatal third.
TEST_F(PlayerContactsTest, TwoTouchesThenOneMoreAfterFiveSecondsDoNotKill) {
    PlayerController& pc = Running();
    Pickup("Pots", Ahead(pc, 3.0f));
    Pickup("Barrel", Ahead(pc, 6.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 1; }));
    const double first = Time::timeAsDouble;
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 2; }));
    // The touch memory is counted from the earliest touch still counted.
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 0; }, 400));
    EXPECT_NEAR(Time::timeAsDouble - first, 5.0, 0.05);
    // Placed only now, from the runner's present position; a box set down at the start would have
    // been reached long before the memory ran out.
    Pickup("Barrel", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.barrelPotTouche_Count == 1; }));
    Frames(10);
    EXPECT_EQ(pc.CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FALSE(Vex_IngameUiControl::isGameEnd);
    EXPECT_EQ(sounds->Count("Pot"), 3);
    EXPECT_EQ(pc.tally.deaths, 0);
    EXPECT_TRUE(pc.tally.causeOfDeath.empty());
}

TEST_F(PlayerContactsTest, ACrashMidPadJumpOnlyPlaysHitAndTheRunGoesOn) {
    PlayerController& pc = Running();
    GameObject& wall = Wall("Pf_Wall", "Obstacle", Ahead(pc, 1.2f));
    // Starts the pad jump's state directly, without a pad. The wall is just 1.2 units ahead so
    // that the contact comes while this state is still playing, which the Heads assert below
    // confirms.
    ASSERT_TRUE(pc.anim->Play("Double_Jump"));
    const float speed = pc.speed;
    ASSERT_TRUE(RunUntil([&] { return sounds->Count("hit") > 0; }, 10));
    ASSERT_TRUE(Heads(pc, "Double_Jump"));
    EXPECT_EQ(pc.CurrentState, PlayerStates::PlayerAlive);
    // An exact comparison is right here, as the contact must not touch the speed at all.
    EXPECT_EQ(pc.speed, speed);
    EXPECT_EQ(pc.lastHitObj.get(), &wall);
    // A fatal crash schedules one of these two calls, so neither being pending shows that no end
    // of the run is on its way.
    EXPECT_FALSE(pc.IsInvoking("ShowConScreen"));
    EXPECT_FALSE(pc.IsInvoking("ShowGameEnd"));
    EXPECT_EQ(sounds->Count("GameOver"), 0);
    EXPECT_EQ(sounds->Count("yun"), 0);
    EXPECT_FALSE(Heads(pc, "CrashBack") || Heads(pc, "zhuangdao") || Heads(pc, "zhuangfei"));
}

// The obstacle's name and tag as the runner will see them, and whether the crash should throw it
// through the air. Name and tag both matter: a train and a wall share the tag "Obstacle" and end
// differently.
struct PoseCase {
    const char* name;
    const char* tag;
    bool knockedFlying;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, instead of dumping
// the bytes of the struct.
void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.name << " tagged " << c.tag;
}

class CrashPoseTest : public RunnerContactFixture, public ::testing::WithParamInterface<PoseCase> {};

// Crashes that do not knock the runner flying pick one of two poses at random, so one run cannot
// prove the rule. Six seeded runs check the outcome each time and collect the poses, and both must
// have turned up by the end.
TEST_P(CrashPoseTest, TrainsAndCarsKnockTheRunnerFlyingOtherCrashesPickBackOrDown) {
    const PoseCase c = GetParam();
    std::vector<std::string> poses;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // A crash ends the run, so the scene is rebuilt for every seed. GoogleTest has already
        // called SetUp before the body, hence TearDown first; its own TearDown then closes the
        // last round.
        TearDown();
        SetUp();
        PlayerController& pc = Running();
        // Seeded after the scene is up, so that random draws made while starting the run do not
        // shift the sequence the crash sees.
        Random::InitState(seed);
        Wall(c.name, c.tag, Ahead(pc, 1.5f));
        ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 30));
        Frames(1);  // the model takes the trigger after the frame's late update
        const Vector3 model = pc.anim->transform().localPosition();
        EXPECT_EQ(Heads(pc, "zhuangfei"), c.knockedFlying) << seed;
        EXPECT_EQ(sounds->Count("yun"), c.knockedFlying ? 1 : 0) << seed;
        EXPECT_EQ(sounds->Count("hit"), 1) << seed;
        if (c.knockedFlying) {
            // The flying pose moves the model by offset_zhuangfei from its original place, a sum
            // that is compared with a small tolerance. The other poses leave the model where it
            // was, so there the match is exact.
            EXPECT_NEAR(glm::length(model - (pc.orginPosition + pc.offset_zhuangfei)), 0.0f, 1e-4f) << seed;
        } else {
            EXPECT_EQ(model, pc.orginPosition) << seed;
            ASSERT_TRUE(Heads(pc, "CrashBack") || Heads(pc, "zhuangdao")) << seed;
            poses.push_back(Heads(pc, "CrashBack") ? "CrashBack" : "zhuangdao");
        }
    }
    if (!c.knockedFlying) {
        // Fails if the six seeds gave the same pose throughout, which would mean that the choice
        // is no longer random.
        EXPECT_NE(std::find(poses.begin(), poses.end(), "CrashBack"), poses.end());
        EXPECT_NE(std::find(poses.begin(), poses.end(), "zhuangdao"), poses.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashPoseTest,
    ::testing::Values(PoseCase{"Pf_Train02", "Obstacle", true}, PoseCase{"Pf_Taxi", "MoveCar", true},
                      PoseCase{"Pf_Wall", "Obstacle", false}, PoseCase{"Pf_Bull", "Attacker", false}),
    [](const auto& info) { return std::string(info.param.tag) + "_" + info.param.name; });

// The tagged collider sits on a child while the mover sits on the car's root, so the contact has
// to find the mover above the object it touched in order to switch it off.
TEST_F(PlayerContactsTest, ACarThatRunsIntoTheRunnerStops) {
    PlayerController& pc = Running();
    GameObject* car = GameObject::Create("Pf_Taxi");
    car->transform().SetPosition(Ahead(pc, 12.0f));
    auto& mover = car->AddComponent<AutoMoveAndRotate>();
    // The car drives toward the runner at 10 units per second; world space keeps that direction
    // whatever way the car is turned.
    mover.moveUnitsPerSecond = Vector3(0.0f, 0.0f, -10.0f);
    mover.moveSpace = Space::World;
    Wall("Body", "MoveCar", Ahead(pc, 12.0f), &car->transform());
    ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 30));
    EXPECT_FALSE(mover.enabled());
    const float z = car->transform().position().z;
    Frames(10);
    EXPECT_EQ(car->transform().position().z, z);
}

// Start height and the height expected after the crash. A negative expected value is a marker and
// not a height: -1 says that the runner stays about where the crash met it.
struct HeightCase {
    float from;
    float expected;  // < 0: stays where it was
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << "from y " << c.from;
}

class CrashHeightTest : public RunnerContactFixture, public ::testing::WithParamInterface<HeightCase> {};

// The four cases cover the three outcomes: from 7 the runner is put at 4.4, from 5 it stays, and
// from 2 or 1 it goes to 1.2, which lifts it in the last case.
TEST_P(CrashHeightTest, TheCrashPutsTheRunnerOnTheGroundOrOnATrainRoof) {
    const HeightCase c = GetParam();
    PlayerController& pc = Running();
    Vector3 p = pc.transform().position();
    p.y = c.from;
    pc.transform().SetPosition(p);
    // Ahead reads the position after the runner was moved, so the wall is placed at the raised
    // height. At 20 units tall it is hit even if the runner sinks a little on the way.
    Box("Pf_Wall", "Obstacle", Ahead(pc, 1.0f), Vector3(1.5f, 20.0f, 0.5f), false);
    ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 10));
    const float y = pc.transform().position().y;
    if (c.expected < 0.0f) {
        // The runner may move slightly between being placed and touching the wall, so this case
        // allows 0.2; the fixed heights are compared exactly.
        EXPECT_NEAR(y, c.from, 0.2f);
    } else {
        EXPECT_EQ(y, c.expected);
    }
    Frames(10);
    EXPECT_EQ(pc.transform().position().y, y);
}

INSTANTIATE_TEST_SUITE_P(Heights, CrashHeightTest,
                         ::testing::Values(HeightCase{7.0f, 4.4f}, HeightCase{5.0f, -1.0f},
                                           HeightCase{2.0f, 1.2f}, HeightCase{1.0f, 1.2f}),
                         [](const auto& info) {
                             // Casting to int gives names such as "From7". A decimal point is not
                             // allowed in a GoogleTest name, and the start heights differ in their
                             // whole part, so the names stay unique.
                             return "From" + std::to_string(static_cast<int>(info.param.from));
                         });

// Describes the chain of parents above the obstacle that is hit, and whether that chain should
// lead to a continue offer.
struct EndCase {
    const char* label;
    bool wayBlock;    // the obstacle sits in a named block tagged "Way"
    int extraLevels;  // plain groups between the obstacle and the named object
    bool continueOffered;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.label;
}

class CrashEndTest : public RunnerContactFixture, public ::testing::WithParamInterface<EndCase> {};

// The crash looks upward from the collider for a named object, counting the collider as the first
// level. With no extra group the named object is level two, with one it is level three, and with
// two it is level four, out of reach, so lastHitObj stays null and no continue is offered.
TEST_P(CrashEndTest, TheRunEndsOneAndAHalfSecondsLaterWithAContinueOnlyForANamedObstacleOffTheWay) {
    const EndCase c = GetParam();
    PlayerController& pc = Running();
    GameObject* named = GameObject::Create(c.wayBlock ? "Pf_Block3" : "Pf_Rocks");
    if (c.wayBlock) named->tag = "Way";
    Transform* parent = &named->transform();
    // Builds the chain from the top down; each group becomes the parent of the next, and the last
    // one carries the rock.
    for (int i = 0; i < c.extraLevels; ++i) parent = &GameObject::Create("Group", parent)->transform();
    Wall("Rock", "Obstacle", Ahead(pc, 1.5f), parent);
    // The handle turns false once the object is destroyed, which the raw pointer could not show at
    // the end of the test.
    Handle<GameObject> namedHandle(named);
    ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 30));
    // Exactly one of the two endings may be pending after the crash.
    EXPECT_EQ(pc.IsInvoking("ShowConScreen"), c.continueOffered);
    EXPECT_EQ(pc.IsInvoking("ShowGameEnd"), !c.continueOffered);
    EXPECT_EQ(pc.lastHitObj.get(), c.extraLevels < 2 ? named : nullptr);
    const double crash = Time::timeAsDouble;
    Vex_IngameUiControl& hud = *Vex_IngameUiControl::Static;
    // Waits for either ending, so that the time is measured the same way in all cases and a wrong
    // ending shows up in the checks that follow.
    ASSERT_TRUE(RunUntil([&] { return hud.isShowGameEndMenu || hud.continueOfferOpen(); }, 90));
    EXPECT_NEAR(Time::timeAsDouble - crash, 1.5, 0.05);
    EXPECT_EQ(hud.continueOfferOpen(), c.continueOffered);
    EXPECT_EQ(hud.isShowGameEndMenu, !c.continueOffered);
    EXPECT_EQ(Vex_IngameUiControl::isGameEnd, c.continueOffered);
    Frames(30);
    EXPECT_EQ(static_cast<bool>(namedHandle), !c.continueOffered);  // a continued run clears what it hit
}

INSTANTIATE_TEST_SUITE_P(Ends, CrashEndTest,
                         ::testing::Values(EndCase{"NamedObstacle", false, 0, true},
                                           EndCase{"NamedTwoUp", false, 1, true},
                                           EndCase{"ObstacleInAWayBlock", true, 0, false},
                                           EndCase{"NoNameWithinThreeLevels", false, 2, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The train crash leaves the model shifted by the flying pose, which lets the test also see that a
// revival puts it back.
TEST_F(PlayerContactsTest, RevivalClearsDestroyTaggedObjectsAndRunsAgainASecondLater) {
    PlayerController& pc = Running();
    Wall("Pf_Train01", "Obstacle", Ahead(pc, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 30));
    // Long enough for the crash's delay of 1.5 s to pass and the continue offer to open.
    Frames(60);
    ASSERT_TRUE(Vex_IngameUiControl::isGameEnd);
    std::vector<Handle<GameObject>> cleared;
    for (float dz : {20.0f, 40.0f, 60.0f}) cleared.emplace_back(&Wall("Pf_Car", "Destroy", Ahead(pc, dz)));
    // Tagged differently and standing further off, this one must survive, which shows that the
    // clearing goes by tag.
    Handle<GameObject> kept(&Wall("Pf_Sign", "Obstacle", Ahead(pc, 80.0f)));
    // Any value other than 1 would do; it makes the reset of the time scale visible.
    Time::timeScale = 1.2f;

    pc.RespwanPlayer();
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The objects are gathered during the call itself, but are checked as gone one frame later.
    EXPECT_EQ(pc.destroy_Obsticals_Respwan.size(), 3u);
    Frames(1);
    for (const auto& h : cleared) EXPECT_FALSE(h);
    EXPECT_TRUE(kept);
    const float z = pc.transform().position().z;
    // With the frame above, 29 frames have passed and the runner still waits; it must be running
    // within the next five.
    Frames(28);
    EXPECT_EQ(pc.CurrentState, PlayerStates::Idle);
    EXPECT_EQ(pc.transform().position().z, z);
    ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::PlayerAlive; }, 5));
    EXPECT_FALSE(Vex_IngameUiControl::isGameEnd);
    EXPECT_EQ(pc.anim->transform().localPosition(), pc.orginPosition);  // the knock-flying shift undone
    // The run restarts slowly and climbs back to presentSpeed, which the check after 90 more
    // frames confirms.
    EXPECT_LT(pc.speed, 5.0f);
    Frames(90);
    EXPECT_NEAR(pc.speed, pc.presentSpeed, 1e-3f);
    EXPECT_GT(pc.transform().position().z, z + 20.0f);
}

TEST_F(PlayerContactsTest, APlainCoinCountsAtOnceAndTheHudShowsIt) {
    PlayerController& pc = Running();
    const int missions = PrefsStore::GetInt(PrefsKeys::MissionCoinsCount, 0);
    coinControl& coin = Coin(Ahead(pc, 3.0f));
    // Taken while the coin exists: the coin is destroyed a frame after it is counted, and its
    // reference must not be used from then on.
    Handle<GameObject> go(&coin.gameObject());
    ASSERT_TRUE(RunUntil([&] { return pc.Coin == 1; }, 20));
    EXPECT_EQ(Vex_IngameUiControl::Static->inGameCoinCount, 1);
    // The mission stores the coins still to be collected, so a coin lowers it by one.
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MissionCoinsCount, 0), missions - 1);
    EXPECT_EQ(sounds->Count("Coin"), 1);
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(PlayerContactsTest, WithTheMagnetACoinMadeLaterStartsWideFliesInAndCountsATenthOfASecondLater) {
    PlayerController& pc = Running();
    Pickup("Magnet", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.isMagnetIndicator; }, 20));
    EXPECT_TRUE(pc.magnet->activeSelf());
    EXPECT_TRUE(coinControl::isONMagetPower);  // also with no coin in the scene to hear the event
    coinControl& coin = Coin(Ahead(pc, 40.0f));
    Handle<GameObject> go(&coin.gameObject());
    // Gives the new coin a frame to start, in which it takes on the wide box because the magnet is
    // already on.
    Frames(1);
    EXPECT_EQ(coin.box->size(), coinControl::kMagnetBoxSize);
    ASSERT_TRUE(RunUntil([&] { return coin.moveToPlayer; }, 60));
    // Touched from about ten ahead: the coin is not counted yet.
    EXPECT_GT(coin.transform().position().z - pc.transform().position().z, 8.0f);
    EXPECT_EQ(pc.Coin, 0);
    const double touched = Time::timeAsDouble;
    ASSERT_TRUE(RunUntil([&] { return pc.Coin == 1; }, 10));
    // The count is seen at the end of a frame, so it may appear up to one frame of a thirtieth of
    // a second late.
    EXPECT_NEAR(Time::timeAsDouble - touched, 0.1, 1.0 / 30.0 + 1e-6);
    EXPECT_EQ(Vex_IngameUiControl::Static->inGameCoinCount, 1);  // shown after its own count
    ASSERT_TRUE(RunUntil([&] { return !go; }, 10));
    EXPECT_EQ(pc.Coin, 1);
}

// The value must stay at 2 after the second pickup and not go to 3 or 4; what the second pickup
// does is fill the time bar again.
TEST_F(PlayerContactsTest, ASecondMultiplierOnlyRestartsItsTime) {
    PlayerController& pc = Running();
    Vex_IngameUiControl& hud = *Vex_IngameUiControl::Static;
    EXPECT_EQ(hud.multiplierValue, 1.0f);
    Pickup("Multiplier", Ahead(pc, 3.0f));
    Pickup("Multiplier", Ahead(pc, 10.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.isMultiplierIndicator; }, 20));
    EXPECT_EQ(hud.multiplierValue, 2.0f);
    Frames(5);
    UISprite& bar = *ProgressBar::main->multiplierProgressBar;
    // The bar has to have run down a little first, or the full bar at the end would prove nothing.
    ASSERT_LT(bar.fillAmount(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return sounds->Count("PickUp") == 2; }, 20));
    EXPECT_EQ(hud.multiplierValue, 2.0f);
    EXPECT_GT(bar.fillAmount(), 0.99f);
}

TEST_F(PlayerContactsTest, ProjectilePickupsByTagOrNameAddTenEach) {
    PlayerController& pc = Running();
    GameController& gc = *GameController::Static;
    const int before = gc.TotalProjectileCount;
    Pickup("Projectile", Ahead(pc, 3.0f));
    // Untagged, so only its name can mark it as a projectile pickup. Together with the tagged one
    // it makes 2 x 10 = 20.
    Box("ProjectileRefill", "Untagged", Ahead(pc, 8.0f), kPickupBox, true);
    ASSERT_TRUE(RunUntil([&] { return gc.TotalProjectileCount == before + 20; }, 30));
    EXPECT_EQ(sounds->Count("PickUp"), 2);
}

TEST_F(PlayerContactsTest, AJetPackLiftsTheRunnerAndClearsDestroyTaggedObjectsASecondLater) {
    PlayerController& pc = Running();
    Handle<GameObject> ahead(&Wall("Pf_Car", "Destroy", Ahead(pc, 60.0f)));
    // A value other than 0, so that the reset by the pickup can be seen.
    ObstacleGenerator::Static->index = 5;
    Pickup("FlyMode", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::fly; }, 20));
    EXPECT_EQ(ObstacleGenerator::Static->index, 0);  // the spawner starts its groups over after the flight
    EXPECT_TRUE(pc.isFlyModeIndicator);
    EXPECT_TRUE(pc.jetPack->activeSelf());
    EXPECT_TRUE(GameController::Static->stopObsticalIns);
    const double taken = Time::timeAsDouble;
    ASSERT_TRUE(RunUntil([&] { return !ahead; }, 60));
    EXPECT_NEAR(Time::timeAsDouble - taken, 1.0, 0.05);
}

TEST_F(PlayerContactsTest, AJumpPadAheadLaunchesOnceAndIsSpent) {
    PlayerController& pc = Running();
    // A solid box, unlike the pickups. Its collider is switched off on contact, so the pad cannot
    // launch the runner a second time while it rises.
    GameObject& pad = Box("Pad", "DoubleJump", Ahead(pc, 1.2f), Vector3(1.5f, 0.6f, 0.5f), false);
    ASSERT_TRUE(RunUntil([&] { return sounds->Count("jumpTrigger") > 0; }, 10));
    EXPECT_FALSE(pad.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(pc.CurrentState, PlayerStates::PlayerAlive);
    ASSERT_TRUE(RunUntil([&] { return pc.transform().position().y > 2.0f; }, 30));
    EXPECT_EQ(sounds->Count("jumpTrigger"), 1);
}

}  // namespace
}  // namespace lanehop::test
