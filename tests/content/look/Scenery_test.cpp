/*
 * Builds the scenery of every chapter's blocks, start area and house, and measures the renderers
 * that result: their bounds, mesh names, triangles and draw calls. The tests loop over kTracks and
 * share the helpers that gather the renderers below a root. Most roots stand at the origin, so
 * world bounds can be read as distances within the block. The last test instead lays blocks and a
 * camera as in a run and reads the render system's own counts.
 */
#include "content/look/Scenery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/look/ChapterLook.h"
#include "content/look/LookLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// One chapter's track: its blocks are numbered from 1 to blocks and each is length long in z. Only
// the difference of startBegin and startEnd is used, as the length of the start area; chapter 1
// gives 400 - 100 = 300.
struct ChapterTrack {
    int chapter;
    int blocks;
    float length;
    float startBegin, startEnd;
};

constexpr ChapterTrack kTracks[] = {
    {0, 14, 64.0f, 0.0f, 192.0f},
    {1, 10, 100.0f, 100.0f, 400.0f},
    {2, 10, 100.0f, 200.0f, 400.0f},
    {3, 11, 50.0f, 300.0f, 400.0f},
};

// Distinct mesh and material pairs one chapter may bring on screen (blocks, start area and house):
// each is one instanced draw call however many copies stand in view.
constexpr std::size_t kPairBudget = 30;
// Triangles per 100 units of track, before culling.
constexpr std::int64_t kTrianglesPer100 = 8000;
// A tree's crown may lean over the block's end into the next block, a building never.
constexpr float kOverhang = 4.0f;

// Ground is told from the other scenery by object name alone, so a ground piece under any other
// name is left out of the coverage checks.
bool IsGround(const MeshRenderer& r) {
    return r.gameObject().name == "Road" || r.gameObject().name == "Roadside" ||
           r.gameObject().name == "RoadLines";
}

std::vector<MeshRenderer*> Renderers(const GameObject& root) {
    std::vector<MeshRenderer*> out;
    root.GetComponentsInChildren<MeshRenderer>(out, true);
    return out;
}

std::int64_t Triangles(const GameObject& root) {
    std::int64_t n = 0;
    for (MeshRenderer* r : Renderers(root)) n += r->mesh->triangleCount();
    return n;
}

// What a block looks like: each renderer's mesh and rounded place.
std::vector<std::tuple<std::string, int, int, int>> Arrangement(const GameObject& root) {
    std::vector<std::tuple<std::string, int, int, int>> out;
    for (MeshRenderer* r : Renderers(root)) {
        // Places are kept in tenths of a unit, so x = 3.14 becomes 31. This absorbs float noise,
        // but two layouts that differ by less than a tenth can compare equal.
        const Vector3 p = r->transform().position() * 10.0f;
        out.emplace_back(r->mesh->name, static_cast<int>(std::lround(p.x)),
                         static_cast<int>(std::lround(p.y)), static_cast<int>(std::lround(p.z)));
    }
    // Sorting makes the result independent of the order in which the renderers were gathered.
    std::sort(out.begin(), out.end());
    return out;
}

class SceneryTest : public EngineFixture {
protected:
    // The root is left at the origin and belongs to the caller. Tests that walk the world or build
    // many blocks destroy it themselves.
    GameObject& Block(int chapter, int number, float length) {
        GameObject* root = GameObject::Create("Block");
        Scenery::DecorateBlock(*root, chapter, number, length);
        return *root;
    }
};

TEST_F(SceneryTest, EveryBlockIsRenderersOnlyAndLeavesTheLanesFree) {
    for (const ChapterTrack& t : kTracks) {
        for (int n = 1; n <= t.blocks; ++n) {
            SCOPED_TRACE("chapter " + std::to_string(t.chapter) + " block " + std::to_string(n));
            GameObject& root = Block(t.chapter, n, t.length);
            const auto renderers = Renderers(root);
            ASSERT_GT(renderers.size(), 20u);
            // This walks the whole world, not just the children of root, so the block must be the
            // only thing standing when it runs.
            World::ForEachObject([&](GameObject& go) {
                for (const auto& c : go.components()) {
                    EXPECT_TRUE(dynamic_cast<Transform*>(c.get()) || dynamic_cast<MeshRenderer*>(c.get()))
                        << go.name << " carries something other than visuals";
                }
            });
            for (MeshRenderer* r : renderers) {
                const Bounds& b = r->bounds();
                // The hundredth taken off lets a piece that ends exactly at the edge of the clear
                // strip count as beside the lanes.
                const float clear = Scenery::kClearHalfWidth - 0.01f;
                // An interval overlap test: a piece from x = -9 to x = 9 covers the lanes although
                // neither of its ends lies inside them.
                const bool overLanes = b.min().x < clear && b.max().x > -clear;
                if (overLanes) {
                    // The ground and its painted lines do cross the lanes, so flat pieces up to
                    // 0.02 high are allowed there.
                    EXPECT_LE(b.max().y, 0.02f) << r->gameObject().name << " stands on the road";
                }
                EXPECT_GE(b.min().z, -kOverhang) << r->gameObject().name;
                // With the overhang of 4, the pieces of a block 64 long must lie between z = -4
                // and z = 68.
                EXPECT_LE(b.max().z, t.length + kOverhang) << r->gameObject().name;
            }
            Object::Destroy(&root);
            // The frame lets the destruction finish, so that the next block's walk over the world
            // does not meet this one's objects.
            Frames(1);
        }
    }
}

