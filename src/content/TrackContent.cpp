#include "content/TrackContent.h"

#include <array>
#include <vector>

#include "content/BlockFurnishing.h"
#include "content/BlockLayouts.h"
#include "content/ObstacleCatalogue.h"
#include "content/PickupContent.h"
#include "content/TrackFurnisher.h"
#include "content/look/Scenery.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Recycler.h"
#include "platform/physics/BoxCollider.h"
#include "track/groundDestroyer.h"

namespace lanehop {

namespace {
// Each start area is a whole number of block lengths: 192 / 64 = 3, 300 / 100 = 3, 200 / 100 = 2
// and 100 / 50 = 2.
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
    // A box 1 high centred at -0.5 has its top at 0. For the first start area z runs from -30 to
    // 192: size 222, centre 81.
    box.setCenter(Vector3(0.0f, -0.5f, (z0 + z1) * 0.5f));
}

void BuildBlock(GameObject& root, int chapter, int number, float length) {
    root.tag = "Way";
    AddGround(root, 0.0f, length);
    Scenery::DecorateBlock(root, chapter, number, length);
    // The bike road's blocks stay bare: its obstacle groups come from the spawner.
    BlockFurnishing* furnishing = nullptr;
    if (chapter < 3) {
        furnishing = &root.AddComponent<BlockFurnishing>();
        furnishing->chapter = chapter;
        furnishing->number = number;
        furnishing->length = length;
        if (!Recycler::Prewarming()) furnishing->Furnish();
    }
    root.AddComponent<groundDestroyer>();
}

// What a run of a chapter keeps at once at its busiest, as long runs of every chapter with the
// built-in player show (the middle of their highest counts): so many copies are made ready when the
// run's pool set-up wakes, so that play reuses what it retires and builds nothing. A busier stretch
// than these builds what it lacks, and the copies stay for the rest of the run. The alternate block
// set has few blocks, so each of them stands in the chain more often at once.
struct ChapterSpares {
    int baseBlocks;  // copies of each block, the pool's own one among them
    int alternateBlocks;
    int coins;
    int coinLines;
    int obstacleGroups;
    int markers;
    int breakables;
    // Copies of each obstacle, in catalogue order (none, blocker, hurdle, high bar, train, car, cart,
    // rocket, attacker, barrel, pot, jump pad).
    std::array<int, ObstacleCatalogue::kCount> obstacles;
    int bikeGroups;  // each of the bike road's obstacle groups
};
constexpr ChapterSpares kSpares[TrackContent::kChapters] = {
    {4, 5, 500, 76, 18, 19, 1, {0, 18, 25, 24, 13, 8, 3, 0, 3, 7, 7, 8}, 0},
    {3, 5, 640, 90, 14, 27, 14, {0, 21, 27, 29, 10, 10, 2, 2, 0, 15, 17, 8}, 0},
    {3, 5, 640, 88, 14, 28, 14, {0, 21, 28, 27, 10, 10, 2, 3, 0, 15, 15, 7}, 0},
    {4, 4, 220, 36, 9, 9, 0, {0, 16, 17, 17, 6, 6, 0, 2, 2, 5, 4, 5}, 3},
};
// Every chapter: each row of jet-pack coins (a flight lays 11 rows, and one more per jet-pack
// level), each power-up, the projectile and each kind of debris.
constexpr int kFlyRows = 8;
constexpr int kPowerUps = 2;
constexpr int kProjectiles = 2;
constexpr int kDebris = 2;

void AddSpares(ObjectPool& pool, std::string_view path, int copies) {
    if (const Prefab* p = Resources::Load(path)) pool.spares.push_back({p, copies});
}

void AddFolderSpares(ObjectPool& pool, std::string_view folder, int copies) {
    std::vector<const Prefab*> found;
    Resources::LoadAll(folder, found);
    for (const Prefab* p : found) pool.spares.push_back({p, copies});
}

void AddTrackSpares(ObjectPool& pool, const ChapterSpares& s) {
    const std::string parts = std::string(TrackFurnisher::kPartsFolder) + "/";
    AddSpares(pool, std::string(PickupContent::kFolder) + "/Coin", s.coins);
    AddSpares(pool, parts + "CoinLine", s.coinLines);
    AddSpares(pool, parts + "CoinPair", s.coinLines / 2);
    AddSpares(pool, parts + "Obstacles", s.obstacleGroups);
    AddSpares(pool, parts + "PowerUpMarker", s.markers);
    AddSpares(pool, parts + "Breakables", s.breakables);
    for (int i = 1; i < ObstacleCatalogue::kCount; ++i) {
        const Prefab& obstacle = ObstacleCatalogue::Template(static_cast<TrackObstacle>(i));
        pool.spares.push_back({&obstacle, s.obstacles[static_cast<std::size_t>(i)]});
    }
    if (s.bikeGroups > 0) AddFolderSpares(pool, TrackFurnisher::kBikeFolder, s.bikeGroups);
}

void AddPickupSpares(ObjectPool& pool) {
    const std::string pickups = std::string(PickupContent::kFolder) + "/";
    // The last high row is never drawn.
    for (int i = 1; i < PickupContent::kFlyCoinRows; ++i) {
        AddSpares(pool, pickups + "FlyCoins" + std::to_string(i), kFlyRows);
    }
    AddFolderSpares(pool, "PowerUps", kPowerUps);
    AddSpares(pool, pickups + "Shuriken", kProjectiles);
    for (const char* debris : {"BrokenBarrel", "BrokenPot", "ProjectileBurst"}) {
        AddSpares(pool, pickups + debris, kDebris);
    }
}

void BuildPoolSetup(GameObject& root, int chapter) {
    auto& pool = root.AddComponent<ObjectPool>();
    pool.poolName = kTracks[chapter].world;
    const ChapterSpares& spares = kSpares[chapter];
    std::vector<const Prefab*> blocks;
    Resources::LoadAll(std::string("Blocks/") + kTracks[chapter].world, blocks);
    const int alternates = chapter == 0 ? 4 : chapter < 3 ? 2 : 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        pool.items.push_back({blocks[i], 1});
        const bool alternate = static_cast<int>(i) >= static_cast<int>(blocks.size()) - alternates;
        pool.spares.push_back({blocks[i], alternate ? spares.alternateBlocks : spares.baseBlocks});
    }
    AddTrackSpares(pool, spares);
    AddPickupSpares(pool);
}

