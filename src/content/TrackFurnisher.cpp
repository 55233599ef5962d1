/*
 * Turns a block layout into copies of part templates hung under a frame, and registers those
 * templates. RegisterParts fills one shared table of template pointers, and Furnish reads that
 * table, so registration has to come first. Layout distances run forward along the track, while
 * parts sit at local z = length - d inside a frame turned half a turn. Bike groups build their own
 * turned frame and hand the furnishing to a BlockFurnishing component.
 */
#include "content/TrackFurnisher.h"

#include <string>

#include "content/BlockFurnishing.h"
#include "content/PickupContent.h"
#include "content/TrackContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Recycler.h"
#include "track/CoinRandomActivation.h"
#include "track/ObjectGroupCreator.h"
#include "track/RandomCoinActivation.h"
#include "track/RandomObjectEnabler.h"
#include "track/RandomPowerUpSelect.h"

namespace lanehop {

namespace {
// Room the parts keep, so furnishing them again allocates nothing: rows of a 100-long block with
// their pads, and the coins of a line across a whole block.
constexpr std::size_t kRoomRows = 8;
constexpr std::size_t kRoomCoins = 40;

// All pointers are null until RegisterParts runs, and the Add functions dereference them
// unchecked. They point at the registry's own prefabs, so those must stay at the same address.
struct Parts {
    const Prefab* obstacles = nullptr;
    const Prefab* coinPair = nullptr;
    const Prefab* coinLine = nullptr;
    const Prefab* marker = nullptr;
    const Prefab* breakables = nullptr;
};
Parts parts;

// A copy of a part template under parent at a local place, named as a furnishing's part.
GameObject& Place(const Prefab& part, GameObject& parent, const char* name, const Vector3& at) {
    GameObject* go = part.Instantiate(Vec3::zero, Quat::identity, &parent.transform());
    go->name = name;
    // Setting the local pose after parenting makes the part follow the frame's half turn, whatever
    // pose Instantiate gave it.
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalRotation(Quat::identity);
    return *go;
}

void AddObstacles(GameObject& frame, const BlockLayout& layout) {
    GameObject& go = Place(*parts.obstacles, frame, "Obstacles", Vec3::zero);
    auto& group = *go.GetComponent<ObjectGroupCreator>();
    // The rows were drawn when the block was laid, from patterns that keep them fair; a redraw from
    // the whole catalogue would give three walls or a mover in the middle lane.
    group.Objects.clear();
    // Both lists are cleared together because entry i of one belongs to entry i of the other; a
    // reused copy may still hold rows, and clearing keeps the reserved room.
    group.offSetZ.clear();
    for (const LayoutRow& r : layout.rows) {
        group.Objects.emplace_back(static_cast<float>(r.lanes[0]), static_cast<float>(r.lanes[1]),
                                   static_cast<float>(r.lanes[2]), 0.0f);
        // One depth serves all three lanes: in a 100-long layout a row at d = 30 gets z = 70.
        const float z = layout.length - r.d;
        group.offSetZ.emplace_back(z, z, z);
    }
}

void AddCoinLine(GameObject& parent, const BlockLayout& layout, const CoinLine& line) {
    GameObject& go = Place(*parts.coinLine, parent, "CoinLine", Vec3::zero);
    auto& row = *go.GetComponent<CoinRandomActivation>();
    row.coins.clear();
    // The 0.01 slack keeps the coin at d1 when repeated float steps overshoot it slightly. Equal
    // ends give one coin; d1 clearly below d0 gives none.
    for (float d = line.d0; d <= line.d1 + 0.01f; d += PickupContent::kCoinStep) {
        const Vector3 at{TrackFurnisher::LaneX(line.lane), BlockLayouts::CoinLift(layout, line.lane, d),
                         layout.length - d};
        row.coins.emplace_back(&PickupContent::PlaceCoin(go, at));
    }
    // Each line is left switched off, and the pair above it holds pointers to both of its lines.
    go.SetActive(false);
}

void AddCoins(GameObject& frame, const BlockLayout& layout) {
    for (std::size_t i = 0; i < layout.coinPairs.size(); ++i) {
        GameObject& go = Place(*parts.coinPair, frame, "Coins", Vec3::zero);
        go.name += std::to_string(i + 1);
        auto& pick = *go.GetComponent<RandomCoinActivation>();
        for (std::size_t k = 0; k < 2; ++k) {
            AddCoinLine(go, layout, layout.coinPairs[i][k]);
            // Takes line k as child k, so a pair must have no children when it is placed.
            pick.coinsGroup[k] = &go.childObject(k);
        }
    }
}

void AddMarkers(GameObject& frame, const BlockLayout& layout) {
    for (const PowerUpMarker& m : layout.markers) {
        Place(*parts.marker, frame, "PowerUpMarker",
              Vector3(TrackFurnisher::LaneX(m.lane), 0.0f, layout.length - m.d));
    }
}

void AddBreakables(GameObject& frame, const BlockLayout& layout) {
    for (const Breakables& b : layout.breakables) {
        GameObject& go = Place(*parts.breakables, frame, "Breakables", Vec3::zero);
        auto& enabler = *go.GetComponent<RandomObjectEnabler>();
        enabler.NumOfEnableObjs = b.enabled;
        enabler.objects.clear();
        for (int l = 0; l < 3; ++l) {
            // Empty lanes add no entry, so the list can be shorter than three and its index is not
            // the lane number.
            if (b.lanes[l] == TrackObstacle::None) continue;
            const Vector3 at{TrackFurnisher::LaneX(l), 0.0f, layout.length - b.d};
            enabler.objects.emplace_back(
                &Place(ObstacleCatalogue::Template(b.lanes[l]), go, ObstacleCatalogue::Name(b.lanes[l]), at));
        }
    }
}

const Prefab& RegisterPart(const char* name, Prefab::Builder build) {
    const Prefab& p =
        PrefabRegistry::Register(std::string(TrackFurnisher::kPartsFolder) + "/" + name, std::move(build));
    PrefabRegistry::SetRecycled(p, true);
    return p;
}
}  // namespace

// Lanes 0, 1 and 2 give -2.5, 0 and 2.5.
float TrackFurnisher::LaneX(int lane) {
    return (static_cast<float>(lane) - 1.0f) * TrackContent::kLaneSpacing;
}

// Only adds parts and removes none, so a frame that is still furnished would end up with two sets.
void TrackFurnisher::Furnish(GameObject& frame, const BlockLayout& layout) {
    AddObstacles(frame, layout);
    AddCoins(frame, layout);
    AddMarkers(frame, layout);
    AddBreakables(frame, layout);
}

// The turn maps frame z to length - z on the root, undoing the layout's own flip: with length 100,
// d = 30 sits at frame z = 70 and root z = 30. It also mirrors x, so lane 0 lands at +2.5 on the
// root.
GameObject& TrackFurnisher::TurnedFrame(GameObject& root, float length) {
    GameObject* frame = GameObject::Create("Track", &root.transform());
    frame->transform().SetLocalPosition(Vector3(0.0f, 0.0f, length));
    frame->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    return *frame;
}

void TrackFurnisher::RegisterParts() {
    parts.obstacles = &RegisterPart("Obstacles", [](GameObject& root) {
        auto& group = root.AddComponent<ObjectGroupCreator>();
        group.isRandomized = false;
        group.Objects.reserve(kRoomRows);
        group.offSetZ.reserve(kRoomRows);
        group.End = &GameObject::Create("End", &root.transform())->transform();
    });
    parts.coinPair = &RegisterPart("CoinPair", [](GameObject& root) {
        root.AddComponent<RandomCoinActivation>();
        root.transform().ReserveChildren(2);
    });
    parts.coinLine = &RegisterPart("CoinLine", [](GameObject& root) {
        root.AddComponent<CoinRandomActivation>().coins.reserve(kRoomCoins);
        root.transform().ReserveChildren(kRoomCoins);
    });
    parts.marker =
        &RegisterPart("PowerUpMarker", [](GameObject& root) { root.AddComponent<RandomPowerUpSelect>(); });
    parts.breakables = &RegisterPart("Breakables", [](GameObject& root) {
        root.AddComponent<RandomObjectEnabler>().objects.reserve(3);
        root.transform().ReserveChildren(3);
    });
}

void TrackFurnisher::RegisterBikeGroups() {
    for (int n = 1; n <= kBikeGroups; ++n) {
        const Prefab& group = PrefabRegistry::Register(
            std::string(kBikeFolder) + "/Group" + std::to_string(n), [n](GameObject& root) {
                // Read when a group is built, not when it is registered, so changing the flag
                // affects later builds only.
                if (TrackContent::bareBlocks) return;
                auto& furnishing = root.AddComponent<BlockFurnishing>();
                furnishing.stretch = BlockFurnishing::Stretch::BikeGroup;
                furnishing.number = n;
                furnishing.frame = &TurnedFrame(root, BlockLayouts::kBikeGroupLength);
                // The stretch, number and frame are set before this call. A copy built during
                // prewarming stays unfurnished here.
                if (!Recycler::Prewarming()) furnishing.Furnish();
            });
        PrefabRegistry::SetRecycled(group, true);
    }
}

}  // namespace lanehop
