// The lane checker proves track layouts passable with the runner's real moves: hand-made layouts show
// it passes what a runner can do and catches what it cannot; the tool itself checks the real track.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "LaneChecker.h"
#include "RunnerTuning.h"
#include "content/Content.h"
#include "content/ObstacleCatalogue.h"
#include "content/TrackFurnisher.h"
#include "core/GameData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using K = TrackObstacle;

struct Row {
    float d;
    std::array<K, 3> lanes;
};

struct LayoutCase {
    const char* name;
    std::vector<Row> rows;
    bool passable;
    float firstBadRow;  // where the runner gets stuck when it is not passable
};

constexpr float kFixtureLength = 80.0f;

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// A stretch of flat road with the rows placed straight, without a group that would thin them out.
void BuildFixture(GameObject& root, const std::vector<Row>& rows) {
    GameObject* ground = GameObject::Create("Ground", &root.transform());
    ground->tag = "Way";
    auto& box = ground->AddComponent<BoxCollider>();
    box.setSize(Vector3(14.0f, 1.0f, kFixtureLength));
    box.setCenter(Vector3(0.0f, -0.5f, kFixtureLength * 0.5f));
    for (const Row& r : rows) {
        for (int l = 0; l < 3; ++l) {
            if (r.lanes[l] == K::None) continue;
            GameObject* o = GameObject::Create(ObstacleCatalogue::Name(r.lanes[l]), &root.transform());
            o->transform().SetLocalPosition(Vector3(TrackFurnisher::LaneX(l), 0.0f, r.d));
            // Turned as in a laid block, so a mover drives at the runner.
            if (ObstacleCatalogue::IsMoving(r.lanes[l]))
                o->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
            ObstacleCatalogue::Build(r.lanes[l], *o);
        }
    }
}

class LanecheckFixtures : public EngineFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Content::RegisterAll();
        std::string error;
        tuning = RunnerTuning::FromGameScene(error);
        ASSERT_EQ(error, "");
        LaneChecker::PrepareWorld();
    }
    void TearDown() override {
        World::DestroyAll();
        PhysicsWorld::Uninstall();
        Physics::ResetLayerCollisions();
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
        Time::timeScale = 1.0f;
    }

    RunnerTuning tuning;
};

TEST_P(LanecheckFixtures, PassesWhatTheRunnerCanDoAndNothingElse) {
    const LayoutCase& c = GetParam();
    const std::string path = std::string("LanecheckFixtures/") + c.name;
    const std::vector<Row> rows = c.rows;
    if (!PrefabRegistry::Find(path)) {
        PrefabRegistry::Register(path, [rows](GameObject& root) { BuildFixture(root, rows); });
    }
    LaneChecker checker(tuning);
    const LaneChecker::TemplateReport report = checker.Check(*PrefabRegistry::Find(path), 3, 1);
    EXPECT_EQ(report.layouts, 1);
    if (c.passable) {
        EXPECT_TRUE(report.failing.empty()) << report.failing.front().failures.front().ahead;
        return;
    }
    ASSERT_EQ(report.failing.size(), 1u);
    EXPECT_EQ(report.failing[0].fillings, 3);
    for (const LaneChecker::Failure& f : report.failing[0].failures) {
        // Stuck in front of the row that cannot be passed, and the report names it.
        EXPECT_LE(f.stuckAt, c.firstBadRow + 1.0f) << f.ahead;
        EXPECT_NE(f.ahead.find("d " + std::to_string(static_cast<int>(c.firstBadRow))), std::string::npos)
            << f.ahead;
    }
}

const LayoutCase kLayouts[] = {
    {"OneWall", {{20.0f, {K::Blocker, K::None, K::None}}}, true, 0.0f},
    {"TwoWallsMiddleOpen", {{20.0f, {K::Blocker, K::None, K::Blocker}}}, true, 0.0f},
    {"TrainsBesideAnOpenLane", {{30.0f, {K::Train, K::Train, K::None}}}, true, 0.0f},
    {"HurdlesInEveryLane", {{20.0f, {K::Hurdle, K::Hurdle, K::Hurdle}}}, true, 0.0f},
    {"BarsInEveryLane", {{20.0f, {K::HighBar, K::HighBar, K::HighBar}}}, true, 0.0f},
    {"HurdleThenBarWithRoom",
     {{20.0f, {K::Hurdle, K::Hurdle, K::Hurdle}}, {50.0f, {K::HighBar, K::HighBar, K::HighBar}}},
     true,
     0.0f},
    {"ThreeWalls", {{20.0f, {K::Blocker, K::Blocker, K::Blocker}}}, false, 19.0f},
    // A cart meets the runner at a row of a bar and a wall: the way on is a roll two lanes over.
    {"CartBesideBarAndWall",
     {{14.0f, {K::HighBar, K::Blocker, K::None}}, {30.0f, {K::None, K::None, K::Cart}}},
     false,
     13.0f},
    {"CartBesideBarWithTheMiddleOpen",
     {{14.0f, {K::HighBar, K::None, K::None}}, {30.0f, {K::None, K::None, K::Cart}}},
     true,
     0.0f},
    // Even the earliest jump over the hurdle lands too late to be rolling under the bar.
    {"HurdleThenBarTooClose",
     {{20.0f, {K::Hurdle, K::Hurdle, K::Hurdle}}, {24.0f, {K::HighBar, K::HighBar, K::HighBar}}},
     false,
     23.0f},
};

INSTANTIATE_TEST_SUITE_P(Layouts, LanecheckFixtures, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun RunTool(const std::string& args) {
    ToolRun r;
    FILE* pipe = popen((std::string(LANEHOP_LANECHECK) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) r.out += buf;
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(LanecheckTool, EveryTrackTemplatePasses) {
    const ToolRun r = RunTool("--fillings 50");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("ok   Blocks/World1/Block1 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ok   EndTest/Group1 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("x 50 fillings"), std::string::npos) << r.out;
}

TEST(LanecheckTool, ChecksOneTemplateAndRefusesBadArguments) {
    const ToolRun one = RunTool("--fillings 2 --template EndTest/Group3");
    EXPECT_EQ(one.status, 0) << one.out;
    EXPECT_NE(one.out.find("1 templates x 2 fillings"), std::string::npos) << one.out;
    EXPECT_EQ(one.out.find("Blocks/"), std::string::npos) << one.out;

    const ToolRun help = RunTool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--fillings N"), std::string::npos) << help.out;

    for (const char* bad :
         {"--template Blocks/World9/Nothing", "--fillings 0", "--fillings", "--frobnicate"}) {
        EXPECT_EQ(RunTool(bad).status, 2) << bad;
    }
}

}  // namespace
}  // namespace lanehop::test