TEST_F(SceneryTest, GroundCoversTheBlockEdgeToEdge) {
    for (const ChapterTrack& t : kTracks) {
        GameObject& root = Block(t.chapter, 1, t.length);
        // The starting values lie far outside the track, so a block without ground pieces fails
        // the checks below instead of passing by accident.
        float lo = 1e9f, hi = -1e9f, widest = 0.0f;
        for (MeshRenderer* r : Renderers(root)) {
            if (!IsGround(*r)) continue;
            lo = std::min(lo, r->bounds().min().z);
            hi = std::max(hi, r->bounds().max().z);
            widest = std::max(widest, r->bounds().max().x);
        }
        EXPECT_NEAR(lo, 0.0f, 0.01f) << "chapter " << t.chapter;
        EXPECT_NEAR(hi, t.length, 0.01f) << "chapter " << t.chapter;
        EXPECT_GT(widest, 60.0f) << "the ground reaches the far sides of the view";
    }
}

TEST_F(SceneryTest, EachBlockNumberHasItsOwnArrangementAndKeepsIt) {
    for (const ChapterTrack& t : kTracks) {
        std::set<std::vector<std::tuple<std::string, int, int, int>>> seen;
        for (int n = 1; n <= t.blocks; ++n) {
            // Both copies are built at the same place, so their arrangements can be compared
            // without allowing for an offset.
            GameObject& a = Block(t.chapter, n, t.length);
            GameObject& b = Block(t.chapter, n, t.length);
            const auto arrangement = Arrangement(a);
            EXPECT_EQ(arrangement, Arrangement(b)) << "the same block is built the same way every time";
            // The insertion reports false when an earlier block of this chapter already had the
            // same arrangement.
            EXPECT_TRUE(seen.insert(arrangement).second) << "chapter " << t.chapter << " block " << n;
            Object::Destroy(&a);
            Object::Destroy(&b);
            Frames(1);
        }
    }
}

TEST_F(SceneryTest, DecoratingLeavesTheGamesRandomSequenceAlone) {
    Random::InitState(42);
    // The first number after seeding with 42 is noted and the seed is set again. If decorating
    // drew even one number from the shared generator, the last line would get a later number of
    // the sequence.
    const std::uint32_t expected = Random::NextU32();
    Random::InitState(42);
    Block(0, 3, 64.0f);
    Block(2, 9, 100.0f);
    EXPECT_EQ(Random::NextU32(), expected);
}

TEST_F(SceneryTest, AlternateSetsLookDifferentFromTheMainSets) {
    for (const ChapterTrack& t : kTracks) {
        std::set<std::string> main, alternate;
        for (int n = 1; n <= t.blocks; ++n) {
            GameObject& root = Block(t.chapter, n, t.length);
            for (MeshRenderer* r : Renderers(root)) {
                (Scenery::IsAlternate(t.chapter, n) ? alternate : main).insert(r->mesh->name);
            }
        }
        ASSERT_FALSE(alternate.empty()) << "chapter " << t.chapter << " has an alternate set";
        std::vector<std::string> only;
        // The difference needs both ranges sorted, which std::set guarantees. It keeps the mesh
        // names that occur in alternate blocks and in no main block.
        std::set_difference(alternate.begin(), alternate.end(), main.begin(), main.end(),
                            std::back_inserter(only));
        EXPECT_FALSE(only.empty()) << "chapter " << t.chapter
                                   << " alternate blocks bring something of their own";
        // The blocks of one chapter pile up at the origin, which does no harm because only mesh
        // names are read. They are cleared before the next chapter.
        World::DestroyAll();
    }
}

