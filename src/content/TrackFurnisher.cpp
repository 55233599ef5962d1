#include "content/TrackFurnisher.h"

#include <string>

#include "content/PickupContent.h"
#include "content/TrackContent.h"
#include "platform/engine/Engine.h"
#include "track/CoinRandomActivation.h"
#include "track/ObjectGroupCreator.h"
#include "track/RandomCoinActivation.h"
#include "track/RandomObjectEnabler.h"
#include "track/RandomPowerUpSelect.h"

namespace lanehop {

namespace {
void AddObstacles(GameObject& frame, const BlockLayout& layout) {
    GameObject* go = GameObject::Create("Obstacles", &frame.transform());
    auto& group = go->AddComponent<ObjectGroupCreator>();
    // The rows were drawn when the block was built, from patterns that keep them fair; a redraw from
    // the whole catalogue would give three walls or a mover in the middle lane.
    group.isRandomized = false;
    for (const LayoutRow& r : layout.rows) {
        group.Objects.emplace_back(static_cast<float>(r.lanes[0]), static_cast<float>(r.lanes[1]),
                                   static_cast<float>(r.lanes[2]), 0.0f);
        const float z = layout.length - r.d;
        group.offSetZ.emplace_back(z, z, z);
    }
    group.End = &GameObject::Create("End", &go->transform())->transform();
}

void AddCoinLine(GameObject& parent, const BlockLayout& layout, const CoinLine& line) {
    GameObject* go = GameObject::Create("CoinLine", &parent.transform());
    auto& row = go->AddComponent<CoinRandomActivation>();
    for (float d = line.d0; d <= line.d1 + 0.01f; d += PickupContent::kCoinStep) {
        const Vector3 at{TrackFurnisher::LaneX(line.lane), BlockLayouts::CoinLift(layout, line.lane, d),
                         layout.length - d};
        row.coins.emplace_back(&PickupContent::AddCoin(*go, at, false));
    }
    go->SetActive(false);
}

void AddCoins(GameObject& frame, const BlockLayout& layout) {
    for (std::size_t i = 0; i < layout.coinPairs.size(); ++i) {
        GameObject* go = GameObject::Create("Coins" + std::to_string(i + 1), &frame.transform());
        auto& pick = go->AddComponent<RandomCoinActivation>();
        for (std::size_t k = 0; k < 2; ++k) {
            AddCoinLine(*go, layout, layout.coinPairs[i][k]);
            pick.coinsGroup[k] = &go->childObject(k);
        }
    }
}

void AddMarkers(GameObject& frame, const BlockLayout& layout) {
    for (const PowerUpMarker& m : layout.markers) {
        GameObject* go = GameObject::Create("PowerUpMarker", &frame.transform());
        go->transform().SetLocalPosition(Vector3(TrackFurnisher::LaneX(m.lane), 0.0f, layout.length - m.d));
        go->AddComponent<RandomPowerUpSelect>();
    }
}

void AddBreakables(GameObject& frame, const BlockLayout& layout) {
    for (const Breakables& b : layout.breakables) {
        GameObject* go = GameObject::Create("Breakables", &frame.transform());
        auto& enabler = go->AddComponent<RandomObjectEnabler>();
        enabler.NumOfEnableObjs = b.enabled;
        for (int l = 0; l < 3; ++l) {
            if (b.lanes[l] == TrackObstacle::None) continue;
            GameObject* item = GameObject::Create(ObstacleCatalogue::Name(b.lanes[l]), &go->transform());
            item->transform().SetLocalPosition(Vector3(TrackFurnisher::LaneX(l), 0.0f, layout.length - b.d));
            ObstacleCatalogue::Build(b.lanes[l], *item);
            enabler.objects.emplace_back(item);
        }
    }
}
}  // namespace

float TrackFurnisher::LaneX(int lane) {
    return (static_cast<float>(lane) - 1.0f) * TrackContent::kLaneSpacing;
}

void TrackFurnisher::Furnish(GameObject& frame, const BlockLayout& layout) {
    AddObstacles(frame, layout);
    AddCoins(frame, layout);
    AddMarkers(frame, layout);
    AddBreakables(frame, layout);
}

GameObject& TrackFurnisher::TurnedFrame(GameObject& root, float length) {
    GameObject* frame = GameObject::Create("Track", &root.transform());
    frame->transform().SetLocalPosition(Vector3(0.0f, 0.0f, length));
    frame->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    return *frame;
}

void TrackFurnisher::RegisterBikeGroups() {
    for (int n = 1; n <= kBikeGroups; ++n) {
        const Prefab& group = PrefabRegistry::Register(
            std::string(kBikeFolder) + "/Group" + std::to_string(n), [n](GameObject& root) {
                if (TrackContent::bareBlocks) return;
                Furnish(TurnedFrame(root, BlockLayouts::kBikeGroupLength), BlockLayouts::BikeGroup(n));
            });
        PrefabRegistry::SetRecycled(group, true);
    }
}

}  // namespace lanehop
