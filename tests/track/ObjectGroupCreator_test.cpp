// Obstacle groups filled from a small catalogue: lane placement, the blocker rule and the end marker.
#include "track/ObjectGroupCreator.h"

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"
#include "track/ObjectContainer.h"
#include "track/obstacleWeight.h"

namespace lanehop::test {
namespace {

// Catalogue indices of the test templates.
constexpr float kEmpty = 0, kRock = 1, kHurdle = 2, kWall = 3, kBarrier = 4;

// Every test gets a five-entry catalogue and lanes at x -3, 0 and 3. A group fills itself in its
// first frame, so its fields have to be set between AddComponent and the next Frames call; changes
// made later come too late for the fill.
class ObjectGroupCreatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalogue = &GameObject::Create("ObjectContainer")->AddComponent<ObjectContainer>();
        // The order must match the index constants above, because rows name templates by position.
        // Index 0 means an empty lane, so NeverPlaced must not turn up in a group. The names
        // matter too: RockBlocker and BLOCKER_Wall count as blockers whatever their case, the
        // hurdle and the barrier do not.
        catalogue->AllObjects = {Template("NeverPlaced"), Template("RockBlocker"), Template("LowHurdle"),
                                 Template("BLOCKER_Wall"), Template("RollBarrier")};
        catalogue->lanePositions = Vector3(-3.0f, 0.0f, 3.0f);
        // Lets the catalogue start before any group looks for it.
        Frames(1);
    }
    static const Prefab* Template(const std::string& name) {
        const std::string path = "TestLayout/Obstacles/" + name;
        // SetUp asks for the same paths before every test, so a path that is already registered is
        // returned instead of being registered twice.
        if (const Prefab* p = PrefabRegistry::Find(path)) return p;
        return &PrefabRegistry::Register(path, [](GameObject& r) {
            r.tag = "Obstacle";
            r.AddComponent<obstacleWeight>();
        });
    }
    // A fixed group with one row per entry, filled at its start in the next frame.
    ObjectGroupCreator& Group(std::vector<Vector4> rows, std::vector<Vector3> offsets, bool withEnd = true) {
        GameObject* go = GameObject::Create("Group");
        auto& g = go->AddComponent<ObjectGroupCreator>();
        // Switches off the random fill, which would otherwise overwrite the rows and offsets given
        // here.
        g.isRandomized = false;
        g.Objects = std::move(rows);
        g.offSetZ = std::move(offsets);
        // The marker is a child of the group, so its local z is on the same scale as the lane
        // offsets.
        if (withEnd) g.End = &GameObject::Create("End", &go->transform())->transform();
        Frames(1);
        return g;
    }
    // Lane objects still standing under the group, by their local x.
    static std::vector<GameObject*> Placed(const ObjectGroupCreator& g) {
        std::vector<GameObject*> out;
        Transform& t = g.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            GameObject& c = t.GetChild(i)->gameObject();
            // A destroyed object can stay among the children until the frame ends, so it is left
            // out here. The marker is a child as well but no lane object.
            if (!c.IsDestroying() && c.name != "End") out.push_back(&c);
        }
        return out;
    }
    static int Blockers(const ObjectGroupCreator& g) {
        int n = 0;
        // Goes by the name of the placed copy, which carries a "(Clone)" suffix, so the name rule
        // has to hold for copies as well as for templates.
        for (GameObject* o : Placed(g)) n += ObjectGroupCreator::IsBlocker(o->name) ? 1 : 0;
        return n;
    }
    ObjectContainer* catalogue = nullptr;
};

