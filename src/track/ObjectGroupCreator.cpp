#include "track/ObjectGroupCreator.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "track/ObjectContainer.h"

namespace lanehop {

namespace {
int CatalogueSize() {
    const ObjectContainer* c = ObjectContainer::Static;
    return c ? static_cast<int>(c->AllObjects.size()) : 0;
}

const Prefab* CatalogueEntry(int index) {
    // Without a catalogue the size is 0, so every index is rejected here and the pointer below is
    // not null when used. A null result leaves the lane empty.
    if (index <= 0 || index >= CatalogueSize()) return nullptr;
    return ObjectContainer::Static->AllObjects[static_cast<std::size_t>(index)];
}

float LaneX(int lane) {
    const ObjectContainer* c = ObjectContainer::Static;
    return c ? c->lanePositions[lane] : 0.0f;
}
}  // namespace

bool ObjectGroupCreator::IsBlocker(std::string_view objectName) {
    return objectName.find("Blocker") != std::string_view::npos ||
           objectName.find("BLOCKER") != std::string_view::npos;
}

void ObjectGroupCreator::Awake() {
    authoredStage_ = Stage;
    stageKept_ = true;
    // Up to three objects per row join the group's own children, for every row it has room for (a
    // recycled group may be given other rows); a recycled group places them again.
    transform().ReserveChildren(transform().childCount() + 3 * Objects.capacity());
}

void ObjectGroupCreator::OnRespawn() {
    // The rows need nothing: a randomized group draws every row it builds again, and a configured
    // one never changes its rows (a track's furnishing gives its group new ones). End's place comes
    // back with the copy's parts. A group that never woke never started either.
    if (stageKept_) Stage = authoredStage_;
    Lane1.reset();
    Lane2.reset();
    Lane3.reset();
    blockerCount = 0;
    destroyedBlockerCount = 0;
}

void ObjectGroupCreator::Start() {
    if (offSetZ.size() != Objects.size()) {
        Debug::Log("ObjectGroupCreator of " + gameObject().name + ": is not equal:must be equal");
    }
    // Stage indexes both lists, so the shorter one sets the limit: 5 offsets and 4 object rows
    // give 4 rows.
    const int rows = static_cast<int>(std::min(offSetZ.size(), Objects.size()));
    if (Stage < 0 || Stage >= rows) return;
    for (;;) {
        if (isRandomized) RandomizeRow();
        PlaceRow();
        ThinBlockers();
        MoveEnd();
        // Returning before the reset leaves the last row's handles and blocker count in place.
        if (Stage == rows - 1) return;
        Lane1.reset();
        Lane2.reset();
        Lane3.reset();
        blockerCount = 0;
        ++Stage;
    }
}

void ObjectGroupCreator::RandomizeRow() {
    Vector4& row = Objects[static_cast<std::size_t>(Stage)];
    const int size = CatalogueSize();
    // The upper bound is exclusive: a catalogue of 10 gives 0 to 9, and a 0 leaves the lane empty.
    for (int lane = 0; lane < 3; ++lane) row[lane] = static_cast<float>(Random::Range(0, size));
    Vector3& offsets = offSetZ[static_cast<std::size_t>(Stage)];
    for (int lane = 0; lane < 3; ++lane) offsets[lane] = static_cast<float>(Random::Range(0, kOffsetRange));
}

void ObjectGroupCreator::PlaceRow() {
    const Vector4& row = Objects[static_cast<std::size_t>(Stage)];
    const Vector3& offsets = offSetZ[static_cast<std::size_t>(Stage)];
    Handle<GameObject>* lanes[3] = {&Lane1, &Lane2, &Lane3};
    for (int lane = 0; lane < 3; ++lane) {
        const Prefab* entry = CatalogueEntry(static_cast<int>(row[lane]));
        if (!entry) continue;
        GameObject* placed = entry->Instantiate();
        // Parented without keeping world values, so the row turns with its block.
        placed->transform().SetParent(&transform(), false);
        placed->transform().SetLocalPosition(Vector3(LaneX(lane), row.w, offsets[lane]));
        *lanes[lane] = placed;
    }
}

// Relies on blockerCount being 0 on entry. Only a count of 3 means that no lane is open; then one
// of the three, drawn at random, is destroyed and its handle cleared.
void ObjectGroupCreator::ThinBlockers() {
    Handle<GameObject>* lanes[3] = {&Lane1, &Lane2, &Lane3};
    for (Handle<GameObject>* lane : lanes) {
        // An empty lane already leaves the row passable.
        if (!*lane) break;
        if (IsBlocker((*lane)->name)) ++blockerCount;
    }
    if (blockerCount < 3) return;
    Handle<GameObject>& opened = *lanes[Random::Range(0, 3)];
    Object::Destroy(opened.get());
    opened.reset();
    ++destroyedBlockerCount;
}

void ObjectGroupCreator::MoveEnd() {
    Transform* end = End.get();
    if (!end) {
        Debug::Log("ObjectGroupCreator of :" + gameObject().name + ": is dont have End");
        return;
    }
    const Vector3& offsets = offSetZ[static_cast<std::size_t>(Stage)];
    for (int lane = 0; lane < 3; ++lane) {
        // Compared with the marker's own target, so it ends 10 beyond the farthest offset of all rows.
        const float target = offsets[lane] + kEndMargin;
        // The marker only moves forward. Starting at 0 with offsets 3, 14 and 7, the targets are
        // 13, 24 and 17, so it goes to 13, then 24, and stays there.
        if (end->localPosition().z < target) end->SetLocalPosition(Vector3(0.0f, 0.0f, target));
    }
}

}  // namespace lanehop
