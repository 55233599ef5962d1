// ObjectPool: keeps ready copies of templates and spawns them by template name. Pools are found by
// their name ("World1"), so a scene can load a pool set-up and the game can then ask for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class Prefab;

class ObjectPool : public Component {
public:
    struct Item {
        const Prefab* prefab = nullptr;
        int preload = 1;  // copies made when the pool wakes
    };

    std::string poolName;
    std::vector<Item> items;
    // Recycled templates that play makes from (obstacles, pickups, more copies of the blocks): this
    // many copies of each are made ready on their own shelves when the pool wakes, before the items'
    // copies, which take theirs from them (see Recycler.h).
    std::vector<Item> spares;

    static ObjectPool* Find(std::string_view name);

    // A copy of the named template, activated at the given place; nullptr for an unknown name.
    GameObject* Spawn(std::string_view templateName, const Vector3& position, const Quaternion& rotation);
    // Puts a copy back for later; destroying a spawned copy instead is fine too.
    void Despawn(GameObject& copy);
    int ReadyCount(std::string_view templateName) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Shelf {
        const Prefab* prefab = nullptr;
        std::vector<Handle<GameObject>> ready;
    };
    Shelf* ShelfFor(std::string_view templateName);
    GameObject* MakeCopy(const Prefab& prefab);
    std::vector<Shelf> shelves_;
};

}  // namespace lanehop