TEST_F(ObjectGroupCreatorTest, ARowOfThreeBlockersKeepsExactlyTwoAndEachLaneOpensAsOften) {
    int opened[3] = {0, 0, 0};
    const int trials = 300;
    for (int i = 0; i < trials; ++i) {
        ObjectGroupCreator& g = Group({{kRock, kRock, kRock, 0}}, {{0, 0, 0}});
        Frames(1);  // the thinned blocker is gone at the end of the frame
        ASSERT_EQ(Placed(g).size(), 2u);
        EXPECT_EQ(Blockers(g), 2);
        // The count describes the row before thinning: 3 blockers found, 1 destroyed, 2 left
        // standing.
        EXPECT_EQ(g.blockerCount, 3);
        EXPECT_EQ(g.destroyedBlockerCount, 1);
        // The field of the destroyed lane reads as empty, so the first empty field gives the
        // opened lane as 0, 1 or 2. The sum checked next proves that no second lane is empty.
        const int open = !g.Lane1 ? 0 : !g.Lane2 ? 1 : 2;
        EXPECT_EQ((g.Lane1 ? 1 : 0) + (g.Lane2 ? 1 : 0) + (g.Lane3 ? 1 : 0), 2);
        ++opened[open];
        Object::Destroy(&g.gameObject());
    }
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane + 1));
        // A fair choice opens each lane about 100 times in 300, with a standard deviation near 8.
        // A margin of 40 is almost five deviations, so chance hardly ever fails the test, while a
        // lane chosen half the time would land near 150 and fail.
        EXPECT_GT(opened[lane], trials / 3 - 40);
        EXPECT_LT(opened[lane], trials / 3 + 40);
    }
}

