#include "platform/engine/ObjectPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Recycler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {

namespace {
std::vector<ObjectPool*>& Pools() {
    static std::vector<ObjectPool*> pools;
    return pools;
}
}  // namespace

ObjectPool* ObjectPool::Find(std::string_view name) {
    for (ObjectPool* p : Pools()) {
        if (p->poolName == name && !p->IsDestroying()) return p;
    }
    return nullptr;
}

void ObjectPool::Awake() {
    Pools().push_back(this);
    // Spares first: the pool's own copies of a recycled template are then laid out from them, and
    // what those copies place (their parts from other recycled templates) too.
    for (const Item& spare : spares) {
        if (spare.prefab) Recycler::Prewarm(*spare.prefab, spare.preload);
    }
    for (const Item& item : items) {
        if (!item.prefab) continue;
        Shelf shelf;
        shelf.prefab = item.prefab;
        for (int i = 0; i < item.preload; ++i) {
            GameObject* copy = MakeCopy(*item.prefab);
            // Woken while the pool is set up, so a recycled copy's first use allocates nothing.
            if (item.prefab->recycled()) Recycler::Wake(*copy);
            shelf.ready.emplace_back(copy);
        }
        shelves_.push_back(std::move(shelf));
    }
}

void ObjectPool::OnDestroy() {
    auto& pools = Pools();
    pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
}

GameObject* ObjectPool::MakeCopy(const Prefab& prefab) {
    // Copies wait inactive under the pool, so they cost nothing per frame; their hooks run on spawn.
    World::BeginConstruction();
    GameObject* copy = prefab.Instantiate(Vec3::zero, Quat::identity, &transform());
    // Switching off inside the construction bracket means the copy is already inactive when the
    // bracket closes.
    copy->SetActive(false);
    World::EndConstruction();
    return copy;
}

ObjectPool::Shelf* ObjectPool::ShelfFor(std::string_view templateName) {
    for (Shelf& s : shelves_) {
        if (s.prefab->name() == templateName) return &s;
    }
    return nullptr;
}

GameObject* ObjectPool::Spawn(std::string_view templateName, const Vector3& position,
                              const Quaternion& rotation) {
    Shelf* shelf = ShelfFor(templateName);
    if (!shelf) return nullptr;
    GameObject* copy = nullptr;
    while (!shelf->ready.empty() && !copy) {
        copy = shelf->ready.back().get();
        shelf->ready.pop_back();
    }
    // A dry shelf takes a parked copy of a recycled template, laid out as fresh, before it builds one;
    // either way the copy wakes as it is switched on below.
    if (!copy && shelf->prefab->recycled()) copy = Recycler::Take(*shelf->prefab);
    if (!copy) copy = MakeCopy(*shelf->prefab);
    copy->transform().SetParent(nullptr, false);
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Despawn(GameObject& copy) {
    Shelf* shelf = copy.prefab() ? ShelfFor(copy.prefab()->name()) : nullptr;
    // A copy without a template, or whose template has no shelf here, cannot be reused and is
    // destroyed.
    if (!shelf) {
        Object::Destroy(&copy);
        return;
    }
    copy.SetActive(false);
    copy.transform().SetParent(&transform(), false);
    shelf->ready.emplace_back(&copy);
}

int ObjectPool::ReadyCount(std::string_view templateName) const {
    for (const Shelf& s : shelves_) {
        if (s.prefab->name() == templateName) {
            // Handles to destroyed copies stay on the shelf until Spawn pops them, so only live
            // ones count.
            return static_cast<int>(
                std::count_if(s.ready.begin(), s.ready.end(), [](auto& h) { return bool(h); }));
        }
    }
    return 0;
}

}  // namespace lanehop
