// OutfitDresser: what the dressing room's Swapper and the run's PlayerState share: showing one item of
// a clothing slot on a model and reading the saved outfit under an animal's key prefix. An item object
// gets what it draws with the first time it is shown, so the many items a model never wears cost no
// meshes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace lanehop {

class Material;
class MeshRenderer;

class OutfitDresser {
public:
    static constexpr int kSlots = 5;
    using Objects = std::vector<Handle<GameObject>>;
    using Materials = std::vector<std::shared_ptr<Material>>;
    // Gives object item index of object slot type (0 to 2) what it draws with, unless it has it
    // already or has nothing to draw; called before the item is shown.
    using ItemMaker = std::function<void(GameObject& item, int type, int index)>;

    // A model's outfit as its component holds it: the three object sets, the body and the face.
    struct Slots {
        const Objects& one;
        const Objects& two;
        const Objects& three;
        MeshRenderer* body;
        const Materials& bodyMaterials;
        MeshRenderer* face;
        const Materials& faceMaterials;
        const ItemMaker& makeItem;  // may be empty: the objects are shown as they are
    };

    // Shows item index of slot type (0 to 2 objects, 3 the body's material, 4 the face's); any other
    // slot changes nothing.
    static void Show(const Slots& slots, int type, int index);

    // Activates object index of the set (made first by makeItem, given as slot type) and deactivates
    // the others that are active; an index outside the set leaves every object of it inactive.
    static void ShowObject(const std::vector<Handle<GameObject>>& set, int index, const ItemMaker& makeItem,
                           int type);
    // Puts material index on the renderer; an index outside the list (or no renderer) changes nothing.
    static void ShowMaterial(MeshRenderer* renderer, const std::vector<std::shared_ptr<Material>>& materials,
                             int index);
    // The saved worn item of slot 0..4 under prefix (0 when never confirmed).
    static int Worn(std::string_view prefix, int slot);
};

}  // namespace lanehop