TEST_F(ObjectGroupCreatorTest, OnlyThreeFullBlockersInARowAreThinned) {
    struct Case {
        const char* name;
        Vector4 row;
        // Objects standing after thinning, whereas blockersCounted is taken before it.
        int placed;
        int blockersCounted;
        int destroyed;
    };
    // Thinning needs a count of 3. Rock, wall, hurdle counts 2 and keeps all three objects; wall,
    // rock, wall counts 3, loses one and leaves two. Where an empty lane ends the count early the
    // total is below the real number of blockers, but such a row already has an open lane.
    const Case cases[] = {
        {"blocker, empty, blocker: the count stops at the empty lane", {kRock, kEmpty, kRock, 0}, 2, 1, 0},
        {"empty first: nothing is counted", {kEmpty, kRock, kWall, 0}, 2, 0, 0},
        {"two blockers and a hurdle", {kRock, kWall, kHurdle, 0}, 3, 2, 0},
        {"upper-case blocker names count", {kWall, kRock, kWall, 0}, 2, 3, 1},
        {"hurdles and barriers can be passed", {kHurdle, kBarrier, kHurdle, 0}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectGroupCreator& g = Group({c.row}, {{0, 0, 0}});
        Frames(1);
        EXPECT_EQ(static_cast<int>(Placed(g).size()), c.placed);
        EXPECT_EQ(g.blockerCount, c.blockersCounted);
        EXPECT_EQ(g.destroyedBlockerCount, c.destroyed);
        Object::Destroy(&g.gameObject());
        // Lets the destroyed group go before the next case builds its own.
        Frames(1);
    }
}

TEST_F(ObjectGroupCreatorTest, LaneObjectsStandAtTheirLaneHeightAndOffsetAndTurnWithTheGroup) {
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPositionAndRotation(Vector3(0, 0, 100), Quat::Euler(0, 180, 0));
    GameObject* go = GameObject::Create("Group", &block->transform());
    go->transform().SetLocalPosition(Vector3(0, 0, 20));
    auto& g = go->AddComponent<ObjectGroupCreator>();
    g.isRandomized = false;
    // The fourth component is the height shared by the whole row, while offSetZ holds one distance
    // per lane. The 7 below belongs to the empty middle lane and so shows up nowhere.
    g.Objects = {{kHurdle, kEmpty, kBarrier, 1.5f}};
    g.offSetZ = {{3, 7, 11}};
    Frames(1);
    ASSERT_TRUE(g.Lane1);
    EXPECT_FALSE(g.Lane2);
    ASSERT_TRUE(g.Lane3);
    EXPECT_EQ(g.Lane1->name, "LowHurdle(Clone)");
    EXPECT_EQ(g.Lane3->name, "RollBarrier(Clone)");
    EXPECT_EQ(g.Lane1->transform().parent(), &g.transform());
    // x comes from the catalogue's lane positions, y from the row's fourth component and z from
    // the lane's own offset.
    EXPECT_EQ(g.Lane1->transform().localPosition(), Vector3(-3.0f, 1.5f, 3.0f));
    EXPECT_EQ(g.Lane3->transform().localPosition(), Vector3(3.0f, 1.5f, 11.0f));
    // The block is turned half a turn: the group's +z runs toward world -z.
    const Vector3 world = g.Lane3->transform().position();
    // Lane 3 stands at (3, 1.5, 11) in the group, which is (3, 1.5, 31) in the block. The half
    // turn negates x and z, and the block's own 100 is added: world x is -3 and z is 100 - 31 =
    // 69.
    EXPECT_NEAR(world.x, -3.0f, 1e-4f);
    EXPECT_NEAR(world.z, 100.0f - 20.0f - 11.0f, 1e-4f);
    EXPECT_NEAR(glm::length(g.Lane3->transform().forward() - g.transform().forward()), 0.0f, 1e-4f);
    EXPECT_EQ(g.Lane3->tag, "Obstacle");
    EXPECT_NE(g.Lane3->GetComponent<obstacleWeight>(), nullptr);
    EXPECT_EQ(g.Lane3->GetComponent<obstacleWeight>()->weight, 1);
}

TEST_F(ObjectGroupCreatorTest, ConfiguredRowsArePlacedAsTheyStandAndStageEndsAtTheLastRow) {
    ObjectGroupCreator& g =
        Group({{kHurdle, kEmpty, kEmpty, 0}, {kRock, kRock, kRock, 2}, {kEmpty, kBarrier, kEmpty, 0}},
              {{1, 0, 0}, {4, 5, 6}, {0, 9, 0}});
    Frames(1);
    // Stage is a row index, so three rows end at 2.
    EXPECT_EQ(g.Stage, 2);
    EXPECT_EQ(Placed(g).size(), 4u);  // one, three thinned to two, one
    EXPECT_EQ(Blockers(g), 2);
    // The third row thins nothing, and the one blocker destroyed in the second row is still on the
    // count.
    EXPECT_EQ(g.destroyedBlockerCount, 1);
    // Lane fields hold the last row only.
    EXPECT_FALSE(g.Lane1);
    ASSERT_TRUE(g.Lane2);
    EXPECT_EQ(g.Lane2->transform().localPosition(), Vector3(0.0f, 0.0f, 9.0f));
    // Thinning removes a placed object and leaves the row data alone, so the row still names three
    // rocks.
    EXPECT_EQ(g.Objects[1], Vector4(kRock, kRock, kRock, 2));
}

TEST_F(ObjectGroupCreatorTest, EndStandsTenBeyondTheFarthestOffsetOfAllRowsAndNeverMovesBack) {
    struct Case {
        const char* name;
        std::vector<Vector3> offsets;
        Vector3 endAt;
        Vector3 expected;
    };
    // The target is the largest offset of all rows plus 10: 12 + 10 = 22 in the first case, and 14
    // + 10 = 24 in the second although a nearer row follows. A marker at 30 is already past 22, so
    // it keeps its x and y too.
    const Case cases[] = {
        {"farthest lane after a nearer one in the same row", {{5, 12, 0}}, {0, 0, 0}, {0, 0, 22}},
        {"farthest row first", {{0, 14, 3}, {2, 2, 2}}, {0, 0, 0}, {0, 0, 24}},
        {"farthest row last", {{1, 1, 1}, {0, 0, 8}}, {0, 0, 0}, {0, 0, 18}},
        {"already beyond: stays where it is", {{5, 12, 0}}, {1, 2, 30}, {1, 2, 30}},
        {"moved: x and y go to 0", {{6, 0, 0}}, {1, 2, 3}, {0, 0, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty rows place nothing but still move the marker.
        std::vector<Vector4> rows(c.offsets.size(), Vector4(kEmpty, kEmpty, kEmpty, 0));
        GameObject* go = GameObject::Create("Group");
        auto& g = go->AddComponent<ObjectGroupCreator>();
        g.isRandomized = false;
        g.Objects = rows;
        g.offSetZ = c.offsets;
        g.End = &GameObject::Create("End", &go->transform())->transform();
        // Set before the first frame, because the fill compares the target with where the marker
        // stands at that time.
        g.End->SetLocalPosition(c.endAt);
        Frames(1);
        EXPECT_TRUE(Placed(g).empty());
        EXPECT_EQ(g.End->localPosition(), c.expected);
        Object::Destroy(go);
        Frames(1);
    }
}

TEST_F(ObjectGroupCreatorTest, SceneDataFaultsAreLoggedAndTheGroupIsStillFilled) {
    // The log is shared, so the checks use the growth in the line count and not its absolute
    // value.
    const long before = Debug::LineCount();
    ObjectGroupCreator& noEnd =
        Group({{kHurdle, kEmpty, kEmpty, 0}, {kEmpty, kHurdle, kEmpty, 0}}, {{0, 0, 0}, {0, 0, 0}}, false);
    EXPECT_EQ(Placed(noEnd).size(), 2u);
    EXPECT_EQ(Debug::LineCount(), before + 2);  // once per row
    EXPECT_EQ(Debug::LastLine(), "ObjectGroupCreator of :Group: is dont have End");

    const long mid = Debug::LineCount();
    ObjectGroupCreator& shortOffsets =
        Group({{kHurdle, kEmpty, kEmpty, 0}, {kHurdle, kHurdle, kHurdle, 0}, {kBarrier, kEmpty, kEmpty, 0}},
              {{0, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(Debug::LineCount(), mid + 1);
    EXPECT_EQ(Debug::LastLine(), "ObjectGroupCreator of Group: is not equal:must be equal");
    EXPECT_EQ(Placed(shortOffsets).size(), 4u);  // rows 0 and 1 only
    // Three rows but only two sets of offsets: the third row is not built, so Stage stops at 1 and
    // 1 + 3 = 4 objects stand. Hurdles are not thinned.
    EXPECT_EQ(shortOffsets.Stage, 1);

    // 7 is past the five entries and -1 is below them. 0.9 must not be rounded up to 1, which
    // would place a RockBlocker.
    ObjectGroupCreator& outside = Group({{7, -1, 0.9f, 0}}, {{0, 0, 0}});
    EXPECT_TRUE(Placed(outside).empty());
}

TEST_F(ObjectGroupCreatorTest, RandomRowsDrawEveryCatalogueIndexAndOffsetsUpToFourteen) {
    const int size = static_cast<int>(catalogue->AllObjects.size());
    // 600 rows give 1800 draws, about 360 for each catalogue index and 120 for each offset, so a
    // value that never appears points to a wrong range and not to bad luck.
    const int rows = 600;
    std::vector<int> indexSeen(static_cast<std::size_t>(size), 0);
    std::vector<int> offsetSeen(ObjectGroupCreator::kOffsetRange, 0);
    GameObject* go = GameObject::Create("Group");
    auto& g = go->AddComponent<ObjectGroupCreator>();
    g.Objects.assign(rows, Vector4(kRock, kRock, kRock, 0.75f));
    // 99 lies outside the range drawn from, so an offset the random fill failed to replace is
    // caught by the upper bound below.
    g.offSetZ.assign(rows, Vector3(99.0f));
    g.End = &GameObject::Create("End", &go->transform())->transform();
    Frames(1);
    for (int r = 0; r < rows; ++r) {
        for (int lane = 0; lane < 3; ++lane) {
            const float index = g.Objects[static_cast<std::size_t>(r)][lane];
            const float offset = g.offSetZ[static_cast<std::size_t>(r)][lane];
            // Casting to int and back changes a fraction, so equality proves the draw is a whole
            // number.
            ASSERT_EQ(index, static_cast<float>(static_cast<int>(index)));
            ASSERT_GE(index, 0.0f);
            ASSERT_LT(index, static_cast<float>(size));
            ASSERT_EQ(offset, static_cast<float>(static_cast<int>(offset)));
            ASSERT_GE(offset, 0.0f);
            ASSERT_LT(offset, static_cast<float>(ObjectGroupCreator::kOffsetRange));
            ++indexSeen[static_cast<std::size_t>(index)];
            ++offsetSeen[static_cast<std::size_t>(offset)];
        }
        // Only the three lanes are drawn; the row's height has to come through unchanged.
        EXPECT_EQ(g.Objects[static_cast<std::size_t>(r)].w, 0.75f);
    }
    for (int i = 0; i < size; ++i) EXPECT_GT(indexSeen[static_cast<std::size_t>(i)], 0) << "index " << i;
    for (int o = 0; o < ObjectGroupCreator::kOffsetRange; ++o) {
        EXPECT_GT(offsetSeen[static_cast<std::size_t>(o)], 0) << "offset " << o;
    }
    // About one lane in (catalogue size) is empty.
    const double emptyShare = indexSeen[0] / (3.0 * rows);
    // One in five is 0.2, and with 1800 draws the standard deviation is about 0.01, so 0.04 leaves
    // room for chance.
    EXPECT_NEAR(emptyShare, 1.0 / size, 0.04);
    // With this many draws the largest offset, 14, is practically certain to occur, which puts the
    // marker at 14 + 10.
    EXPECT_EQ(g.End->localPosition().z, 24.0f);
}

TEST_F(ObjectGroupCreatorTest, RandomFillStartsAtTheConfiguredStage) {
    GameObject* go = GameObject::Create("Group");
    auto& g = go->AddComponent<ObjectGroupCreator>();
    g.Stage = 1;
    g.Objects = {{kHurdle, kHurdle, kHurdle, 0}, {kEmpty, kEmpty, kEmpty, 0}};
    // The 50 is a trap: had row 0 been built with it, the marker would stand at 60.
    g.offSetZ = {{50, 50, 50}, {0, 0, 0}};
    g.End = &GameObject::Create("End", &go->transform())->transform();
    Frames(1);
    EXPECT_EQ(g.Objects[0], Vector4(kHurdle, kHurdle, kHurdle, 0));
    // Row 1 can draw 14 at most, so the marker cannot pass 24.
    EXPECT_LT(g.End->localPosition().z, 25.0f);  // row 0 was never built
    EXPECT_EQ(g.Stage, 1);
}

TEST_F(ObjectGroupCreatorTest, WithoutACatalogueNothingIsPlaced) {
    Object::Destroy(&catalogue->gameObject());
    // The destroyed catalogue clears its static pointer by the end of this frame, and the group
    // must not start before that.
    Frames(1);
    ASSERT_EQ(ObjectContainer::Static, nullptr);
    GameObject* go = GameObject::Create("Group");
    auto& g = go->AddComponent<ObjectGroupCreator>();
    g.Objects = {{kRock, kRock, kRock, 0}};
    g.offSetZ = {{0, 0, 0}};
    Frames(1);
    EXPECT_TRUE(Placed(g).empty());
    // The random fill still runs, but with no catalogue to draw from each lane becomes 0, the
    // empty index, in place of the rock.
    EXPECT_EQ(g.Objects[0], Vector4(0, 0, 0, 0));
}

}  // namespace
}  // namespace lanehop::test