void BuildStartArea(GameObject& root, int chapter) {
    const ChapterTrack& t = kTracks[chapter];
    // Placed at the chapter's start offset: local z 0 is startAreaBegin.
    AddGround(root, -kStartAreaBack, t.startAreaEnd - t.startAreaBegin);
    const float length = t.startAreaEnd - t.startAreaBegin;
    Scenery::DecorateStartArea(root, chapter, -kStartAreaBack, length);
    if (!TrackContent::bareBlocks && chapter < 3) {
        const BlockLayout layout = BlockLayouts::StartArea(chapter, length);
        // The turned frame undoes the layout's length - d, so an item at d stands at root z = d.
        TrackFurnisher::Furnish(TrackFurnisher::TurnedFrame(root, length), layout);
        if (layout.gift.lane >= 0) {
            // Placed on the unturned start area itself, so it faces the runner; its lanes run mirrored.
            constexpr int kGiftByChapter[3] = {0, 2, 1};  // magnet, shoes, multiplier
            // The half turn also swaps the sides: lane 0 is x = -2.5 in the frame but 2.5 on the
            // root, hence the minus.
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

// BlockPath(1, 3) gives "Blocks/World2/DesertBlock3".
std::string TrackContent::BlockPath(int chapter, int number) {
    return std::string("Blocks/") + kTracks[chapter].world + "/" + BlockName(chapter, number);
}

std::string TrackContent::StartAreaPath(int chapter) {
    return "StartWorlds/StartWorld" + std::to_string(chapter + 1);
}

void TrackContent::Register() {
    ObstacleCatalogue::Register();
    PickupContent::Register();
    TrackFurnisher::RegisterParts();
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