TEST_F(SceneryTest, AChapterSharesAHandfulOfMeshAndMaterialPairs) {
    for (const ChapterTrack& t : kTracks) {
        // Pairs are told apart by address, so two equal meshes built separately count twice. The
        // blocks stay alive until the set has been counted, so the address of a freed mesh cannot
        // turn up again and hide a pair.
        std::set<std::pair<const Mesh*, const Material*>> pairs;
        std::int64_t triangles = 0;
        for (int n = 1; n <= t.blocks; ++n) {
            GameObject& root = Block(t.chapter, n, t.length);
            // This keeps the heaviest single block, not the sum over the chapter, because the
            // limit below is for one block's length.
            triangles = std::max(triangles, Triangles(root));
            for (MeshRenderer* r : Renderers(root)) pairs.emplace(r->mesh.get(), r->material());
        }
        GameObject* start = GameObject::Create("Start");
        Scenery::DecorateStartArea(*start, t.chapter, -30.0f, t.startEnd - t.startBegin);
        GameObject* house = GameObject::Create("House");
        Scenery::BuildHouse(*house, t.chapter);
        for (GameObject* root : {start, house}) {
            for (MeshRenderer* r : Renderers(*root)) pairs.emplace(r->mesh.get(), r->material());
        }
        RecordProperty("chapter" + std::to_string(t.chapter) + "_pairs", static_cast<int>(pairs.size()));
        RecordProperty("chapter" + std::to_string(t.chapter) + "_block_triangles",
                       static_cast<int>(triangles));
        EXPECT_LE(pairs.size(), kPairBudget) << "chapter " << t.chapter;
        // The limit follows the block length: 8000 * 64 / 100 = 5120 triangles for chapter 0 and
        // 4000 for the 50 long blocks of chapter 3.
        EXPECT_LE(triangles, static_cast<std::int64_t>(kTrianglesPer100 * t.length / 100.0f))
            << "chapter " << t.chapter;
        World::DestroyAll();
    }
}

TEST_F(SceneryTest, StartAreaDressesItsWholeStretchAndTheHouseLeavesTheRunnersPathFree) {
    for (const ChapterTrack& t : kTracks) {
        GameObject* start = GameObject::Create("Start");
        // The area runs from 30 behind the origin to this z, which is 192 for chapter 0 and 100
        // for chapter 3.
        const float end = t.startEnd - t.startBegin;
        Scenery::DecorateStartArea(*start, t.chapter, -30.0f, end);
        float lo = 1e9f, hi = -1e9f;
        for (MeshRenderer* r : Renderers(*start)) {
            if (IsGround(*r)) {
                lo = std::min(lo, r->bounds().min().z);
                hi = std::max(hi, r->bounds().max().z);
            }
            EXPECT_GE(r->bounds().min().z, -30.0f - kOverhang) << r->gameObject().name;
            EXPECT_LE(r->bounds().max().z, end + kOverhang) << r->gameObject().name;
        }
        EXPECT_NEAR(lo, -30.0f, 0.01f);
        EXPECT_NEAR(hi, end, 0.01f);

        // Placed as the runner set-up places it: the house at (-1, 0, -4), the runner walking from z 1.
        GameObject* house = GameObject::Create("House");
        house->transform().SetPosition(Vector3(-1.0f, 0.0f, -4.0f));
        Scenery::BuildHouse(*house, t.chapter);
        const auto renderers = Renderers(*house);
        ASSERT_FALSE(renderers.empty());
        for (MeshRenderer* r : renderers) {
            // With the house's origin at x = -1 and z = -4, it may reach at most 0.5 to the right
            // and 4 forward, which keeps it off the line at x = 0.
            EXPECT_LT(r->bounds().max().x, -0.5f) << "chapter " << t.chapter;
            EXPECT_LT(r->bounds().max().z, 0.0f) << "chapter " << t.chapter;
            EXPECT_GE(r->bounds().min().y, -0.01f);
        }
        World::DestroyAll();
    }
}

TEST_F(SceneryTest, AFullChapterOnScreenStaysWithinTheDrawBudget) {
    Screen::width = 540;
    Screen::height = 960;
    for (const ChapterTrack& t : kTracks) {
        RenderSystem system;
        // The loop is given the address of a local object, so ClearSystems has to run before this
        // iteration ends and the system goes out of scope.
        GameLoop::AddSystem(&system);
        ChapterLook::Apply(t.chapter);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition(Vector3(0.0f, 3.8f, -5.2f));
        cam->transform().SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
        cam->AddComponent<Camera>().farClipPlane = 400.0f;
        // Blocks as the run lays them: turned half a turn, each covering [z - length, z].
        for (int i = 0; i * t.length < 260.0f; ++i) {
            GameObject* root = GameObject::Create("Block");
            // The half turn makes a block's own z run backwards, so its root stands at the far
            // end. With a length of 64 the first root is at 64 and covers 0 to 64, the next is at
            // 128, and five blocks are laid in all.
            root->transform().SetPosition(Vector3(0.0f, 0.0f, t.length * static_cast<float>(i + 1)));
            root->transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
            // Steps of 3 mix the block numbers: chapter 0 shows 1, 4, 7, 10 and 13. Because 3
            // shares no factor with 14, 10 or 11, no number comes back before all have been used.
            Scenery::DecorateBlock(*root, t.chapter, 1 + (i * 3) % t.blocks, t.length);
        }
        Frames(1);
        RecordProperty("chapter" + std::to_string(t.chapter) + "_draw_calls", system.stats().drawCalls);
        RecordProperty("chapter" + std::to_string(t.chapter) + "_triangles",
                       static_cast<int>(system.stats().triangles));
        EXPECT_LE(system.stats().drawCalls, static_cast<int>(kPairBudget) + 1) << "chapter " << t.chapter;
        GameLoop::ClearSystems();
        World::DestroyAll();
        Frames(1);
    }
}

}  // namespace
}  // namespace lanehop::test
