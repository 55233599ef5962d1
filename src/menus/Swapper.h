// Swapper: the outfit of one animal model in the dressing room. Five clothing slots: three sets of
// attachable objects (one shown at a time), the body material and the face material. It previews the
// browsed item on the model, shows its name and price, and confirms or buys it; everything lasting is
// in the saved keys under the animal's prefix (SavePath), which the runner's PlayerState reads too.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "runner/OutfitDresser.h"

namespace lanehop {

class Animator;
class AudioClip;
class Material;
class MeshRenderer;
class SelectPlayer;
class UILabel;

class Swapper : public Component {
public:
    static constexpr int kSlots = 5;

    // Scene data, in the order the scene sets them.
    std::vector<Handle<GameObject>> ClothesOne, ClothesTwo, ClothesThree;
    std::vector<std::shared_ptr<Material>> ClothesFour, ClothesFive;
    std::vector<std::string> NameOne, NameTwo, NameThree, NameFour, NameFive;
    std::vector<int> CoinOne, CoinTwo, CoinThree, CoinFour, CoinFive;
    Handle<UILabel> ShowLabel;
    Handle<GameObject> ConfirmButton, BuyButton;
    Handle<UILabel> CoinLabel;
    Handle<MeshRenderer> rend, FaceRend;
    std::string SavePath;
    Handle<SelectPlayer> SelectSet;  // read by nothing
    Handle<Animator> PlayerAni;
    std::shared_ptr<AudioClip> JumpSound;  // read by nothing
    // Makes an item object's mesh the first time it is shown.
    OutfitDresser::ItemMaker MakeItem;

    int CurrentClothesType = 0;
    int CurrentIndex = 0;

    void Begin();
    void Jump();
    void SetClothesVisible(int type, int index);
    void Init(int type);
    void SetUIState();
    void ChangePrevious();
    void ChangeNext();
    void ClickConfirm();
    void ClickBuy(int tag);

    // The number of items of a slot (0 for a slot number outside 0..4).
    int ItemCount(int type) const;

    static constexpr std::string_view kNotEnoughCoinsPage = "Panel_NoEnoughCoin";

private:
    // The slot whose arrays and key words a slot number uses: 0 to 3 their own, any other number 4.
    static int ListSlot(int type);
    const std::vector<std::string>& Names(int slot) const;
    const std::vector<int>& Prices(int slot) const;
    bool Owned(int slot, int index) const;
    bool Buy(int slot, int index);
};

}  // namespace lanehop
