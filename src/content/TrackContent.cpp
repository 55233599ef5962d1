#include "content/TrackContent.h"

#include <vector>

#include "content/BlockLayouts.h"
#include "content/ObstacleCatalogue.h"
#include "content/PickupContent.h"
#include "content/TrackFurnisher.h"
#include "content/look/Scenery.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "track/groundDestroyer.h"

namespace lanehop {

namespace {
constexpr ChapterTrack kTracks[TrackContent::kChapters] = {
    {"World1", "Block", 14, 64.0f, 0.0f, 192.0f},
    {"World2", "DesertBlock", 10, 100.0f, 100.0f, 400.0f},
    {"World3", "ForestRoad0", 10, 100.0f, 200.0f, 400.0f},
    {"World4", "BikeRoad0", 11, 50.0f, 300.0f, 400.0f},
};
// The start area reaches a little behind the runner's first position.
constexpr float kStartAreaBack = 30.0f;

// Solid ground from local z0 to z1, its top at y = 0.
void AddGround(GameObject& root, float z0, float z1) {
    GameObject* ground = GameObject::Create("Ground", &root.transform());
    ground->tag = "Way";
    auto& box = ground->AddComponent<BoxCollider>();
    box.setSize(Vector3(TrackContent::kGroundWidth, 1.0f, z1 - z0));
    box.setCenter(Vector3(0.0f, -0.5f, (z0 + z1) * 0.5f));
}

void BuildBlock(GameObject& root, int chapter, int number, float length) {
    root.tag = "Way";
    AddGround(root, 0.0f, length);
    Scenery::DecorateBlock(root, chapter, number, length);
    // The bike road's blocks stay bare: its obstacle groups come from the spawner.
    if (!TrackContent::bareBlocks && chapter < 3) {
        TrackFurnisher::Furnish(root, BlockLayouts::Block(chapter, number, length));
    }
    root.AddComponent<groundDestroyer>();
}

// Copies made ready for a run, beyond the pool's own one per block, so that play reuses what it
// retires and builds nothing. A block set of few blocks (the alternate set) stands several times in
// the chain at once; the rest is what a run keeps alive at its busiest, with some room.
struct SpareCount {
    const char* folder;
    int copies;
};
constexpr SpareCount kSpares[] = {
    {"Obstacles", 24},           {"PowerUps", 3},          {"Pickups/Shuriken", 4},
    {"Pickups/BrokenBarrel", 3}, {"Pickups/BrokenPot", 3}, {"Pickups/ProjectileBurst", 3},
};
constexpr int kBaseBlockSpares = 2;
constexpr int kAlternateBlockSpares = 5;
constexpr int kBikeGroupSpares = 3;
constexpr int kFlyRowSpares = 12;  // a flight lays 11 rows and one more per jet-pack level

void AddSpares(ObjectPool& pool, std::string_view folder, int copies) {
    std::vector<const Prefab*> found;
    Resources::LoadAll(folder, found);
    // A folder name may also be the start of template names (FlyCoins1...), not only a folder.
    if (found.empty()) {
        std::vector<const Prefab*> all;
        PrefabRegistry::All(all);
        for (const Prefab* p : all) {
            if (p->path().starts_with(folder)) found.push_back(p);
        }
    }
    for (const Prefab* p : found) pool.spares.push_back({p, copies});
}

void BuildPoolSetup(GameObject& root, int chapter) {
    auto& pool = root.AddComponent<ObjectPool>();
    pool.poolName = kTracks[chapter].world;
    std::vector<const Prefab*> blocks;
    Resources::LoadAll(std::string("Blocks/") + kTracks[chapter].world, blocks);
    const int alternates = chapter == 0 ? 4 : chapter < 3 ? 2 : 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        pool.items.push_back({blocks[i], 1});
        const bool alternate = static_cast<int>(i) >= static_cast<int>(blocks.size()) - alternates;
        pool.spares.push_back({blocks[i], alternate ? kAlternateBlockSpares : kBaseBlockSpares});
    }
    for (const SpareCount& s : kSpares) AddSpares(pool, s.folder, s.copies);
    // The last high row is never drawn.
    for (int i = 1; i < PickupContent::kFlyCoinRows; ++i) {
        const std::string path = std::string(PickupContent::kFolder) + "/FlyCoins" + std::to_string(i);
        if (const Prefab* p = Resources::Load(path)) pool.spares.push_back({p, kFlyRowSpares});
    }
    if (chapter == 3) AddSpares(pool, TrackFurnisher::kBikeFolder, kBikeGroupSpares);
}

void BuildStartArea(GameObject& root, int chapter) {
    const ChapterTrack& t = kTracks[chapter];
    // Placed at the chapter's start offset: local z 0 is startAreaBegin.
    AddGround(root, -kStartAreaBack, t.startAreaEnd - t.startAreaBegin);
    const float length = t.startAreaEnd - t.startAreaBegin;
    Scenery::DecorateStartArea(root, chapter, -kStartAreaBack, length);
    if (!TrackContent::bareBlocks && chapter < 3) {
        const BlockLayout layout = BlockLayouts::StartArea(chapter, length);
        TrackFurnisher::Furnish(TrackFurnisher::TurnedFrame(root, length), layout);
        if (layout.gift.lane >= 0) {
            // Placed on the unturned start area itself, so it faces the runner; its lanes run mirrored.
            constexpr int kGiftByChapter[3] = {0, 2, 1};  // magnet, shoes, multiplier
            const Vector3 at{-TrackFurnisher::LaneX(layout.gift.lane), 0.0f, layout.gift.d};
            PickupContent::AddPowerUp(root, kGiftByChapter[chapter], at);
        }
    }
}
}  // namespace

const ChapterTrack& TrackContent::Chapter(int index) {
    return kTracks[index];
}

std::string TrackContent::BlockName(int chapter, int number) {
    return kTracks[chapter].blockPrefix + std::to_string(number);
}

std::string TrackContent::BlockPath(int chapter, int number) {
    return std::string("Blocks/") + kTracks[chapter].world + "/" + BlockName(chapter, number);
}

std::string TrackContent::StartAreaPath(int chapter) {
    return "StartWorlds/StartWorld" + std::to_string(chapter + 1);
}

void TrackContent::Register() {
    ObstacleCatalogue::Register();
    PickupContent::Register();
    TrackFurnisher::RegisterBikeGroups();
    for (int c = 0; c < kChapters; ++c) {
        const float length = kTracks[c].blockLength;
        for (int n = 1; n <= kTracks[c].blockCount; ++n) {
            const Prefab& block = PrefabRegistry::Register(
                BlockPath(c, n), [c, n, length](GameObject& root) { BuildBlock(root, c, n, length); });
            // A retired block waits to be laid out again rather than being built anew.
            PrefabRegistry::SetRecycled(block, true);
        }
        PrefabRegistry::Register(std::string("Block/") + kTracks[c].world,
                                 [c](GameObject& root) { BuildPoolSetup(root, c); });
        PrefabRegistry::Register(StartAreaPath(c), [c](GameObject& root) { BuildStartArea(root, c); });
    }
}

}  // namespace lanehop
