// The timed obstacle spawner: where groups go, when requests are refused, and the eight-group limit.
#include "track/ObstacleGenerator.h"

#include <string>
#include <vector>

#include "core/GameController.h"
#include "runner/PlayerController.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr const char* kFolder = "TestLayout/EndTestGroups";

// The runner starts at z 100, with 60 to the first group, 40 between groups and 80 after a flight.
// The generator's own transform is the cursor that marks where the next group goes.
// PlayerController keeps its state in statics that outlive the scene, so TearDown puts them back
// for the tests that follow.
class ObstacleGeneratorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterOnce(std::string(kFolder) + "/GroupA");
        RegisterOnce(std::string(kFolder) + "/GroupB");
        // This folder's name begins with the same text as kFolder. A search by bare prefix,
        // without the separator, would load it as a third group.
        RegisterOnce("TestLayout/EndTestGroupsElsewhere/NotMine");
        PlayerController::thisPosition = Vector3(0.0f, 1.0f, 100.0f);
        PlayerController::isPlayerDead = false;
        GameObject* go = GameObject::Create("GameController");
        // Away from the origin on purpose, so that moving the cursor to zero at start can be seen.
        go->transform().SetPosition(Vector3(5.0f, 5.0f, 5.0f));
        gc = &go->AddComponent<GameController>();
        gen = &go->AddComponent<ObstacleGenerator>();
        gen->floderName = kFolder;
        gen->FirstDistance = 60.0f;
        gen->DistanceBetweenObstacles = 40.0f;
        gen->SecondStartDistance = 80.0f;
        // The folder is loaded in this first frame, so its name has to be set by now.
        Frames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PlayerController::thisPosition = Vector3(0.0f);
        PlayerController::isPlayerDead = false;
    }
    static void RegisterOnce(const std::string& path) {
        if (!PrefabRegistry::Find(path))
            PrefabRegistry::Register(path, [](GameObject& r) { r.tag = "Destroy"; });
    }
    float Cursor() const { return gen->transform().position().z; }
    GameController* gc = nullptr;
    ObstacleGenerator* gen = nullptr;
};

TEST_F(ObstacleGeneratorTest, StartLoadsTheFolderAndPutsTheCursorAtTheOrigin) {
    EXPECT_EQ(ObstacleGenerator::Static, gen);
    ASSERT_EQ(gen->obstaclesGroup.size(), 2u);
    EXPECT_EQ(gen->obstaclesGroup[0]->name(), "GroupA");
    EXPECT_EQ(gen->obstaclesGroup[1]->name(), "GroupB");
    EXPECT_EQ(gen->transform().position(), Vec3::zero);
}

TEST_F(ObstacleGeneratorTest, FirstGroupStandsFirstDistanceAheadAndTheNextOnesOneSpacingFurther) {
    gen->CreateNewObstacle();
    ASSERT_TRUE(gen->Obstacle);
    // 100 + 60 = 160. The runner's height of 1 is not taken over, and the cursor then moves one
    // spacing on to 200.
    EXPECT_EQ(gen->Obstacle->transform().position(), Vector3(0.0f, 0.0f, 160.0f));
    EXPECT_EQ(gen->Obstacle->transform().rotation(), Quat::identity);
    EXPECT_FLOAT_EQ(Cursor(), 200.0f);
    PlayerController::thisPosition.z = 130.0f;  // the runner moving on does not shift the chain
    gen->CreateNewObstacle();
    EXPECT_FLOAT_EQ(gen->Obstacle->transform().position().z, 200.0f);
    EXPECT_EQ(gen->ObjCount, 2);
    ASSERT_EQ(gen->AllObjects.size(), 2u);
    EXPECT_EQ(gen->AllObjects.back(), gen->Obstacle);
}

TEST_F(ObstacleGeneratorTest, ACursorMoreThan200AheadWaitsForTheRunner) {
    PlayerController::thisPosition.z = 0.0f;
    // Six requests but only four groups: the last two find the cursor more than 200 ahead and are
    // refused without moving it.
    for (int i = 0; i < 6; ++i) gen->CreateNewObstacle();
    EXPECT_EQ(gen->ObjCount, 4);  // 60, 100, 140, 180; the cursor then stands 220 ahead
    EXPECT_FLOAT_EQ(Cursor(), 220.0f);
    // The cursor is 220 - 19 = 201 ahead, just over the limit.
    PlayerController::thisPosition.z = 19.0f;
    gen->CreateNewObstacle();
    EXPECT_EQ(gen->ObjCount, 4);
    PlayerController::thisPosition.z = 20.0f;  // exactly 200 ahead is near enough
    gen->CreateNewObstacle();
    EXPECT_EQ(gen->ObjCount, 5);
    EXPECT_FLOAT_EQ(gen->Obstacle->transform().position().z, 220.0f);
}

