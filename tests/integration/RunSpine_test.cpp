// The run controller in the real game scene: the block chain, its retirement and the world sets.
#include <algorithm>
#include <vector>

#include "support/GameSceneFixture.h"
#include "track/groundDestroyer.h"

namespace lanehop::test {
namespace {

class RunSpineTest : public GameSceneFixture {
protected:
    // z of every live block, in order.
    static std::vector<float> BlockZs() {
        std::vector<float> zs;
        World::ForEachObject([&](GameObject& go) {
            if (go.activeInHierarchy() && go.GetComponent<groundDestroyer>() && !go.transform().parent()) {
                zs.push_back(go.transform().position().z);
            }
        });
        std::sort(zs.begin(), zs.end());
        return zs;
    }
    // Moves the runner's published position as a running runner would, one block test at a time.
    static void AdvanceRunnerTo(PlayerController& pc, float z) {
        Vector3 p = pc.transform().position();
        p.z = z;
        pc.transform().SetPosition(p);
    }
};

TEST_F(RunSpineTest, BlocksLandAtTheChapterSlots) {
    struct Case {
        int chapter;
        std::vector<float> expected;
    };
    const Case cases[] = {{0, {256, 320, 384}}, {3, {450, 500, 550}}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PlayerController* pc = StartRun(c.chapter);
        ASSERT_NE(pc, nullptr);
        WaitUntilPlaying();
        GameController& gc = *GameController::Static;
        // Freeze the runner and walk it forward by hand: one extension per 51 units.
        pc->CurrentState = PlayerStates::Idle;
        float z = pc->transform().position().z;
        for (int i = 0; i < 3; ++i) {
            z += 51.0f;
            AdvanceRunnerTo(*pc, z);
            Frames(1);
        }
        EXPECT_EQ(BlockZs(), c.expected) << "chapter " << c.chapter;
        EXPECT_EQ(gc.blocksCreated, 3);
    }
}

TEST_F(RunSpineTest, RunnerFarBehindGetsNoBlockUntilItComesCloser) {
    PlayerController* pc = StartRun(0);
    WaitUntilPlaying();
    GameController& gc = *GameController::Static;
    pc->CurrentState = PlayerStates::Idle;
    gc.distanceToStopWorlds = 200.0f;
    const float start = pc->transform().position().z;
    AdvanceRunnerTo(*pc, start + 51.0f);  // distance to (0,0,0) is under 200: block at 256
    Frames(1);
    ASSERT_EQ(BlockZs(), std::vector<float>({256}));
    // Back at the start: the runner tests again after 50 more units but is far from the newest block.
    gc.lastPlayerPosition = -1000.0f;
    AdvanceRunnerTo(*pc, 30.0f);
    Frames(1);
    EXPECT_EQ(BlockZs(), std::vector<float>({256}));
    EXPECT_EQ(gc.newWay_Index, 5);
    AdvanceRunnerTo(*pc, 120.0f);
    gc.lastPlayerPosition = 0.0f;
    Frames(1);
    EXPECT_EQ(BlockZs(), std::vector<float>({256, 320}));  // the skipped slot is filled
}

TEST_F(RunSpineTest, WorldFlipsAfter25SecondsAndBackAfter40NeverOnTheBikeRoad) {
    struct Case {
        int chapter;
        Worlds base, alternate;
    };
    const Case cases[] = {{0, Worlds::world1, Worlds::world11},
                          {1, Worlds::world2, Worlds::world22},
                          {2, Worlds::world3, Worlds::world33},
                          {3, Worlds::world4, Worlds::world4}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PlayerController* pc = StartRun(c.chapter);
        pc->CurrentState = PlayerStates::Idle;  // a standing runner keeps the time scale at 1
        GameController& gc = *GameController::Static;
        const double t0 = Time::timeAsDouble;
        auto runUntil = [&](double t) {
            while (Time::timeAsDouble - t0 < t) Frames(1);
        };
        runUntil(24.9);
        EXPECT_EQ(gc.currentWorld, c.base) << c.chapter;
        runUntil(25.1);
        EXPECT_EQ(gc.currentWorld, c.alternate) << c.chapter;
        runUntil(40.1);
        EXPECT_EQ(gc.currentWorld, c.base) << c.chapter;
    }
}

TEST_F(RunSpineTest, BlocksFarBehindTheRunnerRetire) {
    PlayerController* pc = StartRun(0);
    WaitUntilPlaying();
    pc->CurrentState = PlayerStates::Idle;
    GameController& gc = *GameController::Static;
    AdvanceRunnerTo(*pc, pc->transform().position().z + 51.0f);
    Frames(1);
    ASSERT_EQ(BlockZs(), std::vector<float>({256}));
    // 150 past the block's own z: the next check (every 1.5 s) removes it.
    gc.lastPlayerPosition = 1e9f;  // no more extensions
    AdvanceRunnerTo(*pc, 256.0f + 149.0f);
    Frames(90);
    EXPECT_EQ(BlockZs().size(), 1u);
    AdvanceRunnerTo(*pc, 256.0f + 151.0f);
    Frames(60);
    EXPECT_TRUE(BlockZs().empty());
}

}  // namespace
}  // namespace lanehop::test
