#include "content/look/Outfits.h"

#include "menus/Swapper.h"
#include "runner/PlayerState.h"

namespace lanehop {

std::string_view Outfits::SavePath(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return "Cat";
        case Animal::Bear:
            return "Bear";
        case Animal::Bunny:
        default:
            return "Bunny";
    }
}

const std::vector<Outfits::Item>& Outfits::Items(Animal, int) {
    static const std::vector<Item> none;
    return none;
}

std::string_view Outfits::SlotName(int) {
    return "";
}

void Outfits::Fit(GameObject&, Animal animal, Swapper& outfit) {
    outfit.SavePath = std::string(SavePath(animal));
}

void Outfits::Fit(GameObject&, Animal animal, PlayerState& outfit) {
    outfit.SavePath = std::string(SavePath(animal));
}

}  // namespace lanehop
