// PlayerState: dresses the runner model of a run in the outfit confirmed in the dressing room for its
// animal: the saved worn item of each of the five slots, read once when the run's scene starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "runner/OutfitDresser.h"

namespace lanehop {

class Material;
class MeshRenderer;

class PlayerState : public Component {
public:
    // Scene data, in the order the scene sets them.
    std::vector<Handle<GameObject>> ClothesOne, ClothesTwo, ClothesThree;
    std::vector<std::shared_ptr<Material>> ClothesFour, Face;
    Handle<MeshRenderer> rend, FaceRend;
    std::string SavePath;
    // Makes an item object's mesh the first time it is worn.
    OutfitDresser::ItemMaker MakeItem;

    void SetClothesVisible(int type, int index);

    void Start() override;
};

}  // namespace lanehop
