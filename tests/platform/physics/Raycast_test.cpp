/*
 * Checks ray queries by placing colliders at known spots and comparing what Physics returns with
 * distances worked out by hand or with a plain test of each box. The small tests fix the rules for
 * masks, triggers, reach, order and rays that start inside a shape. The larger ones move, resize,
 * switch and destroy colliders between queries, because the world keeps colliders in a grid that
 * has to follow such changes before the next ray. One test also counts how often colliders are
 * measured again, so that following them stays cheap. The last turns screen pixels into rays.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Gives each test an installed physics world and the default layer rules, and checks afterwards
// that no collider stayed registered.
class RaycastTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
    }
    // The base tear-down goes first, since the count can only be zero once the scene's objects are
    // gone. A collider left over here would turn up in the rays of a later test.
    void TearDown() override {
        EngineFixture::TearDown();
        EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
    }
    // The box is centred on the object's position, so it reaches half its size to each side: at z
    // 5 with size 1 it spans 4.5 to 5.5. The distances in the tests follow from this.
    static BoxCollider& Box(const std::string& name, const Vector3& center, const Vector3& size,
                            int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(center);
        go->layer = layer;
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize(size);
        return box;
    }
    // A miss reads as "-", which the tables use as their expected name for no hit.
    static std::string NameOf(const RaycastHit& hit) {
        return hit.collider ? hit.collider->gameObject().name : std::string("-");
    }
};

TEST_F(RaycastTest, NearestHitAlongTheRayWithMaskAndTriggers) {
    Box("A", {0, 1, 5}, {1, 1, 1});
    Box("Trig", {0, 1, 10}, {1, 1, 1}).isTrigger = true;
    Box("Hidden", {0, 1, 15}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
    Box("Far", {0, 1, 30}, {1, 1, 1}, 5);
    struct Case {
        const char* name;
        float fromZ;
        float maxDistance;
        std::uint32_t mask;
        const char* expected;
        float distance;
    };
    const std::uint32_t all = Physics::AllLayers;
    const std::uint32_t def = Physics::DefaultRaycastLayers;
    // Box fronts lie half a unit before their centres, so from z 7 the trigger at 10 is 2.5 away,
    // and from 12 the box at 30 is 17.5 away. The reach is inclusive: 4.5 just touches A, 4.4
    // doesn't. From 31 all boxes lie behind the ray, so even an endless one finds nothing.
    const Case cases[] = {
        {"nearest of several", 0, 100, def, "A", 4.5f},
        {"starts inside a box: distance 0", 5.2f, 100, def, "A", 0.0f},
        {"hits a trigger", 7, 100, def, "Trig", 2.5f},
        {"passes layer 2 by default", 12, 100, def, "Far", 17.5f},
        {"layer 2 with every layer", 12, 100, all, "Hidden", 2.5f},
        {"only layer 5 passes the others", 0, 100, 1u << 5, "Far", 29.5f},
        {"too short", 0, 4.4f, def, "-", 0.0f},
        {"exactly long enough", 0, 4.5f, def, "A", 4.5f},
        {"infinite", 31, Physics::Infinity, def, "-", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // The direction has length 3 on purpose. Distances must still come out in world units, 4.5
        // and not 1.5 for the first row.
        const bool any = Physics::Raycast({0, 1, c.fromZ}, {0, 0, 3}, c.maxDistance, hit, c.mask);
        EXPECT_EQ(any, std::string(c.expected) != "-");
        EXPECT_EQ(NameOf(hit), c.expected);
        if (!any) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.fromZ + c.distance, 1e-4f);
        EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
        // The normal faces back along the ray, and this holds as well for the row that starts
        // inside the box with distance 0.
        EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);
    }
}

TEST_F(RaycastTest, RaysSkipDisabledAndInactiveColliders) {
    BoxCollider& off = Box("Off", {0, 1, 5}, {1, 1, 1});
    BoxCollider& hidden = Box("HiddenObject", {0, 1, 6}, {1, 1, 1});
    Box("Back", {0, 1, 7}, {1, 1, 1});
    // One box is out through its component, the other through its object; either way the ray must
    // go on to the box behind them.
    off.setEnabled(false);
    hidden.gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(NameOf(hit), "Back");
    off.setEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(NameOf(hit), "Off");
}

TEST_F(RaycastTest, ACapsuleIsHitFromOutsideOnly) {
    GameObject* runner = GameObject::Create("Runner");
    runner->AddComponent<CharacterController>().setCenter({0, 1, 0});
    Box("Wall", {5, 1, 0}, {1, 2, 1});
    RaycastHit hit;
    // The capsule's side is met at x -0.5, which is 4.5 from the start at -5.
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(NameOf(hit), "Runner");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // This ray starts at the capsule's centre and must pass out of it to the wall. A box behaves
    // differently: a ray that starts inside one reports it at distance 0.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(NameOf(hit), "Wall");
    ASSERT_TRUE(Physics::Raycast({0, 4, 0}, {0, -1, 0}, 20, hit));  // onto the top cap
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    Box("C", {0, 1, 9}, {1, 1, 1});
    Box("A", {0, 1, 3}, {1, 1, 1});
    Box("B", {0, 1, 6}, {1, 1, 1}).isTrigger = true;
    Box("Skipped", {0, 1, 7}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
    std::vector<RaycastHit> hits;
    // The boxes were created as C, A, B, so the order A, B, C comes from sorting by distance.
    // Triggers count as hits, and the layer that rays ignore by default is left out here too.
    ASSERT_EQ(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 50, hits), 3);
    EXPECT_EQ(NameOf(hits[0]), "A");
    EXPECT_EQ(NameOf(hits[1]), "B");
    EXPECT_EQ(NameOf(hits[2]), "C");
    // A's front is at 2.5 and B's at 5.5, so a reach of 5 takes in only A.
    EXPECT_EQ(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 5, hits), 1);
}

// Rays along one line at several heights (a lane read at ankle, chest and head height), and rays of
// lanes in one column of cells, meet the colliders of one walk of the grid; whatever moves a collider
// into, out of or across its cells between two of them must be seen by the next, as a test of every
// box finds.
TEST_F(RaycastTest, RaysAlongOneLineSeeEveryChangeOfTheTrackBetweenThem) {
    std::vector<BoxCollider*> boxes;
    // The boxes stand 3.5 apart in z while their x runs through 0, 0.3 and 0.6. Each spans heights
    // 0 to 2, so the three ray heights should meet the same boxes.
    for (int i = 0; i < 12; ++i) {
        boxes.push_back(&Box("b" + std::to_string(i), {0.3f * (i % 3), 1, 3.0f + 3.5f * i}, {1, 2, 1}));
    }
    BoxCollider& far = Box("far", {0, 1, 400}, {1, 2, 1});
    boxes.push_back(&far);
    // At z 44.5 the slanted ray from x 3.5 has drifted to about 4.39, inside this box's 4.3 to
    // 4.7; the straight one stays at 3.5 and passes by.
    boxes.push_back(&Box("aside", {4.5f, 1, 45}, {0.4f, 2, 1}));  // met by the slanted ray from x 3.5 only
    // The reference answer, found without the grid. RayBox looks only at the bounds it is given,
    // so switched-off boxes have to be filtered out here.
    const auto expected = [&](const Vector3& o, const Vector3& d) {
        std::vector<std::pair<float, std::string>> found;
        for (const BoxCollider* b : boxes) {
            float t = 0.0f;
            Vector3 n(0.0f);
            if (b->isActiveAndEnabled() && ShapeQueries::RayBox(o, d, 60, b->bounds(), t, n))
                found.emplace_back(t, b->gameObject().name);
        }
        // Sorts by distance and then by name, the order in which RaycastAll's hits must come out
        // to compare equal.
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (const auto& f : found) names.push_back(f.second);
        return names;
    };
    const auto seen = [&](const Vector3& o, const Vector3& d) {
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(o, d, 60, hits);
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) {
            names.push_back(NameOf(h));
            const Aabb now = h.collider->bounds();
            EXPECT_TRUE(h.colliderBounds.min == now.min && h.colliderBounds.max == now.max)
                << NameOf(h) << ": a hit carries its collider's box as it stands";
        }
        return names;
    };
    // The changes build on one another: each starts from the track the former ones left, so their
    // order matters. The box switched on was switched off one row earlier, and the far box leaves
    // the place it took in the second row.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"a far box moves onto the line",
         [&] {
             far.transform().SetPosition({0, 1, 20.2f});
         }},
        {"a box moves across cells",
         [&] {
             boxes[2]->transform().SetPosition({0, 1, 33});
         }},
        {"a box moves off the line",
         [&] {
             boxes[5]->transform().SetPosition({9, 1, 22});
         }},
        {"a box grows into more cells",
         [&] {
             boxes[7]->setSize({1, 2, 9});
         }},
        {"a box is switched off", [&] { boxes[3]->setEnabled(false); }},
        {"a box is switched on", [&] { boxes[3]->setEnabled(true); }},
        {"a box is added",
         [&] {
             // Growing the vector moves only pointers; `far` refers to the collider itself and
             // stays valid.
             boxes.push_back(&Box("new", {0, 1, 11.7f}, {1, 2, 1}));
         }},
        {"the far box leaves again",
         [&] {
             far.transform().SetPosition({0, 1, 400});
         }},
    };
    for (const auto& c : changes) {
        c.change();
        // Lanes side by side may share a column of cells, or not; a slanted ray crosses columns.
        const Vector3 slant = glm::normalize(Vector3(0.02f, 0, 1));
        // After each change 24 rays are cast: two directions from four x positions at three
        // heights. Straight ahead, x 0.45 meets boxes of all three offsets, -0.3 only those
        // centred on 0, since the next ones begin at -0.2, and 3.5 meets nothing.
        for (const Vector3& d : {Vector3(0, 0, 1), slant}) {
            for (const float x : {0.1f, 3.5f, 0.45f, -0.3f}) {
                for (const float y : {0.25f, 1.0f, 1.6f}) {
                    const Vector3 o(x, y, 0.0f);
                    EXPECT_EQ(seen(o, d), expected(o, d)) << c.what << ", ray at x " << x << " and height "
                                                          << y << (d == slant ? ", slanted" : "");
                }
            }
        }
    }
}

TEST_F(RaycastTest, MovedAndResizedCollidersAreSeenByTheNextRay) {
    BoxCollider& box = Box("Box", {0, 1, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 50, hit));
    box.transform().SetPosition({0, 1, 6});  // within its cells
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 50, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // The box at 6 now reaches 2.5 forward, so its front moves from 5.5 to 3.5 although its
    // transform hasn't changed.
    box.setSize({1, 1, 5});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 50, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    box.transform().SetPosition({0, 1, 306});  // far away, and seen there by the very next ray
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 50));
    ASSERT_TRUE(Physics::Raycast({0, 1, 300}, {0, 0, 1}, 50, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    // A collider that keeps moving is followed between steps too.
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        box.transform().SetPosition({0, 1, 306.0f + 40.0f * i});
        // The ray starts 6 before the box's new centre and beyond the end of its former place: for
        // i = 1 it starts at 340, while the old box ended at 308.5. A world still holding the old
        // place would therefore miss.
        ASSERT_TRUE(Physics::Raycast({0, 1, 300.0f + 40.0f * i}, {0, 0, 1}, 50, hit)) << i;
        EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    }
}

// Transforms tell the world of their moves: a moved box is found at its new place by the next query,
// also when it moved with its parent, and boxes that stay put are never measured again.
TEST_F(RaycastTest, OnlyMovedCollidersAreMeasuredAgainAndAtOnce) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // These stand aside at x 10 and don't move; they are there to drive the count up if the world
    // measured more than what moved.
    for (int i = 0; i < 200; ++i) Box("still" + std::to_string(i), {10, 1, 4.0f * i}, {1, 1, 1});
    BoxCollider& mover = Box("mover", {0, 1, 5}, {1, 1, 1});
    GameObject* carrier = GameObject::Create("carrier");
    BoxCollider& riderA = Box("riderA", {-3, 1, 5}, {1, 1, 1});
    BoxCollider& riderB = Box("riderB", {3, 1, 5}, {1, 1, 1});
    riderA.transform().SetParent(&carrier->transform());
    riderB.transform().SetParent(&carrier->transform());
    // Lets the placing and parenting above settle in a frame before the counting starts.
    Frames(1);
    RaycastHit hit;
    const struct {
        const char* name;
        std::function<void()> move;
        // How much movesMeasured must grow over the move, the ray and three more frames together.
        std::uint64_t measured;
        Vector3 rayFrom;  // straight ahead along +z from here finds the moved box
        const char* found;
    } cases[] = {
        {"nothing moves", [] {}, 0, {0, 1, 0}, "mover"},
        {"one box moves",
         [&] {
             mover.transform().SetPosition({0, 1, 60});
         },
         1,
         {0, 1, 50},
         "mover"},
        {"moved three times between queries",
         [&] {
             // A move only marks the box, and the next query measures it where it stands by then,
             // so three moves cost one measurement. From z 85 the places at 70 and 80 are already
             // behind the ray.
             for (float z : {70.0f, 80.0f, 90.0f}) mover.transform().SetPosition({0, 1, z});
         },
         1,
         {0, 1, 85},
         "mover"},
        {"a parent carries two boxes",
         [&] {
             // The riders' own transforms aren't touched, yet both boxes move with the parent,
             // hence a count of 2.
             carrier->transform().SetPosition({0, 0, 200});
         },
         2,
         {-3, 1, 200},
         "riderA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = world.movesMeasured();
        c.move();
        ASSERT_TRUE(Physics::Raycast(c.rayFrom, {0, 0, 1}, 20, hit));
        EXPECT_EQ(NameOf(hit), c.found);
        // Further frames without a move must add nothing; measuring again in each step would show
        // in the difference below.
        Frames(3);
        EXPECT_EQ(world.movesMeasured() - before, c.measured);
    }
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20)) << "nothing is left at the mover's first place";
    EXPECT_FALSE(Physics::Raycast({-3, 1, 0}, {0, 0, 1}, 20)) << "nor at the riders'";
}

// Several colliders on one transform move together, also after some of them went away.
TEST_F(RaycastTest, CollidersSharingATransformAllFollowItsMoves) {
    BoxCollider& left = Box("pair", {0, 1, 5}, {1, 1, 1});
    GameObject& pair = left.gameObject();
    // The centres are offsets from the shared transform, so the three boxes lie at x -3, 0 and 3
    // and each can be tested by a ray of its own.
    left.setCenter({-3, 0, 0});
    auto& middle = pair.AddComponent<BoxCollider>();
    auto& right = pair.AddComponent<BoxCollider>();
    right.setCenter({3, 0, 0});
    Frames(1);
    // Takes away the box added between the other two, after which both of those must still be told
    // of the transform's moves. The frame that follows carries the destruction out.
    Object::Destroy(&middle);
    Frames(1);
    pair.transform().SetPosition({0, 1, 100});
    for (float x : {-3.0f, 3.0f}) {
        SCOPED_TRACE(x);
        // The old place must be empty as well as the new one filled: a ray from 0 reaches 20 and
        // so sees z 5 but not 100.
        EXPECT_FALSE(Physics::Raycast({x, 1, 0}, {0, 0, 1}, 20));
        EXPECT_TRUE(Physics::Raycast({x, 1, 90}, {0, 0, 1}, 20));
    }
    Object::Destroy(&right);
    Frames(1);
    // With only the first box left, the move must still reach it, and the destroyed one must not
    // come back at the new place.
    pair.transform().SetPosition({0, 1, 200});
    EXPECT_TRUE(Physics::Raycast({-3, 1, 190}, {0, 0, 1}, 20));
    EXPECT_FALSE(Physics::Raycast({3, 1, 190}, {0, 0, 1}, 20));
}

// The grid walk must find exactly what testing every box would find, in every direction.
TEST_F(RaycastTest, AgreesWithTestingEveryBoxOnALongTrack) {
    // The fixed seed makes each run build the same track and rays, so the ray number in a failure
    // message can be looked at again.
    Random::InitState(7);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 3000; ++i) {
        const float lane = -2.0f + 2.0f * static_cast<float>(Random::Range(0, 3));
        const Vector3 c(lane + Random::Range(-0.5f, 0.5f), Random::Range(0.0f, 3.0f),
                        Random::Range(0.0f, 6000.0f));
        const Vector3 s(Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f), Random::Range(0.2f, 12.0f));
        boxes.push_back(&Box("b" + std::to_string(i), c, s));
    }
    boxes.push_back(&Box("ground", {0, -0.5f, 3000}, {10, 1, 6000}));  // spans too many cells for the grid
    for (int r = 0; r < 400; ++r) {
        const Vector3 o(Random::Range(-6.0f, 6.0f), Random::Range(-1.0f, 4.0f),
                        Random::Range(-10.0f, 6010.0f));
        Vector3 d(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // Every fourth ray runs straight along the track, forwards when r divides by 8 and
        // backwards otherwise. Such a ray stays in one column of cells, a case that random
        // directions would hardly ever produce.
        if (r % 4 == 0) d = Vector3(0, 0, r % 8 == 0 ? 1.0f : -1.0f);  // straight along the track
        if (r % 4 == 1) d.y = 0.0f;
        // With a unit direction, RayBox's t is a length and can be compared with hit.distance.
        d = glm::normalize(d);
        const float maxDistance = r % 3 == 0 ? Physics::Infinity : Random::Range(1.0f, 200.0f);
        float best = std::numeric_limits<float>::infinity();
        const BoxCollider* expected = nullptr;
        for (const BoxCollider* b : boxes) {
            float t = 0.0f;
            Vector3 n(0.0f);
            if (ShapeQueries::RayBox(o, d, maxDistance, b->bounds(), t, n) && t < best) {
                best = t;
                expected = b;
            }
        }
        RaycastHit hit;
        const bool any = Physics::Raycast(o, d, maxDistance, hit);
        ASSERT_EQ(any, expected != nullptr) << "ray " << r;
        if (any) {
            // Only the distance is compared, not the box: a ray that starts inside several
            // overlapping boxes meets all of them at 0, and either answer is right.
            ASSERT_NEAR(hit.distance, best, 1e-3f) << "ray " << r;
        }
    }
}

TEST_F(RaycastTest, ScreenPointToRayGoesThroughThePixel) {
    const float w = 540;
    const float h = 960;
    const float fov = 60;
    struct Case {
        Vector2 pixel;
        Vector3 yawPitch;
        Vector3 expected;
    };
    // The field of view is vertical, so the top edge lies 30 degrees up, a slope of about 0.577.
    // Sideways the slope shrinks with the screen's shape: 0.577 * 540 / 960 is about 0.325. Pixel
    // y counts upwards, since 960 gives the upward ray.
    const float t = std::tan(30.0f * Mathf::Deg2Rad);
    const Case cases[] = {
        {{270, 480}, {0, 0, 0}, {0, 0, 1}},
        {{270, 960}, {0, 0, 0}, glm::normalize(Vector3(0, t, 1))},
        {{0, 480}, {0, 0, 0}, glm::normalize(Vector3(-t * w / h, 0, 1))},
        {{270, 480}, {0, 90, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Ray ray = Physics::ScreenPointToRay(c.pixel, {1, 2, 3}, Quat::Euler(c.yawPitch), fov, w, h);
        EXPECT_NEAR(glm::length(ray.direction - c.expected), 0.0f, 1e-4f);
        EXPECT_EQ(ray.origin, Vector3(1, 2, 3));
    }
}

}  // namespace
}  // namespace lanehop::test