TEST_F(ObstacleGeneratorTest, TheNinthGroupDestroysTheFirst) {
    std::vector<Handle<GameObject>> made;
    for (int i = 0; i < 9; ++i) {
        gen->CreateNewObstacle();
        made.push_back(gen->Obstacle);
        // Brings the runner up to the cursor, so that the distance limit does not refuse the next
        // request and only the limit on living groups is tested.
        PlayerController::thisPosition.z = Cursor();
        // A destroyed group is gone only when the frame ends, so the handles are checked after it.
        Frames(1);
        EXPECT_LE(gen->AllObjects.size(), ObstacleGenerator::kMaxAlive);
        // The eighth group still fits, so nothing may have been destroyed yet.
        if (i == 7) {
            for (const auto& h : made) EXPECT_TRUE(h);
        }
    }
    EXPECT_EQ(gen->ObjCount, 9);
    EXPECT_FALSE(made[0]);
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_TRUE(made[i]) << "group " << i + 1;
    ASSERT_EQ(gen->AllObjects.size(), 8u);
    EXPECT_EQ(gen->AllObjects.front(), made[1]);
    EXPECT_EQ(gen->AllObjects.back(), made[8]);
}

TEST_F(ObstacleGeneratorTest, NothingIsMadeWhileTheRunnerIsDeadOrTheRunIsPaused) {
    struct Case {
        const char* name;
        bool dead;
        bool paused;
    };
    // One condition is set at a time, so each has to refuse the request by itself.
    const Case cases[] = {{"runner dead", true, false}, {"run paused", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController::isPlayerDead = c.dead;
        gc->isGamePaused = c.paused;
        gen->CreateNewObstacle();
        EXPECT_EQ(gen->ObjCount, 0);
        EXPECT_FALSE(gen->Obstacle);
        // A refused request must not use up the first placement either, so the cursor stays at the
        // origin.
        EXPECT_EQ(Cursor(), 0.0f);
    }
}

TEST_F(ObstacleGeneratorTest, AfterAFlightGroupsResumeSecondStartDistanceAheadOfTheLanding) {
    for (int i = 0; i < 3; ++i) gen->CreateNewObstacle();
    PlayerController::thisPosition.z = 900.0f;  // landed far beyond the last group
    gen->resetObstacles();
    // 900 + 80 = 980. The landing point alone decides this; the groups made before at 160, 200 and
    // 240 play no part, and the next group stands on the cursor itself.
    EXPECT_EQ(gen->transform().position(), Vector3(0.0f, 0.0f, 980.0f));
    gen->CreateNewObstacle();
    EXPECT_FLOAT_EQ(gen->Obstacle->transform().position().z, 980.0f);
    PlayerController::thisPosition.z = 950.0f;  // landed short of the cursor: it moves back
    gen->resetObstacles();
    EXPECT_FLOAT_EQ(Cursor(), 1030.0f);
}

TEST_F(ObstacleGeneratorTest, AnEndObjectDecidesWhereTheNextGroupGoes) {
    GameObject* end = GameObject::Create("GroupsEnd");
    end->transform().SetPosition(Vector3(3.0f, 0.0f, 500.0f));
    gen->EndObject = end;
    gen->CreateNewObstacle();
    // The end object does not affect the group being made, which still stands at 100 + 60. It sets
    // the cursor for the one after, at 500 + 40 = 540, and its x of 3 is dropped.
    EXPECT_FLOAT_EQ(gen->Obstacle->transform().position().z, 160.0f);
    EXPECT_EQ(gen->transform().position(), Vector3(0.0f, 0.0f, 540.0f));
}

TEST_F(ObstacleGeneratorTest, AnEmptyFolderMakesNothing) {
    GameObject* go = GameObject::Create("Other");
    auto& empty = go->AddComponent<ObstacleGenerator>();
    // Read before the first frame and before the name is replaced, so this checks the default.
    EXPECT_EQ(empty.floderName, "EndTest");
    empty.floderName = "TestLayout/NoSuchFolder";
    Frames(1);
    EXPECT_TRUE(empty.obstaclesGroup.empty());
    empty.CreateNewObstacle();
    EXPECT_EQ(empty.ObjCount, 0);
    EXPECT_TRUE(empty.AllObjects.empty());
}

TEST_F(ObstacleGeneratorTest, TheRunControllersTimerAsksForGroupsUnlessObstaclesAreStopped) {
    gc->obstacleGen = gen;
    gc->stopObsticalIns = true;
    // Called directly instead of waiting for the timer, so the stop flag is the only thing that
    // differs between the two calls.
    gc->GenerateObstacles();
    EXPECT_EQ(gen->ObjCount, 0);
    gc->stopObsticalIns = false;
    gc->GenerateObstacles();
    EXPECT_EQ(gen->ObjCount, 1);
}

}  // namespace
}  // namespace lanehop::test
