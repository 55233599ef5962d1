#include "menus/Swapper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/PrefsKeys.h"
#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "menus/UIAssistant.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UILabel.h"
#include "runner/OutfitDresser.h"

namespace lanehop {

namespace {
namespace K = PrefsKeys;

bool IsSlot(int type) {
    return type >= 0 && type < Swapper::kSlots;
}

// Damaged saved counters must not wrap round.
int RaisedByOne(std::string_view key, int defaultValue) {
    const std::int64_t value = std::int64_t{PrefsStore::GetInt(key, defaultValue)} + 1;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void SetShown(const Handle<GameObject>& object, bool shown) {
    GameObject* o = object.get();
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(const Handle<UILabel>& label, std::string_view text) {
    if (UILabel* l = label.get()) l->text = text;
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
}  // namespace

void Swapper::Begin() {
    for (int slot = 0; slot < kSlots; ++slot) SetClothesVisible(slot, OutfitDresser::Worn(SavePath, slot));
    CurrentIndex = 0;
}

void Swapper::Jump() {
    if (Animator* a = PlayerAni.get()) a->SetTrigger("Jump");
}

void Swapper::SetClothesVisible(int type, int index) {
    OutfitDresser::Show({ClothesOne, ClothesTwo, ClothesThree, rend.get(), ClothesFour, FaceRend.get(),
                         ClothesFive, MakeItem},
                        type, index);
}

void Swapper::Init(int type) {
    Begin();
    CurrentClothesType = type;
    if (IsSlot(type)) CurrentIndex = OutfitDresser::Worn(SavePath, type);
    SetUIState();
}

// A saved index outside the slot (its list was shortened) names no item: nothing to confirm or buy
// until the player steps onto one.
void Swapper::SetUIState() {
    const int slot = ListSlot(CurrentClothesType);
    const std::string* name = At(Names(slot), CurrentIndex);
    SetText(ShowLabel, name ? std::string_view(*name) : std::string_view());
    if (CurrentIndex < 0 || CurrentIndex >= ItemCount(slot)) {
        SetShown(ConfirmButton, false);
        SetShown(BuyButton, false);
    } else if (!Owned(slot, CurrentIndex)) {
        SetShown(ConfirmButton, false);
        SetShown(BuyButton, true);
        const int* price = At(Prices(slot), CurrentIndex);
        SetText(CoinLabel, price ? std::to_string(*price) : std::string());
    } else {
        SetShown(ConfirmButton, true);
        SetShown(BuyButton, false);
    }
}

void Swapper::ChangePrevious() {
    if (--CurrentIndex < 0) CurrentIndex = std::max(ItemCount(CurrentClothesType) - 1, 0);
    SetClothesVisible(CurrentClothesType, CurrentIndex);
    SetUIState();
}

void Swapper::ChangeNext() {
    if (++CurrentIndex >= ItemCount(CurrentClothesType)) CurrentIndex = 0;
    SetClothesVisible(CurrentClothesType, CurrentIndex);
    SetUIState();
}

void Swapper::ClickConfirm() {
    if (IsSlot(CurrentClothesType))
        PrefsStore::SetInt(K::OutfitWorn(SavePath, CurrentClothesType), CurrentIndex);
}

void Swapper::ClickBuy(int) {
    const int slot = CurrentClothesType;
    if (!IsSlot(slot)) return;
    if (Buy(slot, CurrentIndex)) {
        if (Animator* a = PlayerAni.get()) a->SetTrigger("Victory");
    }
    SetUIState();
}

// Only an item on offer is sold: one the player does not own yet, with a price (a price below 0 can
// only come from damaged data and would pay coins out). Everything the purchase stores is written
// before the coins are taken; the wallet's change commits to disk at once and durably, and that one
// commit carries the ownership, the worn item, the counter and the multiplier too, so a kill never
// keeps the item without its coins taken or takes the coins without the item.
bool Swapper::Buy(int slot, int index) {
    const int* price = At(Prices(slot), index);
    if (!price || *price < 0 || index >= ItemCount(slot) || Owned(slot, index)) return false;
    if (PrefsStore::GetInt(K::TotalCoins, K::TotalCoinsDefault) < *price) {
        if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(kNotEnoughCoinsPage);
        return false;
    }
    PrefsStore::SetInt(K::OutfitOwned(SavePath, slot, index), 1);
    PrefsStore::SetInt(K::OutfitWorn(SavePath, slot), index);
    const std::string counter = K::OutfitUnlock(SavePath, slot + 1);
    PrefsStore::SetInt(counter, RaisedByOne(counter, K::OutfitDefault));
    PrefsStore::SetInt(K::MultiplierCountIngame,
                       RaisedByOne(K::MultiplierCountIngame, K::MultiplierCountIngameDefault));
    const std::vector<std::string>& names = Names(slot);
    const std::string what =
        SavePath + " " + (index < static_cast<int>(names.size()) ? names[index] : "item");
    Purchases::Pay(what, *price, K::OutfitOwned(SavePath, slot, index), 1);
    return true;
}

int Swapper::ItemCount(int type) const {
    switch (type) {
        case 0:
            return static_cast<int>(ClothesOne.size());
        case 1:
            return static_cast<int>(ClothesTwo.size());
        case 2:
            return static_cast<int>(ClothesThree.size());
        case 3:
            return static_cast<int>(ClothesFour.size());
        case 4:
            return static_cast<int>(ClothesFive.size());
        default:
            return 0;
    }
}

int Swapper::ListSlot(int type) {
    return type >= 0 && type <= 3 ? type : 4;
}

const std::vector<std::string>& Swapper::Names(int slot) const {
    switch (slot) {
        case 0:
            return NameOne;
        case 1:
            return NameTwo;
        case 2:
            return NameThree;
        case 3:
            return NameFour;
        default:
            return NameFive;
    }
}

const std::vector<int>& Swapper::Prices(int slot) const {
    switch (slot) {
        case 0:
            return CoinOne;
        case 1:
            return CoinTwo;
        case 2:
            return CoinThree;
        case 3:
            return CoinFour;
        default:
            return CoinFive;
    }
}

bool Swapper::Owned(int slot, int index) const {
    return index == 0 || PrefsStore::GetInt(K::OutfitOwned(SavePath, slot, index), K::OutfitDefault) != 0;
}

}  // namespace lanehop
