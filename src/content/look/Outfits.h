// Outfits: the wardrobe of each animal: its key prefix and, per clothing slot, the items with their
// names and prices (item 0 the free default), and the builder that hangs every item of a model's
// slots on it (hidden and empty) and hands the sets, materials, renderers and the maker of the item
// meshes to the model's outfit component. An item's mesh is made when some model of the animal first
// shows it, and shared by the animal's models from then on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runner/Animal.h"

namespace lanehop {

class GameObject;
class PlayerState;
class Swapper;

class Outfits {
public:
    static constexpr int kSlots = 5;

    struct Item {
        std::string name;
        int price = 0;
    };

    // The animal's prefix of its saved outfit keys.
    static std::string_view SavePath(Animal animal);
    // The items of a slot (0 to 4); empty for another number.
    static const std::vector<Item>& Items(Animal animal, int slot);
    // The display name of a slot ("Hat", ...).
    static std::string_view SlotName(int slot);

    // Hangs the items on a model made by Animals::BuildModel and fills the component's arrays,
    // renderers, prefix and item maker. The component is not added here: the caller adds it to the model.
    static void Fit(GameObject& model, Animal animal, Swapper& outfit);
    static void Fit(GameObject& model, Animal animal, PlayerState& outfit);
};

}  // namespace lanehop
