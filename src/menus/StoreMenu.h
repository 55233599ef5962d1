// StoreMenu: the power-up store's panel. It sells four upgrades each of the coin magnet, the score
// multiplier, the jet-pack and the jump shoes. A purchase takes its price from the wallet, raises the
// next price by 1000 and writes the strength that the next run reads (the timer bars, the HUD's
// multiplier); at level 4 a power-up is full. Every state is in the saved progress, so the panel
// rebuilds its marks, prices and "Full" labels from it each time it is shown.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class StoreMenu : public Component {
public:
    static constexpr std::string_view kFull = "Full";
    static constexpr std::string_view kNotEnoughCoinsPage = "unSufficentCoinsStore";
    static constexpr int kPriceStep = 1000;  // each purchase makes the next one dearer by this

    // Scene data. Mark i of a power-up is shown once its level is above i.
    std::vector<Handle<GameObject>> MagnetIndicators, multiplierIndicators, flyIndicators, jumpIndicators;
    Handle<UILabel> magnetCostText, multiplierCostText, flyCostText, jumpCostText;
    Handle<UILabel> MagnetFull, MultiplayerFull, flyFullText, jumpFullText;
    Handle<GameObject> MagnetBtn, MultiplierBtn, FlyBtn, JumpBtn;  // shown once the power-up is full
    Handle<UILabel> coinsText;  // the balance on the store's page, where the layout has one

    // "BuyMagnet", "BuyMultiplier", "BuyFlyPower", "BuyJumpPower" and "Back"; other names do nothing.
    void OnButtonClick(std::string_view name);
    static bool Handles(std::string_view name);

    void IncraseMagnetPower();
    void IncraseMultipiler();
    void IncreaseFlyPower();
    void IncreaseJumpPower();

    void Start() override;
    void OnEnable() override;

private:
    // One power-up: its saved keys and the panel's widgets for it.
    struct PowerUp {
        std::string_view name;  // as a purchase is logged and reported
        std::string_view levelKey, costKey, strengthKey;
        int firstPrice;
        int strengthDefault;
        bool doubles;  // the multiplier doubles its strength; the others add 2
        std::vector<Handle<GameObject>> StoreMenu::*marks;
        Handle<UILabel> StoreMenu::*costText;
        Handle<UILabel> StoreMenu::*fullText;
        Handle<GameObject> StoreMenu::*fullObject;
    };
    static const PowerUp kMagnet, kMultiplier, kFly, kJump;
    static const PowerUp* const kPowerUps[4];

    struct Button {
        std::string_view name;
        void (StoreMenu::*action)();
    };
    static const Button kButtons[5];

    void Back();
    void Purchase(const PowerUp& p);
    void Buy(const PowerUp& p, int price, int level);
    static int NextStrength(const PowerUp& p);
    void ShowMark(const PowerUp& p, int index);
    void ShowMarks(const PowerUp& p);
    void ShowFull(const PowerUp& p);
    void ShowPrice(const PowerUp& p);
    void ShowBalance();
};

}  // namespace lanehop
